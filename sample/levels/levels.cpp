/*
 * Builds the levels' objects and pages and wires them together. In the menu that is a page with
 * the list of levels; in the city it is a line of trigger zones, a clock, the end pages and a
 * stand that offers extra content. The code here runs once per build: it creates objects, fills
 * the controllers' fields and connects signals, and the controllers do the rest in play. The menu
 * or game UI must exist beforehand, because its fields are read and filled here.
 */
#include "sample/levels/levels.h"

#include "engine/physics/colliders.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/layouts.h"
#include "game/core/levels/download_bundle_trigger.h"
#include "game/core/levels/download_bundle_view_controller.h"
#include "game/core/levels/level_button_controller.h"
#include "game/core/levels/level_reset.h"
#include "game/core/levels/level_select_manager.h"
#include "game/core/levels/local_bundle_download.h"
#include "game/core/shell/menu_panel_manager.h"
#include "game/missions/levels/level_course.h"
#include "game/ui/effects/material_sweeps.h"
#include "game/ui/effects/particle_effects.h"
#include "game/ui/menus/ui_menu.h"
#include "game/ui/ui_game.h"
#include "game/ui/views/winner_stars_controller.h"
#include "game/world/triggers/trigger_point.h"
#include "sample/kit/layers.h"
#include "sample/kit/models.h"
#include "sample/kit/palette.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/pages.h"
#include "sample/ui/widgets.h"

