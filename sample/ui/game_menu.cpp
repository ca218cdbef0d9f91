/*
 * Builds the game's menu and wires its buttons to the calls that pause play, switch pages and
 * resume. AddGameMenu adds the UIGame and N_UIGame, then fills N_UIGame with the HUD's buttons, an
 * Animator for each page and one back button on the canvas. An opener on the HUD pauses the game
 * and then names a StateUI page, while the pause page's own buttons only switch. Resume undoes
 * what these may have opened. The ShopManager and the MiniMap are looked up in the scenes, so both
 * must be there first.
 */
#include "sample/ui/game_menu.h"

#include "engine/audio/sound_source.h"
#include "engine/ui/groups.h"
#include "engine/ui/layouts.h"
#include "game/camera_input/controls/control_names.h"
#include "game/economy/shop/shop_manager.h"
#include "game/localization/localized_text.h"
#include "game/marks/map/mini_map.h"
#include "game/ui/hud/count_badges.h"
#include "game/ui/hud/player_equipment_item_display.h"
#include "game/ui/hud/player_info_displays.h"
#include "game/ui/hud/top_center_bar.h"
#include "game/ui/menus/n_ui_game.h"
#include "game/ui/ui_game.h"
#include "sample/arsenal/arsenal.h"
#include "sample/hero/hero_ui.h"
#include "sample/hero/robot.h"
#include "sample/shop/shop_page.h"
#include "sample/sounds/sounds.h"
#include "sample/ui/daily_page.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/key_legend.h"
#include "sample/ui/pages.h"
#include "sample/ui/upgrade_page.h"

