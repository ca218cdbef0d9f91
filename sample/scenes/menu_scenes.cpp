/*
 * Builds the consent scene and the menu scene from pages, buttons and signal connections, leaving
 * the behaviour to the connected components. In the menu scene UIMenu is the hub: its panel
 * manager, scene controller and loading page are stored on it first, and the functions that build
 * the pages read them from there. Pages open in two ways: animated pages through
 * MenuPanelManager::OpenPanel, and the panels of UIMenu's own list through a StateMenu value. The
 * order of calls in BuildMenuScene follows from what each step reads.
 */
#include "sample/scenes/menu_scenes.h"

#include "engine/ui/groups.h"
#include "engine/ui/layouts.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "game/core/session/data_manager.h"
#include "game/core/shell/async_scene_loader.h"
#include "game/core/shell/privacy_policy_manager.h"
#include "game/services/loading_data.h"
#include "game/services/quality/performance_detecting_manager.h"
#include "game/services/quality/quality_manager.h"
#include "game/ui/menus/new_content_info_container_helper.h"
#include "game/ui/menus/new_content_info_view.h"
#include "game/ui/menus/ui_menu.h"
#include "sample/app_services.h"
#include "sample/hero/player_managers.h"
#include "sample/levels/levels.h"
#include "sample/scenes/menu_backdrop.h"
#include "sample/scenes/performance_detecting.h"
#include "sample/ui/credits_page.h"
#include "sample/ui/key_legend.h"
#include "sample/ui/pages.h"
#include "sample/ui/privacy_panel.h"
#include "sample/ui/rewards_pages.h"
#include "sample/ui/version_label.h"