namespace sample {
namespace {

using namespace ui;

// Sizes the pace table and the star loops. The rows that hold the stars spell out a 3 in their
// widths, so another count means changing those too.
constexpr int kStarsCount = 3;
/// The longest runs that earn three, two and one stars, for a hero who runs at about 6 m/s.
constexpr float kStarPace[kStarsCount] = {0.25f, 0.4f, 0.7f};  ///< seconds a metre
constexpr float kFirstLength = 14;                             ///< metres
// More than kZoneSide, so the finish zones, which stand on one line, do not overlap.
constexpr float kLengthStep = 8;                               ///< metres more for each level
// Sets the tile, the trigger box and the start ring's radius together.
constexpr float kZoneSide = 3;                                 ///< metres

// The level list in the menu.

constexpr Vec2 kLevelsCard{1240, 620};
constexpr Vec2 kLevelButton{300, 300};
constexpr float kStarSide = 64;

/// A level's button: its number, a row of star slots that light, and a lock over a level not yet open.
Object& LevelButtonTemplate(Object& page) {
    // The button is a pattern that AddLevelSelect hands to the list as its prefab.
    Object& root = AddWidget(page, "LevelButton", Centred(kCentre, {}, kLevelButton));
    auto& level = root.Add<LevelButtonController>();
    level.Button = MakeButton(AddPanel(root, "Face", Filling(), kRaised));
    level.Button->Clicked.Connect(level, &LevelButtonController::SelectLevel);
    level.LevelText = AddLabel(root, "Number", Centred(kCentre, {0, 40}, {200, 150}), "", {.Size = 120});
    // Three stars of 64 with two gaps of 12 between them: 216 wide.
    Object& slots = AddWidget(root, "Stars", Pinned(kBottom, {0, 36}, {3 * kStarSide + 24, kStarSide}));
    for (int i = 0; i < kStarsCount; ++i) {
        const Area cell = Pinned(kLeft, {static_cast<float>(i) * (kStarSide + 12), 0}, {kStarSide, kStarSide});
        AddIcon(slots, cell, Icon::Star, kWell);
        // Two stars share a cell. The dark one below stays as the empty slot, while the bright one
        // starts switched off and is the one the controller gets.
        Image& star = AddIcon(slots, cell, Icon::Star, kAccent);
        star.Host().SetActive(false);
        level.Stars.push_back(star.Host());
    }
    Object& lock = AddPanel(root, "Lock", Filling(), kInk.WithAlpha(0.75f));
    AddIcon(lock, Centred(kCentre, {}, {120, 120}), Icon::Lock, kDimText);
    level.Lock = lock;
    // Inactive, so that the pattern itself does not show on the page.
    root.SetActive(false);
    return root;
}

// The levels in the city.

Mesh& ZoneMesh(const std::string& name, Color color) {
    // The mesh is shared by name and modelled on the first call, so a name must always come with
    // the same colour; a later one would not show.
    return SharedMesh("Levels/" + name, [color](MeshBuilder& mesh) {
        // The tile floats 3 cm up so that it does not flicker against the ground. The post reaches
        // 3 m and its head spans 2.8 to 3.6 m, so the two overlap without a gap.
        mesh.Paint(color)
            .Tile({0, 0.03f, 0}, {kZoneSide, kZoneSide})
            .Box({0, 1.5f, 0}, {0.25f, 3, 0.25f})
            .Box({0, 3.2f, 0}, {0.8f, 0.8f, 0.8f});
    });
}

/// A trigger zone with a post, which the hero sees from afar.
Object& AddZone(Object& parent, const std::string& name, Vec3 localPosition, Mesh& mesh, Color glow) {
    Object& zone = parent.CreateChild(name, localPosition);
    zone.SetLayer(layers::kIgnoreRays);
    auto& box = zone.Add<BoxCollider>();
    // A trigger reports the hero and lets him through, where a plain collider would stop him.
    box.SetTrigger(true);
    box.SetSize(Vec3::One() * kZoneSide);
    // Raised by half its height, so the box stands on the ground instead of being half buried.
    box.SetCenter({0, kZoneSide / 2, 0});
    AddModel(zone, mesh, materials::Unlit()).Shadow = ShadowCasting::None;
    // The light hangs at the top of the post, in the zone's own colour.
    auto& light = zone.CreateChild("Glow", {0, 3, 0}).Add<Light>();
    light.Color = glow;
    light.Range = 8;
    return zone;
}

// The ring that draws itself round the start zone, to call the hero over.
constexpr int kRingPoints = 48;
// Clears the zone's tile, which lies at 0.03.
constexpr float kRingHeight = 0.08f;  ///< metres over the ground
constexpr float kRingWidth = 0.18f;   ///< metres
constexpr float kRingTurns = 0.7f;    ///< a second

void AddStartRing(Object& zone, Color color) {
    Object& ring = zone.CreateChild("Highlight");
    ring.SetLayer(layers::kIgnoreRays);
    auto& line = ring.Add<LineRenderer>();
    line.Material = materials::Unlit();
    // The points are local to the zone, so the ring keeps its place wherever the course is put or
    // turned.
    line.InWorldSpace = false;
    line.StartWidth = line.EndWidth = kRingWidth;
    line.StartColor = line.EndColor = color;
    // 2.25 m, just outside the tile's corners, which lie 2.12 m from the middle.
    const float radius = kZoneSide * 0.75f;
    // One point more than the count: the last, at a full turn, falls on the first and closes the
    // circle.
    for (int point = 0; point <= kRingPoints; ++point) {
        const float angle = 2 * kPi * static_cast<float>(point) / kRingPoints;
        line.Points.push_back({radius * std::cos(angle), kRingHeight, radius * std::sin(angle)});
    }
    auto& highlight = ring.Add<CircleHighlight>();
    highlight.m_Renderer = line;
    highlight.m_Speed = kRingTurns;
}

TriggerPoint& AddLevelZone(Object& parent, const std::string& name, Vec3 localPosition, Color color) {
    return AddZone(parent, name, localPosition, ZoneMesh(name, color), color).Add<TriggerPoint>();
}

Object& AddClock(LevelCourse& course, UIGame& game) {
    Object& clock = AddPanel(Sheet(HudSheet::Displays), "LevelClock", Pinned(kTop, {0, -250}, {360, 96}), kGlass);
    AddIcon(clock, Pinned(kLeft, {24, 0}, {56, 56}), Icon::Speed, kAccent);
    // The game gets the label to write the time in, while the course gets the whole panel. The
    // inset of 90 clears the icon, which ends at 24 + 56 = 80.
    game.Timer = AddLabel(clock, "Time", Inset(90, 0, 20, 0), "00:00.0", {.Size = 52});
    course.Clock = clock;
    return clock;
}

/// Two buttons at the foot of an end page's card: back to the list, and the level again.
void AddEndButtons(Object& card, LevelCourse& course, const std::string& again) {
    AddButton(card, "Levels", Pinned(kBottomLeft, {56, 50}, {400, 110}), Icon::Grid, "LEVELS")
        .Clicked.Connect(course, &LevelCourse::ShowLevels);
    // Enter presses this button, so playing again is the default answer on both end pages. On
    // their cards, 1100 wide, the two buttons leave 128 between them.
    Button& reset = AnswerEnterKey(
        AddButton(card, "Again", Pinned(kBottomRight, {-56, 50}, {460, 110}), Icon::Reload, again, kAccent));
    reset.Clicked.Connect(course, &LevelCourse::Again);
    reset.Host().Add<LevelReset>();
}

// The stars that spring from the top of the level-complete card. The page pauses the game, so they fly on real time.
constexpr float kConfettiLifetime = 1.6f;  ///< seconds
// With a lifetime of 1.6 seconds, about 22 stars are in flight at once.
constexpr float kConfettiRate = 14;        ///< a second
constexpr float kConfettiSpeed = 7;        ///< units a frame, at the start of a flight
constexpr float kConfettiGravity = -3;
constexpr float kConfettiSize = 0.32f;  ///< of a whole particle
constexpr float kConfettiSpin = 200;    ///< degrees a second

void AddConfetti(Object& card) {
    auto& stars = AddWidget(card, "Confetti", Centred(kTop, {0, -20}, {})).Add<UIParticleSystem>();
    stars.Particle = SpriteOf(Icon::Star);
    stars.Lifetime = kConfettiLifetime;
    stars.EmissionsPerSecond = kConfettiRate;
    stars.Speed = kConfettiSpeed;
    stars.Gravity = kConfettiGravity;
    stars.Size = kConfettiSize;
    stars.Rotation = kConfettiSpin;
    stars.EmissionAngle = 140;
    // Speed falls evenly to a fifth over a star's life, from 7 to 1.4, and size to half, from 0.32
    // to 0.16.
    stars.SpeedOverLifetime = Curve::Linear(0, 1, 1, 0.2f);
    stars.SizeOverLifetime = Curve::Linear(0, 1, 1, 0.5f);
    // Both ends have the same colour, so the stars fade out without changing hue.
    stars.ColorOverLifetime = Gradient::Between(kAccent, kAccent.WithAlpha(0));
}

void AddEndPages(LevelCourse& course, UIGame& game) {
    Object& canvas = GameCanvas();
    // A panel manager that the game already has is kept; one is made only where there is none.
    if (!game.PanelManager) game.PanelManager = canvas.CreateChild("LevelPages").Add<MenuPanelManager>();

    Animator& win = AddPage(canvas, "LevelCompletePage");
    Object& card = AddCard(win.Host(), {1100, 640}, "LEVEL COMPLETE", Icon::Star);
    auto& stars = win.Host().Add<WinnerStarsController>();
    // Three stars of 150 at steps of 180 fill exactly 510.
    Object& row = AddWidget(card, "Stars", Centred(kCentre, {0, 40}, {3 * 170.f, 150}));
    for (int i = 0; i < kStarsCount; ++i) {
        const Area cell = Pinned(kLeft, {static_cast<float>(i) * 180, 0}, {150, 150});
        AddIcon(row, cell, Icon::Star, kWell);
        // Unlike on the level buttons, the bright stars are left active here when they go to their
        // controller.
        stars.Stars.push_back(AddIcon(row, cell, Icon::Star, kAccent).Host());
    }
    AddText(card, "Message", Centred(kCentre, {0, -90}, {960, 60}), "The level list keeps your best stars.",
            {.Size = 36, .Tint = kDimText});
    AddConfetti(card);
    AddEndButtons(card, course, "PLAY AGAIN");
    // The pages are reached through the game's fields from here on, this one for a win and
    // LoosePanel for a loss.
    game.WinPanel = win;

    Animator& lose = AddPage(canvas, "LevelFailedPage");
    Object& sorry = AddCard(lose.Host(), {1100, 560}, "TIME IS UP", Icon::Close);
    AddText(sorry, "Message", Inset(56, 190, 56, 170), "Reach the finish before the clock runs out.",
            {.Size = 40, .Tint = kDimText, .Wrap = true});
    AddEndButtons(sorry, course, "TRY AGAIN");
    game.LoosePanel = lose;
}

void AddCourse(Object& world, UIGame& game) {
    // Start and finishes are children of this root, so moving or turning kLevelStart takes the
    // whole course along, with the finishes on its +z axis.
    Object& root = world.CreateChild("Levels", kLevelStart.Position, kLevelStart.Rotation());
    auto& course = root.Add<LevelCourse>();
    TriggerPoint& start = AddLevelZone(root, "LevelStart", {}, palette::kGreen);
    start.m_OnCharacterEnter.Connect(course, &LevelCourse::Begin);
    AddStartRing(start.Host(), palette::kGreen);
    // Levels count from 1 but stages from 0, so level 1 is Stages[0].
    for (int level = 1; level <= kLevelsCount; ++level) {
        const float length = LevelLength(level);
        TriggerPoint& finish =
            AddLevelZone(root, "LevelFinish" + std::to_string(level), {0, 0, length}, palette::kYellow);
        finish.m_OnCharacterEnter.Connect(course, &LevelCourse::Finish);
        // The reference is good only until the next emplace_back, which may move the stages, so it
        // must not be kept beyond this round.
        LevelStage& stage = course.Stages.emplace_back();
        stage.Finish = finish.Host();
        // Limits go in from three stars to one, so they rise: level 2, at 22 m, gets 5.5, 8.8 and
        // 15.4 seconds.
        for (const float pace : kStarPace) stage.StarTimes.push_back(pace * length);
    }
    AddClock(course, game);
    AddEndPages(course, game);
}

// The extra content.

/// One of the download panel's windows: a card with a title, a line of text and a button that closes it.
Object& AddWindow(Object& panel, const std::string& name, const std::string& title, Icon icon,
                  const std::string& message) {
    Object& window = AddWidget(panel, name);
    Object& card = AddCard(window, {1100, 560}, title, icon);
    AddText(card, "Message", Inset(56, 200, 56, 170), message, {.Size = 40, .Tint = kDimText, .Wrap = true});
    // Windows start hidden, and the panel's controller holds a field for each.
    window.SetActive(false);
    return window;
}

Button& AddCloseButton(Object& window, const std::string& text, DownloadBundleViewController& panel) {
    // The card is looked up by name and used at once, so it must exist as "Card" before this call.
    // The back key presses this button too.
    Button& close = AnswerBackKey(
        AddButton(*window.FindChild("Card"), "Close", Pinned(kBottomLeft, {56, 50}, {400, 110}), Icon::Close, text));
    close.Clicked.Connect(panel, &DownloadBundleViewController::ClosePanel);
    return close;
}

DownloadBundleViewController& AddDownloadPanel(LocalBundleDownload& download) {
    Object& page = AddPage(GameCanvas(), "DownloadPage").Host();
    auto& panel = page.Add<DownloadBundleViewController>();
    // The page is both the controller's host and the view it is given.
    panel.panelView = page;

    panel.questionWindow = AddWindow(page, "Question", "EXTRA CONTENT", Icon::Down,
                                     "More of the city is ready to download. Download it now?");
    AddCloseButton(*panel.questionWindow, "NOT NOW", panel);
    // Enter accepts the offer, and the back key answers the other button.
    AnswerEnterKey(AddButton(*panel.questionWindow->FindChild("Card"), "Download",
                             Pinned(kBottomRight, {-56, 50}, {460, 110}), Icon::Down, "DOWNLOAD", kAccent))
        .Clicked.Connect(panel, &DownloadBundleViewController::AcceptDownload);

    // This window gets no close button, unlike the other three.
    panel.progressWindow =
        AddWindow(page, "Progress", "DOWNLOADING", Icon::Down, "Keep the game open until the download ends.");
    Object& card = *panel.progressWindow->FindChild("Card");
    // On a card 1100 wide the bar runs from 80 to 900, and the label beside it from 904 to 1044.
    download.Progress = AddBar(card, "Bar", Pinned(kBottom, {-60, 80}, {820, 48}), kAccent);
    download.ProgressText = AddLabel(card, "Share", Pinned(kBottomRight, {-56, 70}, {140, 68}), "0%", {.Size = 44});

    panel.failWindow = AddWindow(page, "Failed", "DOWNLOAD FAILED", Icon::Close,
                                 "The download stopped before it ended. Try again later.");
    AddCloseButton(*panel.failWindow, "CLOSE", panel);
    panel.sorryWindow = AddWindow(page, "Sorry", "NOTHING TO DOWNLOAD", Icon::Info,
                                  "There is no new content for now. Come back later.");
    AddCloseButton(*panel.sorryWindow, "CLOSE", panel);
    return panel;
}

void AddDownloadStand(Object& world) {
    Object& stand = AddZone(world, "DownloadStand", kDownloadStand.Position, ZoneMesh("DownloadStand", palette::kBlue),
                            palette::kBlue);
    auto& download = stand.Add<LocalBundleDownload>();
    // The link goes both ways: the call fills the download's bar and label, and the panel it
    // returns is stored here.
    download.Panel = AddDownloadPanel(download);
    stand.Add<AssetBundle::DownloadBundleTrigger>().m_OnTriggered.Connect(download, &LocalBundleDownload::Offer);

    Object& notice = AddPanel(Sheet(HudSheet::Displays), "ContentReady", Pinned(kTop, {0, -250}, {700, 96}), kGlass);
    AddIcon(notice, Pinned(kLeft, {24, 0}, {56, 56}), Icon::Check, kMoney);
    AddText(notice, "Message", Inset(90, 0, 20, 0), "The new content is ready.", {.Size = 40});
    // Hidden at first; the download keeps it as Delivered.
    notice.SetActive(false);
    download.Delivered = notice;
}

}  // namespace

float LevelLength(int level) {
    // Levels count from 1: the first is 14 m long, the second 22 m, the third 30 m. Both the
    // finish's place and the star times come from this.
    return kFirstLength + kLengthStep * static_cast<float>(level - 1);
}

void AddLevelSelect(Object& canvas, UIMenu& menu) {
    // The menu needs its panel manager by now, and that needs its FirstOpen page, which is read
    // below.
    MenuPanelManager& panels = *menu.PanelManager;
    Animator& page = AddPage(canvas, "LevelsPage");
    Object& card = AddCard(page.Host(), kLevelsCard, "LEVELS", Icon::Star);
    AddText(card, "Message", Pinned(kBottom, {0, 40}, {kLevelsCard.x - 112, 60}),
            "Run from the green post to the yellow one: the faster, the more stars.", {.Size = 34, .Tint = kDimText});

    Object& row = AddWidget(card, "Row", Centred(kCentre, {0, -10}, {kLevelsCard.x, kLevelButton.y}));
    // Three buttons with their gaps take 1020 of the row's 1240; a fourth would need 1380.
    row.Add<RowLayout>().Spacing = 60;
    auto& list = row.Add<LevelSelectManager>();
    list.MenuPanelManager = panels;
    list.LoadingPanel = menu.LoadingPanel;
    // The pattern hangs on the page and not in the row, so the layout keeps no place for it.
    list.LevelButtonPrefab = LevelButtonTemplate(page.Host());
    list.LevelsCount = kLevelsCount;

    Object& main = panels.FirstOpen->Host();
    Button& opener = AddButton(main, "Levels", Pinned(kLeft, {130 + 540, 90}, {340, 128}), Icon::Star, "LEVELS");
    // The page to open is bound to the signal here. The back button does the same with FirstOpen,
    // as it stands at this moment.
    opener.Clicked.Connect(panels, &MenuPanelManager::OpenPanel, page);
    AddBackButton(page.Host()).Clicked.Connect(panels, &MenuPanelManager::OpenPanel, panels.FirstOpen);
    // The MenuPreSetter must already sit on the menu's host, since its field is set at once.
    menu.Host().Get<MenuPreSetter>().LevelsPanel = page;
}

void AddLevels(Object& world) {
    // The game UI has to be in a scene before this runs, because the result is dereferenced
    // straight away and the course then fills its timer and end panels.
    UIGame& game = *FindInScenes<UIGame>();
    AddCourse(world, game);
    AddDownloadStand(world);
}

}  // namespace sample