namespace sample::ui {
namespace {

// The middle of the menu's column, left of the page's centre. The card and all of its rows are
// placed from it, so they move together.
constexpr float kMenuColumn = -570;
constexpr Vec2 kMenuCard{660, 900};
constexpr float kLegendDrop = -12;  ///< so that the key legend clears the buttons along the page's top
// The middle of the first row, above the page's centre. Rows are 108 apart and buttons 92 tall,
// which leaves 16 between them.
constexpr float kFirstRow = 232;
constexpr float kRowPitch = 108;
constexpr Vec2 kWideButton{560, 92};
constexpr Vec2 kHalfButton{274, 92};
constexpr Vec2 kTopBar{440, 56};
constexpr float kTopBarTop = -118;  ///< below the wanted level

// For openers that are pressed during play: the pause is connected ahead of the switch. Buttons on
// the pause page connect the switch alone, as the game already stands still there.
void OpenOnClick(Button& button, UIGame& game, N_UIGame& menu, StateUI page) {
    button.Clicked.Connect(game, &UIGame::Pause);
    button.Clicked.Connect(menu, &N_UIGame::OnClickSwitchUI, page);
}

/// The quick-use buttons go to the shop when the player has none left.
void LinkShopButton(UIGame& game, N_UIGame& menu, Object& buttons) {
    // This button is there to carry clicks, not to be seen: it is clear, has no size and is
    // switched off, so no finger can hit it. The displays get a reference to it instead.
    Button& shop = MakeButton(AddImage(buttons, "Shop", Pinned(kTopRight, {}, {}), nullptr, Color::Clear()).Host());
    shop.Host().SetActive(false);
    // Whoever presses it has set the part of the shop to open.
    OpenOnClick(shop, game, menu, StateUI::Shop);
    shop.Clicked.Connect(*menu.shopManager, &ShopManager::Enable);
    // This reaches the displays that are in the scenes at this moment; one that is added later has
    // to be given the button by its maker.
    for (const auto& display : FindAllInScenes<PlayerEquipmentItemDisplay>()) display->shopButton = shop;
}

/// One of the top bar's looks: a pill with a text, which a tap may follow. It has no icon, as the first view of the
/// city has no draw call to spare.
Object& AddTopBarLook(Object& parent, const std::string& name, Color color, const std::string& text) {
    Image& pill = AddImage(parent, name, Filling(), SpriteOf(Plate::Pill), kGlass);
    AddText(pill.Host(), "Text", Inset(64, 0, 64, 0), text, {30, color});
    // All the looks fill the same bar, so each starts hidden and it is left to TopCenterBar which
    // one shows.
    pill.Host().SetActive(false);
    return pill.Host();
}

/// The bar under the wanted level: the task under way, the daily reward, or the side jobs.
void AddTopBar(UIGame& game, N_UIGame& menu, Object& buttons) {
    Object& root = AddWidget(buttons, "TopBar", Pinned(kTop, {0, kTopBarTop}, kTopBar));
    auto& bar = root.Add<TopCenterBar>();

    bar.Task_Bar = AddTopBarLook(root, "Task", kAccent, "");
    bar.nameTask = bar.Task_Bar->FindChild("Text")->Get<Label>();
    bar.nameTask->Host().Get<LocalizedText>().SetEnabled(false);  // a task's name comes translated
    bar.statusTask = AddWidget(*bar.Task_Bar, "Status", Pinned(kRight, {-14, 0}, {40, 40}));
    AddIcon(*bar.statusTask, Filling(), Icon::Play, kText);
    AddIcon(*bar.statusTask, Filling(), Icon::Check, kMoney);

    bar.DailyReward_Bar = AddTopBarLook(root, "DailyReward", kGems, "DAILY REWARD");
    // The whole pill is the button here, so its image has to catch the pointer. The other two
    // looks leave this alone: the task's has nothing to press, and the jobs' has small buttons of
    // its own.
    bar.DailyReward_Bar->Get<Image>().StopsPointers = true;
    OpenOnClick(MakeButton(*bar.DailyReward_Bar), game, menu, StateUI::Daily);

    bar.Job_Bar = AddTopBarLook(root, "Jobs", kMoney, "SIDE JOBS");
    // The arrows that open and close the list share one spot. The closing arrow and the list start
    // hidden, so the bar begins folded.
    bar.dropdownBtn_Job = AddButton(*bar.Job_Bar, "Open", Pinned(kRight, {-6, 0}, {48, 48}), Icon::Down).Host();
    bar.dropdownBtn_Job->Get<Button>().Clicked.Connect(bar, &TopCenterBar::DropdownJobBtn_OnClick);
    bar.closeBtn_Job = AddButton(*bar.Job_Bar, "Close", Pinned(kRight, {-6, 0}, {48, 48}), Icon::Up).Host();
    bar.closeBtn_Job->Get<Button>().Clicked.Connect(bar, &TopCenterBar::CloseJobBtn_OnLcik);
    bar.closeBtn_Job->SetActive(false);
    // Hung from the bar's top by its height and 8 more, 56 + 8 = 64, so the list opens just below
    // the pill.
    bar.pageJob = AddPanel(*bar.Job_Bar, "Page", Pinned(kTop, {0, -kTopBar.y - 8}, {kTopBar.x, 120}), kGlass);
    bar.pageJob->SetActive(false);
}

Object& AddHudButtons(UIGame& game, N_UIGame& menu) {
    Object& buttons = AddWidget(Sheet(HudSheet::Displays), "MenuButtons");
    Button& pause = MakeButton(AddHudDisc(buttons, "Pause", Pinned(kTopRight, {-36, -26}, {100, 100}), Icon::Pause));
    // The back key pauses during play, and Resume on the pause page answers it too, so the same
    // key goes in and out.
    OpenOnClick(AnswerBackKey(pause), game, menu, StateUI::Main);

    Button& levelUp =
        AddButton(buttons, "LevelUp", Pinned(kTopLeft, {36, -186}, {250, 64}), Icon::Upgrade, "UPGRADE", kAccent);
    levelUp.Host().Add<LevelUpedButton>();
    OpenOnClick(levelUp, game, menu, StateUI::Upgrade);
    LinkShopButton(game, menu, buttons);
    AddTopBar(game, menu, buttons);
    return buttons;
}

// `name` becomes the name of the button's object and is more than a label: AddDailyPage finds its
// opener as \"PausePage/Daily\", so renaming that entry breaks the search.
struct MenuEntry {
    const char* name;
    Icon icon;
    const char* text;
    StateUI page;
};

/// In the order of the menu's pages, two to a row.
constexpr MenuEntry kMenuEntries[] = {
    {"Map", Icon::Pin, "MAP", StateUI::Map},
    {"Settings", Icon::Settings, "SETTINGS", StateUI::Setting},
    {"Quests", Icon::Star, "QUESTS", StateUI::Quets},
    {"Shop", Icon::Coin, "SHOP", StateUI::Shop},
    {"Upgrades", Icon::Upgrade, "UPGRADES", StateUI::Upgrade},
    {"Daily", Icon::Gem, "DAILY", StateUI::Daily},
    {"Credits", Icon::Info, "CREDITS", StateUI::Credits},
    {"ComingSoon", Icon::Lock, "SOON", StateUI::CommingSoon},
};

Animator& AddPausePage(UIGame& game, N_UIGame& menu, MiniMap& map) {
    Animator& page = AddPage(GameCanvas(), "PausePage");
    AddCard(page.Host(), kMenuCard, "PAUSED", Icon::Pause, {kMenuColumn, 0});
    AddKeyLegend(page.Host(), {330, kLegendDrop});
    AddHeroSwitch(page.Host());
    AddRobotSwitch(page.Host());
    // Row 0 is Resume, and later rows go down from it: 232, 124, 16 and so on, to -308 for row 5.
    const auto rowY = [](int row) { return kFirstRow - static_cast<float>(row) * kRowPitch; };

    Button& resume = AnswerEnterKey(AnswerBackKey(AddButton(
        page.Host(), "Resume", Centred(kCentre, {kMenuColumn, rowY(0)}, kWideButton), Icon::Play, "RESUME", kAccent)));
    // Resume has to undo whatever the pages may have left open: it closes the panels and this
    // page, sets the menu and the game going, disables the shop and shrinks the map. The last two
    // answer the Enable and ChangeMapSize calls of the entries below, so an entry that switches on
    // something new needs its counterpart here.
    resume.Clicked.Connect(menu, &N_UIGame::BackAllPanel);
    resume.Clicked.Connect(page.Host(), &Object::SetActive, false);
    resume.Clicked.Connect(menu, &N_UIGame::OnClickResume);
    resume.Clicked.Connect(game, &UIGame::Resume);
    resume.Clicked.Connect(*menu.shopManager, &ShopManager::Disable);
    resume.Clicked.Connect(map, &MiniMap::ChangeMapSize, false);

    // (560 - 274) / 2 = 143, so a pair's outer edges line up with the wide buttons, 143 + 137 =
    // 280 from the column's middle, and a gap of 12 stays between the two.
    const float halfStep = (kWideButton.x - kHalfButton.x) / 2;
    for (std::size_t i = 0; i < std::size(kMenuEntries); ++i) {
        const MenuEntry& entry = kMenuEntries[i];
        const float x = kMenuColumn + (i % 2 == 0 ? -halfStep : halfStep);
        // Even indexes go left and odd ones right, and i / 2 puts each pair in one row: entries 0
        // and 1 in row 1, entries 6 and 7 in row 4.
        Button& button =
            AddButton(page.Host(), entry.name, Centred(kCentre, {x, rowY(1 + static_cast<int>(i) / 2)}, kHalfButton),
                      entry.icon, entry.text);
        button.Clicked.Connect(menu, &N_UIGame::OnClickSwitchUI, entry.page);
        // All categories are opened before the shop is enabled, since a visit from the quick-use
        // displays may have narrowed it to one part.
        if (entry.page == StateUI::Shop) {
            button.Clicked.Connect(*menu.shopManager, &ShopManager::SetOpenAllCategories);
            button.Clicked.Connect(*menu.shopManager, &ShopManager::Enable);
        }
        if (entry.page == StateUI::Map) button.Clicked.Connect(map, &MiniMap::ChangeMapSize, true);
        if (entry.page == StateUI::Quets)
            AddBadge(button, SharedAsset<QuestCount>("UI/Counts/Quests", [](QuestCount&) {}));
        if (entry.page == StateUI::Upgrade)
            AddBadge(button, SharedAsset<UpgradeCount>("UI/Counts/Upgrades", [](UpgradeCount&) {}));
    }
    // The row after the last pair: eight entries give 1 + 8 / 2 = 5. This counts on an even number
    // of entries; with nine, the division would still give 5, the row in which the ninth entry
    // stands.
    const int lastRow = 1 + static_cast<int>(std::size(kMenuEntries)) / 2;
    AddButton(page.Host(), "Leave", Centred(kCentre, {kMenuColumn, rowY(lastRow)}, kWideButton), Icon::Home,
              "MAIN MENU")
        .Clicked.Connect(game, &UIGame::ExitInMenu);
    return page;
}

/// A page with one card that says what it holds.
Animator& AddMessagePage(const std::string& name, const std::string& title, Icon icon, const std::string& message) {
    Animator& page = AddPage(GameCanvas(), name);
    Object& card = AddCard(page.Host(), {1000, 480}, title, icon);
    AddText(card, "Message", Inset(56, 60, 56, 180), message, {.Size = 40, .Tint = kDimText, .Wrap = true});
    return page;
}

/// The player's quests, which the quests' own panel lists on it, over a note for when there are none.
Animator& AddQuestPage() {
    Animator& page = AddPage(GameCanvas(), "QuestsPage");
    Object& card = AddCard(page.Host(), {1000, 820}, "QUESTS", Icon::Star);
    AddText(card, "Message", Inset(56, 60, 56, 180), "Quests that you take in the city are listed here.",
            {.Size = 40, .Tint = kDimText, .Wrap = true});
    return page;
}

}  // namespace

// The counter is held by reference through the view, which shows its number on a disc at the
// button's top right corner. The button must be complete before the call, as its text is measured
// and narrowed to make room.
void AddBadge(Button& button, CountScriptable& counter) {
    constexpr float kBadge = 48;
    constexpr float kCornerInset = 4;  ///< the badge stands over the button's corner
    Object& badge =
        AddWidget(button.Host(), "Badge", Centred(kTopRight, {-kCornerInset, -kCornerInset}, {kBadge, kBadge}));
    // The button's text ends where the badge begins.
    if (const Ref<Object> text = button.Face->Host().TryFindDescendant("Text")) {
        // A button with an icon alone has no such child, and then nothing needs to move.
        Widget& room = text->Get<Widget>();
        const float right = room.ExtraSize.x / -2 - room.Offset().x;  // its inset from the button's right edge
        // The badge's middle is 4 in from the corner and half its width is 24, so it covers the
        // last 28 of the button. A text that already ends 28 or more from the edge gives zero and
        // keeps its place.
        const float overlap = std::max(0.f, kBadge / 2 + kCornerInset - right);
        // The size shrinks by the overlap and the middle shifts left by half of it, so the left
        // edge stays put. With insets of 70 and 10, the extra size is -80 and the offset 30; the
        // overlap is 28 - 10 = 18, which makes them -98 and 21, that is, insets of 70 and 28.
        room.ExtraSize.x -= overlap;
        room.SetOffset(room.Offset() - Vec2{overlap / 2, 0});
    }
    auto& view = badge.Add<SimpleCountView>();
    view.m_Counter = counter;
    view.m_CanvasGroup = badge.Add<FadeGroup>();
    Object& holder = AddImage(badge, "Holder", Filling(), SpriteOf(Plate::Disc), kAccent).Host();
    view.m_ViewHolder = holder.Get<Widget>();
    view.m_CountLabel = AddLabel(holder, "Count", Filling(), "0", {32, kInk});
    view.m_AlphaCurve = Curve::Linear(0, 0, 1, 1);
}

// The order of the steps matters. The shop's manager is set before the HUD's buttons and the pause
// page, which connect clicks to it at once, and both of those are built before the daily page,
// which looks for its openers on them.
void AddGameMenu() {
    Object& canvas = GameCanvas();
    UIGame& game = canvas.Parent()->Add<UIGame>();
    N_UIGame& menu = canvas.Add<N_UIGame>();
    menu.Player = canvas.FindChild(game::control_names::kHud);
    menu.shopManager = FindInScenes<ShopManager>();
    menu.PanelButton = AddHudButtons(game, menu);

    MiniMap& map = *FindInScenes<MiniMap>();
    menu.allUI.UIMainPanel = AddPausePage(game, menu, map);
    // The map's page closes back to the menu's main page.
    Object& fullMap = *canvas.FindChild("FullMap");
    // The full map is already on the canvas and was not made by AddPage here, so it may still lack
    // the Animator by which the menu holds its pages.
    menu.allUI.UIMap = fullMap.FindOrAdd<Animator>();
    AnswerBackKey(fullMap.FindChild("Close")->Get<Button>())
        .Clicked.Connect(menu, &N_UIGame::OnClickSwitchUI, StateUI::None);
    menu.allUI.UISettingsPanel = AddPage(canvas, "SettingsPage");
    AddSettingsCard(menu.allUI.UISettingsPanel->Host());
    menu.allUI.UIQuestPanel = AddQuestPage();
    menu.allUI.UIShopPanel = AddShopPage();
    menu.allUI.UIUpgradePanel = AddPage(canvas, "UpgradePage");
    AddUpgradeCard(menu.allUI.UIUpgradePanel->Host());
    menu.allUI.UIDailyReward = AddDailyPage(game, menu);
    menu.allUI.UICreditsPanel = AddMessagePage("CreditsPage", "CREDITS", Icon::Info,
                                               "Uptown: city, people, cars, pictures and sounds are all made by code.");
    menu.allUI.UICommingSoonPanel =
        AddMessagePage("ComingSoonPage", "COMING SOON", Icon::Lock, "More of the city opens in the next update.");

    // One back button on the canvas serves the menu's pages, in place of one on each, and leads to
    // the pause page. It starts hidden, since no page is open yet.
    Button& back = AddBackButton(canvas);
    back.Clicked.Connect(menu, &N_UIGame::OnClickSwitchUI, StateUI::None);
    menu.BackMenu = back.Host();
    menu.BackMenu->SetActive(false);
    AddYesNoDialog(canvas);
}

}  // namespace sample::ui