namespace sample {
namespace {

using namespace ui;

// Shared by the title, the motto, the buttons and the loading bar, so that they line up.
constexpr float kLeftEdge = 130;
constexpr Vec2 kNewsCard{1240, 760};
constexpr float kNewsPage = 1100;  ///< the width of one page of the news

/// What this version brings, a page each.
const NewContentInfoContainer kNews[] = {
    {"A CITY TO EXPLORE", {}, "Streets, parks and a harbour, with people and traffic that live their own lives."},
    {"TWO HEROES", {}, "Switch heroes on the pause page, and raise their skills with the points that levels bring."},
    {"DRIVE ANYTHING", {}, "Step into any car in the street: press E to get in, and again to get out."},
};
// Matched to kNews by index: a new entry there needs an icon here, or the loop in AddNewsView
// reads past the end.
const Icon kNewsIcons[] = {Icon::Home, Icon::Reload, Icon::Car};

/// A page that leaves the backdrop in view, but for a shade on the left under the game's name.
Animator& AddTitlePage(Object& canvas, std::string name) {
    // Callers get the animator, since that is what the panel manager opens; widgets go on its host
    // object.
    Animator& animator = AddPage(canvas, std::move(name), Color::Clear());
    Object& page = animator.Host();
    // Painted in white, so that the tint passed to AddImage decides the colour of the shade.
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

// Row 0 lies at -46 and each further row 100 lower, so row 4 is at -446. Buttons are 88 high,
// which leaves a gap of 12.
Button& AddMenuButton(Object& page, int row, std::string name, Icon icon, std::string text) {
    return AddButton(page, std::move(name), Pinned(kLeft, {kLeftEdge, -46.f - row * 100}, {520, 88}), icon,
                     std::move(text));
}

// Besides building the page, this gives the loader the bar and the panel it works with. The page
// is returned so that PLAY can open it.
Animator& AddLoadingPage(Object& canvas, AsyncSceneLoader& loader) {
    Animator& page = AddTitlePage(canvas, "Loading");
    AddText(page.Host(), "Caption", Pinned(kLeft, {kLeftEdge, -10}, {780, 50}), "Loading...",
            {.Size = 40, .Alignment = kLeft, .Shadow = true});
    loader.m_Slider = AddBar(page.Host(), "Progress", Pinned(kLeft, {kLeftEdge, 66}, {780, 48}), kAccent);
    loader.m_Panel = page.Host();
    return page;
}

// Connects both directions: the opener shows the page, and the page's back button returns to
// FirstOpen. FirstOpen is read here, so it must be set before any page is linked.
void LinkSubPage(MenuPanelManager& panels, Button& opener, Animator& page) {
    opener.Clicked.Connect(panels, &MenuPanelManager::OpenPanel, page);
    AddBackButton(page.Host()).Clicked.Connect(panels, &MenuPanelManager::OpenPanel, panels.FirstOpen);
}

/// Makes the page one of the menu's list, closed by the shared back button.
Object& RegisterMenuPanel(UIMenu& menu, StateMenu state, Object& page) {
    // The state's number is the index. Taking the larger size keeps panels already registered when
    // a lower state follows a higher one: after state 5 the list has 6 places, and registering
    // state 2 leaves it at 6. Panels may thus be registered in any order, and unused states keep
    // an empty place.
    menu.m_UI_PanelList.resize(std::max(menu.m_UI_PanelList.size(), static_cast<std::size_t>(state) + 1));
    menu.m_UI_PanelList[static_cast<std::size_t>(state)] = page;
    return page;
}

/// A panel of the menu's list that says one thing.
Object& AddMenuPanel(Object& canvas, UIMenu& menu, StateMenu state, const std::string& name, const std::string& title,
                     Icon icon, const std::string& message) {
    // The page is registered rather than the card, so that closing the panel hides both.
    Object& page = AddPage(canvas, name).Host();
    Object& card = AddCard(page, {1000, 480}, title, icon);
    AddText(card, "Message", Inset(56, 160, 56, 170), message, {.Size = 40, .Tint = kDimText, .Wrap = true});
    return RegisterMenuPanel(menu, state, page);
}

void AddMenuPanels(Object& canvas, UIMenu& menu) {
    RegisterMenuPanel(menu, StateMenu::CREDITS, AddCreditsPage(canvas));
    Object& rate = AddMenuPanel(canvas, menu, StateMenu::RATE, "RatePage", "ENJOYING UPTOWN?", Icon::Star,
                                "Tell us what you think of the game.");
    Button& later = AnswerEnterKey(
        AddButton(*rate.FindChild("Card"), "Later", Pinned(kBottomRight, {-56, 50}, {360, 100}), {}, "LATER", kAccent));
    later.Clicked.Connect(menu, &UIMenu::OnClickDeActivePanel);

    // One back button on the canvas serves the panels of the list. A press closes the active panel
    // and then hides the button itself, which also starts hidden.
    Button& back = AddBackButton(canvas);
    back.Clicked.Connect(menu, &UIMenu::OnClickDeActivePanel);
    back.Clicked.Connect(back.Host(), &Object::SetActive, false);
    // LATER closes the panel without a press on the back button, so it has to hide that button as
    // well, or it would stay on the menu.
    later.Clicked.Connect(back.Host(), &Object::SetActive, false);
    menu.ButtonBack = back.Host();
    menu.ButtonBack->SetActive(false);
}

/// A page of the news: a picture over its header and text.
NewContentInfoContainerHelper& AddNewsPage(Object& row) {
    Object& page = AddWidget(row, "Page", Pinned(kTopLeft, {}, {kNewsPage, 470}));
    // Picture and texts start empty; the helper keeps references to them so that they can be
    // filled from an entry of the news.
    auto& helper = page.Add<NewContentInfoContainerHelper>();
    helper.image = AddImage(page, "Image", Centred(kTop, {0, -100}, {170, 170}), nullptr);
    helper.header = AddText(page, "Header", Pinned(kTop, {0, -210}, {kNewsPage - 80, 70}), "", {52, kAccent});
    helper.description =
        AddText(page, "Description", Inset(90, 20, 90, 290), "", {.Size = 38, .Tint = kText, .Wrap = true});
    // An invisible face over the whole page carries the button that the helper needs.
    helper.button = MakeButton(AddImage(page, "Face", Filling(), nullptr, Color::Clear()).Host());
    return helper;
}

/// The news of this version, over the menu once after an update.
void AddNewsView(Object& canvas) {
    // The view is wired up completely before RebuildView runs: the sample page, the sample marker,
    // the buttons and the entries must all be in place by then.
    Object& root = AddWidget(canvas, "News");
    auto& news = root.Add<NewContentInfoView>();
    news.canvasGroup = root.Add<FadeGroup>();
    AddImage(root, "Veil", Filling(), nullptr, kVeil).StopsPointers = true;
    Object& card = AddCard(root, kNewsCard, "WHAT'S NEW", Icon::Info);

    Object& view = AddWidget(card, "Pages", Centred(kTop, {0, -150 - 250}, {kNewsPage, 470}));
    // The row is wider than the view, so the mask hides the pages to either side of the current
    // one.
    view.Add<ClipMask>();
    auto& scroll = view.Add<ScrollView>();
    scroll.Vertical = false;
    scroll.PageLength = kNewsPage;
    // Three entries make a row of 3300, one page width for each.
    const float length = kNewsPage * static_cast<float>(std::size(kNews));
    Object& row = AddWidget(view, "Row", {kTopLeft, kTopLeft, kTopLeft, {}, {length, 470}});
    scroll.Content = row.Get<Widget>();
    news.horizontalScrollSnap = scroll;
    news.containerSample = AddNewsPage(row);
    scroll.PageChanged.Connect(news, &NewContentInfoView::OnPageChanged);

    Object& markers = AddWidget(card, "Markers", Pinned(kBottom, {0, 70}, {400, 30}));
    markers.Add<RowLayout>().Spacing = 18;
    news.toggleSample =
        AddImage(markers, "Marker", Centred(kCentre, {}, {26, 26}), SpriteOf(Plate::Disc), kDimText).Host();
    // The current page's marker is lit; the markers only show the page and do not turn it.
    auto& marker = news.toggleSample->Add<Toggle>();
    marker.Interactable = false;
    marker.Mark = AddImage(*news.toggleSample, "Lit", Filling(), SpriteOf(Plate::Disc), kAccent).Host();
    scroll.Markers = markers;

    // Next and Close share this corner and both answer the Enter key, so only one of them should
    // show at a time. The view receives both objects.
    const Area corner = Pinned(kBottomRight, {-56, 50}, {320, 100});
    Button& next = AnswerEnterKey(AddButton(card, "Next", corner, Icon::Right, "NEXT", kAccent));
    next.Clicked.Connect(scroll, &ScrollView::NextPage);
    news.nextButton = next.Host();
    Button& close = AnswerEnterKey(AddButton(card, "Close", corner, Icon::Check, "CLOSE", kAccent));
    close.Clicked.Connect(news, &NewContentInfoView::CloseView);
    news.closeButton = close.Host();
    // Whoever does not care for the news may close them on any page, also with the back key.
    AnswerBackKey(AddButton(card, "Skip", Pinned(kTopRight, {-40, -36}, {96, 84}), Icon::Close))
        .Clicked.Connect(news, &NewContentInfoView::CloseView);

    news.newContentInfo.assign(std::begin(kNews), std::end(kNews));
    // The table leaves the images empty, so they are set on the view's copy, before the pages are
    // built from it.
    for (std::size_t i = 0; i < std::size(kNews); ++i) news.newContentInfo[i].image = SpriteOf(kNewsIcons[i]);
    news.RebuildView();
    for (std::size_t i = 0; i < news.existingHelpers.size(); ++i) {
        // The row has no layout component, so the pages are placed by hand at 0, 1100 and 2200.
        // These are multiples of PageLength, which makes each stop of the scroll show one whole
        // page.
        news.existingHelpers[i]->Host().Get<Widget>().SetOffset({kNewsPage * static_cast<float>(i), 0});
    }
}

// Needs the menu's PanelManager, SceneController and LoadingPanel to be set already, because the
// buttons are connected to them here.
void AddMainPage(Object& canvas, UIMenu& menu) {
    MenuPanelManager& panels = *menu.PanelManager;
    // Set before anything else on the page, because LinkSubPage uses it as the target of the back
    // buttons.
    panels.FirstOpen = AddTitlePage(canvas, "Menu");
    Object& page = panels.FirstOpen->Host();

    Button& play = AnswerEnterKey(
        AddButton(page, "Play", Pinned(kLeft, {kLeftEdge, 90}, {520, 128}), Icon::Play, "PLAY", kAccent));
    // Connected ahead of the load, so that the loading page is asked to open before the loading
    // begins.
    play.Clicked.Connect(panels, &MenuPanelManager::OpenPanel, menu.LoadingPanel);
    play.Clicked.Connect(*menu.SceneController, &LoadSceneController::Load);

    AddMenuButton(page, 0, "NewGame", Icon::Reload, "NEW GAME").Clicked.Connect(menu, &UIMenu::StartNewGame);

    Animator& controls = AddPage(canvas, "ControlsPage");
    AddKeyLegend(controls.Host());
    LinkSubPage(panels, AddMenuButton(page, 1, "Controls", Icon::Grid, "CONTROLS"), controls);

    Animator& settings = AddPage(canvas, "SettingsPage");
    AddSettingsCard(settings.Host());
    LinkSubPage(panels, AddMenuButton(page, 2, "Settings", Icon::Settings, "SETTINGS"), settings);

    // Only the state is passed, so the credits page itself can be registered later, in
    // AddMenuPanels.
    AddMenuButton(page, 3, "Credits", Icon::Info, "CREDITS")
        .Clicked.Connect(menu, &UIMenu::OnClickPanel, StateMenu::CREDITS);
    // On this page the back key does the same as EXIT and closes the application.
    AnswerBackKey(AddMenuButton(page, 4, "Exit", Icon::Power, "EXIT")).Clicked.Connect(menu, &UIMenu::CloseApplication);
    ui::AddVersionLabel(page);
}

/// A first start measures the device before the menu shows, and the menu can change the graphics settings.
void AddDeviceCheck(Object& flow, MenuPanelManager& panels, Object& canvas) {
    flow.Add<QualityManager>();
    // The check has an object of its own because the flow already carries a LoadSceneController
    // aimed at the game, while this one leads to the measuring scene.
    Object& check = flow.CreateChild("DeviceCheck");
    check.Add<LoadSceneController>().SceneToLoad = Constants::Scenes::PerformanceDetecting;
    check.Add<PerformanceDetectingManager>().MenuPanelManager = panels;
    AddWaitingPanel(canvas, WaitingPanelPlace::Corner);
}

}  // namespace

// A smaller setup than the menu: it uses the same backdrop, but has no posing hero, player
// counters or panel manager.
void BuildConsentScene() {
    AddAppServices();
    Object::Create("Data_Manager").Add<Data_Manager>();
    AddMenuBackdrop();

    Object& page = AddPage(AddUiRoot(), "Consent", kVeil.WithAlpha(0.45f)).Host();
    // No MenuPanelManager opens pages in this scene, so the page is switched on directly.
    page.SetActive(true);
    auto& consent = page.Add<PrivacyPolicyManager>();
    Object& card = AddCard(page, {1120, 620}, "WELCOME TO UPTOWN", Icon::Shield);
    AddText(card, "Message", Inset(56, 290, 56, 170),
            "The game keeps your progress and usage statistics on this device, and shows ads. By continuing you accept "
            "the privacy policy.",
            {.Size = 38, .Alignment = kTopLeft, .Wrap = true});

    // The buttons lie on the page, so that their paths are short.
    AddButton(page, "Policy", Centred(kCentre, {-268, -80}, {472, 76}), Icon::Info, "Privacy policy")
        .Clicked.Connect(consent, &PrivacyPolicyManager::ShowPrivatePolicyClicked);

    // The back key declines and the Enter key accepts, each through the same handler as its
    // button.
    AnswerBackKey(AddButton(page, "Close", Centred(kCentre, {-268, -200}, {472, 112}), Icon::Close, "CLOSE"))
        .Clicked.Connect(consent, &PrivacyPolicyManager::CloseButtonClicked);
    AnswerEnterKey(AddButton(page, "Accept", Centred(kCentre, {250, -200}, {508, 112}), Icon::Check, "ACCEPT", kAccent))
        .Clicked.Connect(consent, &PrivacyPolicyManager::AcceptButtonClicked);
    // Created on the parent of the consent page, so it is a sibling and does not depend on that
    // page staying active.
    consent.policyPage = AddPrivacyPolicyPage(*page.Parent());
}

void BuildMenuScene() {
    AddAppServices();
    AddPlayerCounters();
    AddMenuBackdrop();
    AddPosingHero();

    Object& flow = Object::Create("MenuFlow");
    flow.Add<LoadingData>();
    UIMenu& menu = flow.Add<UIMenu>();
    // The same manager is shared by MenuPreSetter, the main page, the achievements and the device
    // check.
    menu.PanelManager = flow.Add<MenuPanelManager>();
    flow.Add<MenuPreSetter>().MenuPanelManager = menu.PanelManager;
    menu.SceneController = flow.Add<LoadSceneController>();
    menu.SceneController->SceneToLoad = Constants::Scenes::Game;
    menu.SceneController->Loader = flow.Add<AsyncSceneLoader>();

    Object& canvas = AddUiRoot();
    // Comes before AddMainPage, which connects PLAY to this page, and after the loader has been
    // added, as the page fills in its fields.
    menu.LoadingPanel = AddLoadingPage(canvas, *menu.SceneController->Loader);
    AddMainPage(canvas, menu);
    AddLevelSelect(canvas, menu);
    ui::AddMenuAchievements(canvas, *menu.PanelManager);
    AddMenuPanels(canvas, menu);
    AddNewsView(canvas);
    AddYesNoDialog(canvas);
    AddDeviceCheck(flow, *menu.PanelManager, canvas);
    AddPrivacyConfirmation(canvas);
}

}  // namespace sample
