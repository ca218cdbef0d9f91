#include "sample/scenes/menu_scenes.h"

#include "game/core/session/data_manager.h"
#include "game/core/shell/async_scene_loader.h"
#include "game/core/shell/loading_data.h"
#include "game/core/shell/privacy_policy_manager.h"
#include "game/ui/menus/ui_menu.h"
#include "sample/app_services.h"
#include "sample/hero/player_managers.h"
#include "sample/scenes/menu_backdrop.h"
#include "sample/ui/credits_page.h"
#include "sample/ui/key_legend.h"
#include "sample/ui/pages.h"

namespace sample {
namespace {

using namespace ui;

constexpr float kLeftEdge = 130;

/// A page that leaves the backdrop in view, but for a shade on the left under the game's name.
Animator& AddTitlePage(Object& canvas, std::string name) {
    Animator& animator = AddPage(canvas, std::move(name), Color::Clear());
    Object& page = animator.Host();
    Sprite& fade = PaintedSprite("Fade", 128, 128, [](Painter& painter) {
        painter.Fill(Shape::Box({-200, -200}, {50, 300}), Color::White(), 98);
    });
    AddImage(page, "Shade", {kBottomLeft, kTopLeft, kLeft, {}, {1250, 0}}, fade, kInk.WithAlpha(0.8f));
    AddLabel(page, "Name", Pinned(kLeft, {kLeftEdge - 10, 345}, {900, 210}), "<color=#FFC53D>UP</color>TOWN",
             {.Size = 180, .Alignment = kLeft, .Shadow = true});
    AddText(page, "Motto", Pinned(kLeft, {kLeftEdge, 220}, {900, 60}), "The city is yours",
            {.Size = 44, .Alignment = kLeft, .Shadow = true});
    return animator;
}

Button& AddMenuButton(Object& page, int row, std::string name, Icon icon, std::string text) {
    return AddButton(page, std::move(name), Pinned(kLeft, {kLeftEdge, -70.f - row * 108}, {520, 92}), icon,
                     std::move(text));
}

Animator& AddLoadingPage(Object& canvas, AsyncSceneLoader& loader) {
    Animator& page = AddTitlePage(canvas, "Loading");
    AddText(page.Host(), "Caption", Pinned(kLeft, {kLeftEdge, -10}, {780, 50}), "Loading...",
            {.Size = 40, .Alignment = kLeft, .Shadow = true});
    loader.m_Slider = AddBar(page.Host(), "Progress", Pinned(kLeft, {kLeftEdge, 66}, {780, 48}), kAccent);
    loader.m_Panel = page.Host();
    return page;
}

void LinkSubPage(MenuPanelManager& panels, Button& opener, Animator& page) {
    opener.Clicked.Connect(panels, &MenuPanelManager::OpenPanel, page);
    AddBackButton(page.Host()).Clicked.Connect(panels, &MenuPanelManager::OpenPanel, panels.FirstOpen);
}

void AddMainPage(Object& canvas, UIMenu& menu) {
    MenuPanelManager& panels = *menu.PanelManager;
    panels.FirstOpen = AddTitlePage(canvas, "Menu");
    Object& page = panels.FirstOpen->Host();

    Button& play = AnswerEnterKey(
        AddButton(page, "Play", Pinned(kLeft, {kLeftEdge, 66}, {520, 136}), Icon::Play, "PLAY", kAccent));
    play.Clicked.Connect(panels, &MenuPanelManager::OpenPanel, menu.LoadingPanel);
    play.Clicked.Connect(*menu.SceneController, &LoadSceneController::Load);

    AddMenuButton(page, 0, "NewGame", Icon::Reload, "NEW GAME").Clicked.Connect(menu, &UIMenu::StartNewGame);

    Animator& controls = AddPage(canvas, "ControlsPage");
    AddKeyLegend(controls.Host());
    LinkSubPage(panels, AddMenuButton(page, 1, "Controls", Icon::Grid, "CONTROLS"), controls);

    Animator& settings = AddPage(canvas, "SettingsPage");
    AddSettingsCard(settings.Host());
    LinkSubPage(panels, AddMenuButton(page, 2, "Settings", Icon::Settings, "SETTINGS"), settings);

    AnswerBackKey(AddMenuButton(page, 3, "Exit", Icon::Power, "EXIT")).Clicked.Connect(menu, &UIMenu::CloseApplication);
    AddCreditsPage(canvas, panels);
}

}  // namespace

void BuildConsentScene() {
    AddAppServices();
    Object::Create("Data_Manager").Add<Data_Manager>();
    AddMenuBackdrop();

    Object& page = AddPage(AddUiRoot(), "Consent", kVeil.WithAlpha(0.45f)).Host();
    page.SetActive(true);
    auto& consent = page.Add<PrivacyPolicyManager>();
    Object& card = AddCard(page, {1120, 620}, "WELCOME TO UPTOWN", Icon::Shield);
    AddText(card, "Message", Inset(56, 290, 56, 170),
            "The game keeps your progress and usage statistics on this device, and shows ads. By continuing you accept "
            "the privacy policy.",
            {.Size = 38, .Alignment = kTopLeft, .Wrap = true});

    // The buttons lie on the page, so that their paths are short.
    Button& policy = AddButton(page, "Policy", Centred(kCentre, {-268, -80}, {472, 76}), Icon::Info, "Privacy policy");
    policy.Clicked.Connect(consent, &PrivacyPolicyManager::ShowPrivatePolicyClicked);
    // There may be no address to open, so the button also shows the gist.
    Object& gist = AddText(page, "Gist", Centred(kCentre, {250, -80}, {508, 84}),
                           "Nothing leaves this device. Delete the data folder to erase it all.",
                           {.Size = 28, .Tint = kDimText, .Alignment = kLeft, .Wrap = true})
                       .Host();
    gist.SetActive(false);
    policy.Clicked.Connect(gist, &Object::SetActive, true);

    AnswerBackKey(AddButton(page, "Close", Centred(kCentre, {-268, -200}, {472, 112}), Icon::Close, "CLOSE"))
        .Clicked.Connect(consent, &PrivacyPolicyManager::CloseButtonClicked);
    AnswerEnterKey(AddButton(page, "Accept", Centred(kCentre, {250, -200}, {508, 112}), Icon::Check, "ACCEPT", kAccent))
        .Clicked.Connect(consent, &PrivacyPolicyManager::AcceptButtonClicked);
}

void BuildMenuScene() {
    AddAppServices();
    AddPlayerCounters();
    AddMenuBackdrop();
    AddPosingHero();

    Object& flow = Object::Create("MenuFlow");
    flow.Add<LoadingData>();
    UIMenu& menu = flow.Add<UIMenu>();
    menu.PanelManager = flow.Add<MenuPanelManager>();
    flow.Add<MenuPreSetter>().MenuPanelManager = menu.PanelManager;
    menu.SceneController = flow.Add<LoadSceneController>();
    menu.SceneController->SceneToLoad = Constants::Scenes::Game;
    menu.SceneController->Loader = flow.Add<AsyncSceneLoader>();

    Object& canvas = AddUiRoot();
    menu.LoadingPanel = AddLoadingPage(canvas, *menu.SceneController->Loader);
    AddMainPage(canvas, menu);
    AddYesNoDialog(canvas);
}

}  // namespace sample
