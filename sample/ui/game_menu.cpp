#include "sample/ui/game_menu.h"

#include "game/camera_input/controls/control_names.h"
#include "game/ui/hud/player_info_displays.h"
#include "game/ui/menus/n_ui_game.h"
#include "game/ui/ui_game.h"
#include "sample/hero/hero_ui.h"
#include "sample/hero/robot.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/key_legend.h"
#include "sample/ui/pages.h"
#include "sample/ui/upgrade_page.h"

namespace sample::ui {
namespace {

void OpenOnClick(Button& button, UIGame& game, N_UIGame& menu, StateUI page) {
    button.Clicked.Connect(game, &UIGame::Pause);
    button.Clicked.Connect(menu, &N_UIGame::OnClickSwitchUI, page);
}

Object& AddHudButtons(UIGame& game, N_UIGame& menu) {
    Object& buttons = AddWidget(Sheet(HudSheet::Displays), "MenuButtons");
    Button& pause = MakeButton(AddHudDisc(buttons, "Pause", Pinned(kTopRight, {-36, -26}, {100, 100}), Icon::Pause));
    OpenOnClick(AnswerBackKey(pause), game, menu, StateUI::Main);

    Button& levelUp =
        AddButton(buttons, "LevelUp", Pinned(kTopLeft, {36, -186}, {250, 64}), Icon::Upgrade, "UPGRADE", kAccent);
    levelUp.Host().Add<LevelUpedButton>();
    OpenOnClick(levelUp, game, menu, StateUI::Upgrade);
    return buttons;
}

Animator& AddPausePage(UIGame& game, N_UIGame& menu) {
    constexpr float kColumn = -590;
    Animator& page = AddPage(GameCanvas(), "PausePage");
    AddCard(page.Host(), {600, 732}, "PAUSED", Icon::Pause, {kColumn, 0});
    AddKeyLegend(page.Host(), {330, 0});
    AddHeroSwitch(page.Host());
    AddRobotSwitch(page.Host());
    const auto addButton = [&](int row, const char* name, Icon icon, const char* text,
                               Color color = kRaised) -> Button& {
        return AddButton(page.Host(), name, Centred(kCentre, {kColumn, 140.f - row * 132}, {488, 108}), icon, text,
                         color);
    };

    Button& resume = AnswerEnterKey(AnswerBackKey(addButton(0, "Resume", Icon::Play, "RESUME", kAccent)));
    resume.Clicked.Connect(menu, &N_UIGame::BackAllPanel);
    resume.Clicked.Connect(page.Host(), &Object::SetActive, false);
    resume.Clicked.Connect(menu, &N_UIGame::OnClickResume);
    resume.Clicked.Connect(game, &UIGame::Resume);

    addButton(1, "Upgrades", Icon::Upgrade, "UPGRADES")
        .Clicked.Connect(menu, &N_UIGame::OnClickSwitchUI, StateUI::Upgrade);
    addButton(2, "Settings", Icon::Settings, "SETTINGS")
        .Clicked.Connect(menu, &N_UIGame::OnClickSwitchUI, StateUI::Setting);
    addButton(3, "Leave", Icon::Home, "MAIN MENU").Clicked.Connect(game, &UIGame::ExitInMenu);
    return page;
}

}  // namespace

void AddGameMenu() {
    Object& canvas = GameCanvas();
    UIGame& game = canvas.Parent()->Add<UIGame>();
    N_UIGame& menu = canvas.Add<N_UIGame>();
    menu.Player = canvas.FindChild(game::control_names::kHud);
    menu.PanelButton = AddHudButtons(game, menu);

    menu.allUI.UIMainPanel = AddPausePage(game, menu);
    menu.allUI.UISettingsPanel = AddPage(canvas, "SettingsPage");
    AddSettingsCard(menu.allUI.UISettingsPanel->Host());
    menu.allUI.UIUpgradePanel = AddPage(canvas, "UpgradePage");
    AddUpgradeCard(menu.allUI.UIUpgradePanel->Host());

    Button& back = AddBackButton(canvas);
    back.Clicked.Connect(menu, &N_UIGame::OnClickSwitchUI, StateUI::None);
    menu.BackMenu = back.Host();
    menu.BackMenu->SetActive(false);
    AddYesNoDialog(canvas);
}

}  // namespace sample::ui
