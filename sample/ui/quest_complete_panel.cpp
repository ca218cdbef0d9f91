/*
 * Builds the panel that reports a finished quest, and the label that counts a timed quest down. In
 * both, the component sits on an object that stays active while the part the player sees starts
 * hidden. The panel has no reward rows of its own: the controller gets the column and one row
 * template for each kind of entry. The finished controller is handed to UIGame, which must already
 * be in the scene.
 */
#include "sample/ui/quest_complete_panel.h"

#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layouts.h"
#include "game/kit/bonus_info_primitive.h"
#include "game/quests/rewards/qwest_complete_view_controller.h"
#include "game/quests/rewards/qwest_timer_manager.h"
#include "game/ui/ui_game.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/pages.h"
#include "sample/ui/widgets.h"

namespace sample::ui {
namespace {

constexpr Vec2 kCard{900, 720};
constexpr Vec2 kButton{360, 100};
constexpr float kButtonGap = 60;
constexpr Vec2 kRow{700, 84};
constexpr float kRowIcon = 64;

/// A row of the panel: an icon, and the amount or the item's name beside it.
BonusInfoPrimitive& RowTemplate(const std::string& name, std::optional<Icon> icon, Color color) {
    // The name is part of the template's key, so each kind of row needs its own name to get its
    // own layout.
    Object& row = SharedTemplate("UI/QuestRewardRows/" + name, [&](Object& root) {
        SetArea(root, Pinned(kTop, {}, kRow));
        auto& view = root.Add<BonusInfoPrimitive>();
        // With an icon the text starts at 64 + 30 = 94, left-aligned and in the icon's colour.
        // Without one it starts at 0, centred and wrapped.
        const float textLeft = icon ? kRowIcon + 30 : 0;
        if (icon) view.m_Icon = AddIcon(root, Pinned(kLeft, {0, 0}, {kRowIcon, kRowIcon}), *icon, color);
        view.m_Label =
            AddLabel(root, "Text", Inset(textLeft, 0, 0, 0), "",
                     {.Size = 40, .Tint = icon ? color : kText, .Alignment = icon ? kLeft : kCentre, .Wrap = !icon});
    });
    return row.Get<BonusInfoPrimitive>();
}

}  // namespace

void AddQuestCompletePanel() {
    // The controller stays on, and shows and hides its panel.
    Object& controller = GameCanvas().CreateChild("QuestComplete");
    Object& panel = AddPage(controller, "Panel").Host();
    Object& card = AddCard(panel, kCard, "QUEST COMPLETE", Icon::Star);

    // The insets leave 720 - 200 - 180 = 340 of the card's height. Three rows of 84 with gaps of
    // 16 take 284 and fit, while a fourth would bring them to 384.
    Object& rows = AddWidget(card, "Rows", Inset(100, 200, 100, 180));
    auto& column = rows.Add<RowLayout>();
    column.Vertical = true;
    column.Spacing = 16;
    // Rows are centred across the column and fill it from the top down.
    column.Alignment = {0.5f, 1};

    auto& view = controller.Add<QwestCompleteViewController>();
    view.m_ViewPanel = panel;
    view.m_RewardContent = rows;
    view.m_InfoPrimitiveMoneyObject = RowTemplate("Money", Icon::Coin, kMoney);
    view.m_InfoPrimitiveGemObject = RowTemplate("Gems", Icon::Gem, kGems);
    view.m_InfoPrimitiveItemObject = RowTemplate("Item", Icon::Star, kText);
    view.m_InfoPrimitiveEXPObject = RowTemplate("Experience", Icon::Upgrade, kExperience);
    view.m_InfoPrimitiveMessage = RowTemplate("Message", std::nullopt, kText);
    view.m_BrightButtonColor = PaletteColorOf("Accent", kAccent);
    // CONTINUE keeps its dark ink when it steps back for BUY, so its dimmed face must stay light enough to read.
    view.m_DimButtonColor = PaletteColorOf("DimAccent", kDimAccent);

    // A row, so that CONTINUE stands in the middle under CLAIM X2 while there is nothing to buy beside it.
    Object& buttons = AddWidget(card, "Buttons", Pinned(kBottom, {0, 50}, {2 * kButton.x + kButtonGap, kButton.y}));
    buttons.Add<RowLayout>().Spacing = kButtonGap;
    view.m_BuyButton = AddButton(buttons, "Buy", Pinned(kLeft, {}, kButton), Icon::Coin, "BUY", kMoney).Host();
    view.m_BuyButton->SetActive(false);
    Button& next =
        AnswerEnterKey(AddButton(buttons, "Continue", Pinned(kLeft, {}, kButton), Icon::Play, "CONTINUE", kAccent));
    next.Clicked.Connect(view, &QwestCompleteViewController::Confirm);
    AddButton(card, "ClaimX2", Pinned(kBottom, {0, 170}, {360, 90}), Icon::Play, "CLAIM X2", kGems)
        .Clicked.Connect(view, &QwestCompleteViewController::ClaimX2);
    // The controller gets the image of the button's face, the part that its bright and dim colours
    // are meant for.
    view.m_ContinueButtonImage = next.Face->Host().Get<Image>();
    panel.SetActive(false);
    FindInScenes<UIGame>()->questCompleteUI = view;
}

void AddQuestTimer() {
    Object& holder = Sheet(HudSheet::Displays).CreateChild("QuestTimer");
    // The manager is on the holder and not on the label, so hiding the label does not switch the
    // manager off.
    auto& timer = holder.Add<QwestTimerManager>();
    timer.TimerText =
        AddLabel(holder, "Time", Pinned(kTop, {0, -190}, {260, 80}), "", {.Size = 64, .Tint = kHealth, .Shadow = true});
    timer.TimerText->Host().SetActive(false);
}

}  // namespace sample::ui
