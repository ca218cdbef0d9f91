// What the player sees of quests on the HUD and the pause menu: the quest page, the arrow and its switch, the
// spying bar and the phone.

#include "sample/quests/quest_pages.h"

#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/groups.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layouts.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/kit/palette_color.h"
#include "game/quests/hud/phone_panel.h"
#include "game/quests/hud/quest_hud.h"
#include "game/quests/hud/qwest_panel_manager.h"
#include "game/quests/hud/spying_slider.h"
#include "game/quests/model/game_event_manager.h"
#include "game/ui/menus/quest_panel_manager.h"
#include "sample/kit/materials.h"
#include "sample/kit/mesh_builder.h"
#include "sample/kit/models.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/theme.h"
#include "sample/ui/widgets.h"

namespace sample {
namespace {

using namespace ui;

constexpr Vec2 kRowSize{880, 92};
constexpr float kRowOpenHeight = 150;
constexpr float kRowGap = 12;
constexpr Vec2 kMissionSize{880, 68};
constexpr float kMissionGap = 8;
constexpr Vec2 kTabSize{340, 88};
constexpr float kTabGap = 24;
constexpr float kTabsTop = -160;
/// Below the tabs, where each tab's list begins.
constexpr float kListTop = 290;
constexpr float kArrowLength = 1.2f;  ///< metres

PaletteColor& Paint(const std::string& name, Color color) {
    return SharedAsset<PaletteColor>("UI/Palette/" + name, [&](PaletteColor& paint) { paint.color = color; });
}

/// A list below the tabs that slides up and down: its rows go into the returned column, which grows with them.
Object& AddScrollingColumn(Object& tab, const std::string& name, float width, float gap) {
    Object& view = AddWidget(tab, name, Inset(60, 40, 60, kListTop));
    view.Add<ClipMask>();
    auto& scroll = view.Add<ScrollView>();
    Object& content = AddWidget(view, "Content", {kTopLeft, kTopLeft, kTopLeft, {}, {width, 0}});
    auto& layout = content.Add<RowLayout>();
    layout.Vertical = true;
    layout.Spacing = gap;
    layout.Alignment = {0, 1};
    layout.FitContent = true;
    scroll.Content = content.Get<Widget>();
    return content;
}

QwestUIRecord& AddRowTemplate(Object& card) {
    Object& row = AddPanel(card, "QuestRow", Pinned(kTop, {}, kRowSize), kRaised);
    auto& view = row.Add<QwestUIRecord>();
    view.m_LayoutElement = row.Get<Widget>();
    view.m_TitleImage = AddImage(row, "TitleBar", Pinned(kTop, {0, 0}, {kRowSize.x, 56}), nullptr, kRaised);
    view.m_SelectButton = MakeButton(view.m_TitleImage->Host());
    view.m_Title = AddLabel(view.m_TitleImage->Host(), "Title", Inset(24, 0, 200, 0), "", {34, kText, kLeft});
    view.m_CancelButton = AddButton(row, "GiveUp", Pinned(kTopRight, {-70, 0}, {170, 56}), {}, "GIVE UP", kHealth);
    view.m_ShowFullInfoButton = AddButton(row, "More", Pinned(kTopRight, {0, 0}, {64, 56}), Icon::Up);
    view.m_FullInfoArrow = view.m_ShowFullInfoButton->Face->Host().FindChild("Icon");
    Object& info = AddWidget(row, "Info", Inset(24, 6, 24, 60));
    view.m_CanvasGroup = info.Add<FadeGroup>();
    view.m_Info = AddLabel(info, "Task", Filling(), "", {28, kDimText, kLeft, true});
    row.SetActive(false);
    return view;
}

/// A tab of the quest page: its button, and the panel it shows with a bar under the button to say which is open.
Object& AddTab(Object& card, QuestPanelManager& tabs, const char* name, const std::string& text, Icon icon) {
    const int index = static_cast<int>(tabs.corePanels.size());
    const float left = 60 + static_cast<float>(index) * (kTabSize.x + kTabGap);
    AddButton(card, std::string(name) + "Tab", Pinned(kTopLeft, {left, kTabsTop}, kTabSize), icon, text, kRaised)
        .Clicked.Connect(tabs, &QuestPanelManager::SelectPanelOnClick, index);
    Object& panel = AddWidget(card, name);
    AddImage(panel, "Open", Pinned(kTopLeft, {left, kTabsTop - kTabSize.y - 6}, {kTabSize.x, 8}), nullptr, kAccent);
    panel.SetActive(index == 0);
    tabs.corePanels.push_back(panel);
    return panel;
}

void FillActiveTab(Object& tab, Object& card) {
    auto& panel = tab.Add<QwestPanelManager>();
    Object& message = *card.FindChild("Message");
    message.SetParent(tab, Keep::LocalPose);
    SetArea(message, Inset(56, 60, 56, kListTop + 20));
    panel.m_NoDataMessage = message;
    panel.m_ContentHolder = AddScrollingColumn(tab, "Quests", kRowSize.x, kRowGap);
    panel.m_QwestViewObject = AddRowTemplate(card);
    panel.m_NormalSize = kRowSize.y;
    panel.m_ActiveSize = kRowOpenHeight;
    panel.m_NormalColor = Paint("QuestRow", kRaised);
    panel.m_ActiveColor = Paint("QuestRowMarked", kAccent);
    panel.m_NormalTextColor = Paint("QuestRowText", kText);
    panel.m_ActiveTextColor = Paint("QuestRowMarkedText", kInk);
}

/// A row of every quest's list: its name, then its money and its experience.
Mission& AddMissionTemplate(Object& card) {
    Object& row = AddPanel(card, "Mission", Pinned(kTopLeft, {}, kMissionSize), kRaised);
    auto& mission = row.Add<Mission>();
    mission.nameMission = AddLabel(row, "Name", Inset(24, 0, 380, 0), "", {32, kText, kLeft});
    AddIcon(row, Centred(kRight, {-330, 0}, {44, 44}), Icon::Coin, kMoney);
    mission.moneyCount = AddLabel(row, "Money", Pinned(kRight, {-180, 0}, {120, 56}), "", {32, kMoney, kLeft});
    AddIcon(row, Centred(kRight, {-150, 0}, {44, 44}), Icon::Star, kAccent);
    mission.expCount = AddLabel(row, "Experience", Pinned(kRight, {-10, 0}, {110, 56}), "", {32, kAccent, kLeft});
    row.SetActive(false);
    return mission;
}

void FillAllTab(Object& tab, Object& card, QuestPanelManager& tabs) {
    tabs.missionPanel.Content = AddScrollingColumn(tab, "Rows", kMissionSize.x, kMissionGap).Get<Widget>();
    tabs.missionPanel.mission = AddMissionTemplate(card);
}

/// The quest page has two tabs: the quests under way, which may be marked or given up, and every quest of the city.
void FillQuestPage(Object& page) {
    Object& card = *page.FindChild("Card");
    auto& tabs = page.Add<QuestPanelManager>();
    FillActiveTab(AddTab(card, tabs, "Active", "UNDER WAY", Icon::Pin), card);
    FillAllTab(AddTab(card, tabs, "All", "ALL QUESTS", Icon::Grid), card, tabs);
}

void AddArrowToggle() {
    Toggle& toggle =
        AddToggle(Sheet(HudSheet::Displays), "QwestArrowToggle", Pinned(kTopLeft, {290, -210}, {80, 80}), Icon::Pin);
    auto& arrow = toggle.Host().Add<QwestArrowToggle>();
    toggle.SetOn(true);
    toggle.Changed.Connect(arrow, &QwestArrowToggle::Toggle);
}

void AddDirectionArrow(Object& world) {
    Object& arrow = world.CreateChild("DirectionArrow");
    auto& direction = arrow.Add<DirectionArrow>();
    direction.Shift = {0, 2.2f, 0};
    Object& look = arrow.CreateChild("Look", {0, 0, kArrowLength / 2});
    look.SetLocalScale({0.25f, 0.1f, kArrowLength});
    AddModel(look, SharedMesh("Quests/Arrow", [](MeshBuilder& mesh) { mesh.Box({}, Vec3::One()); }), materials::Veil())
        .Overrides.SetColor(kMainColor, kAccent);
}

}  // namespace

SpyingSlider& AddSpyingBar() {
    Object& panel = AddPanel(Sheet(HudSheet::Displays), "SpyingSlider", Centred(kTop, {0, -230}, {420, 70}), kGlass);
    auto& spying = panel.Add<SpyingSlider>();
    spying.slider = AddBar(panel, "Distance", Inset(12, 12, 12, 36), kAccent);
    spying.percentTextComponent = AddLabel(panel, "Percent", Inset(12, 38, 12, 4), "0%", {28});
    // The HUD's blink, as the stat bars have it, warns that the car is nearly too close or too far.
    Object& glow = AddImage(panel, "Blink", Filling(-16), SpriteOf(Plate::Glow), kHealth.WithAlpha(0)).Host();
    glow.SetSiblingIndex(0);
    spying.blinker = glow.Add<Animator>();
    spying.blinker->SetMachine(*Resources::Known("UI/Animation/Blinker").As<StateMachine>());
    panel.SetActive(false);
    return spying;
}

void AddQuestPages(GameEventManager& manager, Object& world) {
    FillQuestPage(*GameCanvas().FindChild("QuestsPage"));
    AddArrowToggle();
    AddDirectionArrow(world);
    // The phone on the HUD rings with the next spontaneous quest.
    manager.PhonePanel = engine::FindInScenes<PhonePanel>(engine::Search::IncludeInactive);
}

}  // namespace sample
