/*
 * Builds the metro: two stations in the city, and the screens and button that the hero travels
 * with. Each station is planned in a frame of its own, with the origin on the pavement and +z
 * toward the street, and WorldOf turns such points into world positions. AddMetro makes the
 * MetroManager first, since the panel and the button both connect to it, then the stations with
 * their map marks. The canvas, the mini-map, the character's controls and the player's managers
 * are looked up on the way, so they must exist before.
 */
#include "sample/places/metro.h"

#include "engine/physics/colliders.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/camera_input/controls/control_names.h"
#include "game/camera_input/controls/controls_type.h"
#include "game/core/shell/menu_panel_manager.h"
#include "game/marks/map/mini_map.h"
#include "game/player/death/player_die_manager.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/ui/menus/n_ui_game.h"
#include "game/ui/metro/metro_mark_for_mini_map.h"
#include "game/ui/metro/metro_panel.h"
#include "game/ui/ui_game.h"
#include "game/world/cutscenes/animate_panel.h"
#include "game/world/cutscenes/custscen_camera_control.h"
#include "game/world/cutscenes/cutscene_panel.h"
#include "game/world/cutscenes/cutscene_player_move_to_point.h"
#include "game/world/metro/metro.h"
#include "game/world/metro/metro_manager.h"
#include "sample/city/parts/site.h"
#include "sample/controls/control_panels.h"
#include "sample/controls/keys.h"
#include "sample/kit/cutscenes.h"
#include "sample/kit/layers.h"
#include "sample/kit/palette.h"
#include "sample/sounds/world_sounds.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/icons.h"
#include "sample/ui/map.h"
#include "sample/ui/map_marks.h"
#include "sample/ui/pages.h"
#include "sample/ui/widgets.h"

namespace sample {
namespace {

using namespace palette;

/// Only characters meet it, so that the hero's wide sensor does not reach the stairs' foot from the deck above.
constexpr int kStairsFootLayer = layers::kAmbientSound;

constexpr float kStationMarkMetres = 40;  ///< across, on the map
/// Metres above the map's other icons, so that the pin which the same tap sets does not hide the chosen station.
constexpr float kStationMarkLift = 5;
// The pit is not dug into the ground: the deck is raised by this much, and the pit's floor is
// level with the pavement.
constexpr float kDeckHeight = 2.5f;
constexpr float kHeading = 270;  ///< the front steps face west, toward the street
constexpr float kPitHalfWidth = 1.5f;
constexpr float kBackWall = -4.5f;  ///< the pit's far end, in the station's own frame
constexpr float kPitFront = 1.5f;   ///< where the stairs go down
constexpr float kStairsFoot = -2;
// The station object sits here and not on the pavement, so offsets given in the plan's frame need
// this subtracted before they serve as local positions.
constexpr Vec3 kStationOrigin{0, kDeckHeight, -1};  ///< the deck above the pit
// The trigger at the foot begins at z = -3.2, so a hero put here stands 0.6 m clear of it.
constexpr Vec3 kEnterPoint{0, 0, -2.6f};            ///< at the stairs' foot, clear of the trigger beyond
// Within the trigger's span of z from -4.4 to -3.2, and 0.4 m short of the back wall.
constexpr Vec3 kTunnel{0, 0, -4.1f};
constexpr Vec3 kDeckFront{0, kDeckHeight, 2.4f};
constexpr Vec3 kPitCentre{0, kDeckHeight / 2, (kPitFront + kBackWall) / 2};
constexpr float kDraughtReach = 12;  ///< metres
constexpr float kDraughtLoudness = 0.6f;

struct StationPlan {
    const char* Name;
    Vec3 Origin;  ///< at the pavement, in front of the pit
};
constexpr StationPlan kStations[] = {{"AirfieldSouth", {345, places::kPavement, -30}},
                                     {"AirfieldNorth", {345, places::kPavement, 330}}};

// The one source of the heading for positions and for rotations, so that the two cannot drift
// apart.
Quat Facing() {
    return Quat::Euler(0, kHeading, 0);
}

Vec3 WorldOf(const StationPlan& plan, Vec3 local) {
    return plan.Origin + Facing() * local;
}

void BuildEntrance(Object& parent, const StationPlan& plan) {
    Site site(parent, std::string(plan.Name) + "Entrance", plan.Origin);
    site.At({}, kHeading, [&] {
        constexpr float kSide = 4, kBack = -5, kFront = 3;
        for (const float side : {-1.0f, 1.0f}) {
            // Half of 1.5 + 4 puts each side block's centre at 2.75; being 2.5 wide, it fills from
            // the pit's edge to the outer edge.
            const float centre = side * (kPitHalfWidth + kSide) / 2;
            site.Block(kConcrete, {centre, 0, (kBack + kFront) / 2},
                       {kSide - kPitHalfWidth, kDeckHeight, kFront - kBack});
        }
        // This block and the next close the pit behind and in front. Together with the two sides
        // they leave a hole from z = -4.5 to 1.5.
        site.Block(kConcrete, {0, 0, (kBack + kBackWall) / 2}, {2 * kPitHalfWidth, kDeckHeight, kBackWall - kBack});
        site.Block(kConcrete, {0, 0, (kPitFront + kFront) / 2}, {2 * kPitHalfWidth, kDeckHeight, kFront - kPitFront});
        // Two ramps make the way walkable: up from z = 7 to the deck's edge at 3, then down from
        // 1.5 to the foot at -2. The wedge and the steps below are drawn to match them.
        site.Slope({0, 0, kFront + 4}, {0, kDeckHeight, kFront}, 2 * kPitHalfWidth, 0.4f);
        site.Slope({0, kDeckHeight, kPitFront}, {0, 0, kStairsFoot}, 2 * kPitHalfWidth, 0.4f);
        // The front steps rise away from the street, toward -z.
        site.Shell.Push({0, 0, kFront + 2}, Quat::Euler(0, 180, 0))
            .Paint(kConcrete)
            .Wedge({0, kDeckHeight / 2, 0}, {2 * kPitHalfWidth, kDeckHeight, 4})
            .Pop();
        site.Shell.Paint(kGunmetal).Box({0, kDeckHeight / 2, kBackWall + 0.02f}, {2, 2, 0.04f});
        for (int step = 0; step < 8; ++step) {
            // Eight steps share a run of 3.5 m. The first is centred at z = 1.28 and 2.19 up, the
            // last at -1.78 and level with the floor. A tread of 0.44 is just over the spacing of
            // 0.4375, so no gap shows between them.
            const float along = kPitFront - (kPitFront - kStairsFoot) * (step + 0.5f) / 8;
            site.Shell.Paint(step % 2 == 0 ? kLightGrey : kGrey)
                .Box({0, kDeckHeight * (1 - (step + 1) / 8.0f), along}, {2 * kPitHalfWidth, 0.12f, 0.44f});
        }
        site.Shell.Paint(kBlue).Box({0, kDeckHeight + 1.6f, kFront - 0.3f}, {2.4f, 0.6f, 0.1f});
    });
    site.Finish();
}

// Passes false as the last argument where AddWalk and AddFade pass true. Each frame pairs one
// camera with one walk or fade, so it has exactly one action with the flag set.
CustscenCameraControl& AddCamera(Object& sequence, const StationPlan& plan, Vec3 spot) {
    auto& camera = AddCutsceneAction<CustscenCameraControl>(sequence, "Camera", false);
    camera.CameraMode = CutsceneCameraTemplate();
    camera.CameraPosition = sequence.CreateChild("CameraSpot");
    // Set as a world position, because the sequence inherits the station's turn and raised origin
    // while `spot` is given from the pavement. The walk's markers below do the same.
    camera.CameraPosition->SetPosition(WorldOf(plan, spot));
    return camera;
}

CutscenePlayerMoveToPoint& AddWalk(Object& sequence, const StationPlan& plan, Vec3 from, Vec3 to) {
    auto& walk = AddCutsceneAction<CutscenePlayerMoveToPoint>(sequence, "Walk", true);
    walk.StartPosition = sequence.CreateChild("WalkFrom");
    walk.StartPosition->SetPosition(WorldOf(plan, from));
    walk.EndPosition = sequence.CreateChild("WalkTo");
    walk.EndPosition->SetPosition(WorldOf(plan, to));
    walk.MoveSpeed = 0.5f;
    return walk;
}

// The colours are given as from and to, so one helper darkens the view on the way in and clears it
// on the way out.
AnimatePanel& AddFade(Object& sequence, Color from, Color to, float seconds) {
    auto& fade = AddCutsceneAction<AnimatePanel>(sequence, "Fade", true);
    fade.StartColor = from;
    fade.EndColor = to;
    fade.TimeOut = seconds;
    fade.Speed = 3;
    return fade;
}

// Sets EndMainAction on every frame, with `seconds` as the frame's time. Callers allow more time
// than the action needs: the fade of 1.2 s sits in a frame of 4.
CutsceneManager::Frame Frame(std::string name, std::vector<Ref<Cutscene>> actions, float seconds) {
    return {.Name = std::move(name), .Scenes = std::move(actions), .Time = seconds, .EndMainAction = true};
}

/// Down to the tunnel with the camera looking into the pit, then dark.
CutsceneManager& AddEnterSequence(Object& station, const StationPlan& plan) {
    Object& sequence = station.CreateChild("EnterSequence");
    auto& manager = sequence.Add<CutsceneManager>();
    const Vec3 overPit{0, 6, 4};
    // Both frames have a camera at the same spot, so the view holds still while the walk gives way
    // to the fade. The sequence ends in black, which is where the exit sequence starts.
    manager.Scenes = {
        Frame("Down", {AddCamera(sequence, plan, overPit), AddWalk(sequence, plan, kEnterPoint, kTunnel)}, 6),
        Frame("Dark", {AddCamera(sequence, plan, overPit), AddFade(sequence, Color::Clear(), Color::Black(), 1.2f)}, 4),
    };
    return manager;
}

/// Out of the dark at the stairs' foot, and up onto the deck.
CutsceneManager& AddExitSequence(Object& station, const StationPlan& plan) {
    Object& sequence = station.CreateChild("ExitSequence");
    auto& manager = sequence.Add<CutsceneManager>();
    const Vec3 besideDeck{4, 6, 6};
    manager.Scenes = {
        Frame("Light", {AddCamera(sequence, plan, besideDeck), AddFade(sequence, Color::Black(), Color::Clear(), 1)},
              4),
        Frame("Up", {AddCamera(sequence, plan, besideDeck), AddWalk(sequence, plan, kEnterPoint, kDeckFront)}, 8),
    };
    return manager;
}

Metro& AddStation(Object& parent, const StationPlan& plan) {
    BuildEntrance(parent, plan);
    Object& station = parent.CreateChild(plan.Name, WorldOf(plan, kStationOrigin), Facing());
    station.SetLayer(kStairsFootLayer);
    auto& foot = station.Add<BoxCollider>();
    foot.SetTrigger(true);
    // In the plan's frame the box spans z from -4.4 to -3.2 and reaches from the floor to 1.8 m.
    // Subtracting the origin turns the centre into a local one, {0, -1.6, -2.8}.
    foot.SetCenter(Vec3{0, 0.9f, -3.8f} - kStationOrigin);
    foot.SetSize({2 * kPitHalfWidth, 1.8f, 1.2f});

    // A separate child, since the layer belongs to the object and the station's own is taken by
    // the stairs' foot.
    Object& area = station.CreateChild("Area", {0, -1, 0});
    area.SetLayer(layers::kIgnoreRays);
    auto& reach = area.Add<BoxCollider>();
    reach.SetTrigger(true);
    // Around a centre 1 m below the deck, this covers the whole 8 by 8 block, from the pavement to
    // half a metre above the deck.
    reach.SetSize({8, 3, 8});

    // A draught blows up from the tunnel, heard by whoever goes down the stairs.
    Object& pit = station.CreateChild("Pit", kPitCentre - kStationOrigin);
    AddAmbientBox(pit, Sound::WindLoop, {2 * kPitHalfWidth, kDeckHeight, kPitFront - kBackWall}, kDraughtReach,
                  kDraughtLoudness);

    auto& metro = station.Add<Metro>();
    metro.EnterPoint = station.CreateChild("EnterPoint");
    // The pose is in world terms for the same reason as the cutscenes' markers. The hero arrives
    // facing the street, toward the stairs.
    metro.EnterPoint->SetPose(WorldOf(plan, kEnterPoint), Facing());
    metro.MainEnterCutsceneManager = AddEnterSequence(station, plan);
    metro.MainExitCutsceneManager = AddExitSequence(station, plan);
    return metro;
}

MenuPanelManager& HudPanels() {
    // Goes through the player's die manager to get at the menus. The result is used unchecked, so
    // that manager must be in a scene with its links set.
    return *FindInScenes<PlayerDieManager>()->Links.MenuManager;
}

/// The panel's manager stays on the canvas, so that it is there before the panel is first shown.
void AddCutscenePanel(Object& canvas) {
    Image& image = ui::AddImage(canvas, "CutscenePanel", ui::Filling(), nullptr, Color::Clear());
    image.Host().SetActive(false);
    auto& panel = canvas.Add<CutscenePanel>();
    panel.CutsceneAnimator = image.Host().Add<Animator>();
    panel.MenuManager = HudPanels();
    // Copies the panel that the menus open first, as it is at this moment, so that has to be set
    // earlier.
    panel.mainAnimator = panel.MenuManager->FirstOpen;

    // A scene that plays may still be paused, and left.
    const Ref<UIGame> game = FindInScenes<UIGame>();
    const Ref<N_UIGame> menu = FindInScenes<N_UIGame>();
    Button& pause = ui::MakeButton(
        ui::AddHudDisc(image.Host(), "Pause", ui::Pinned(ui::kTopRight, {-36, -26}, {100, 100}), Icon::Pause));
    // The button gets two handlers, this one to pause the game and the next to switch to the main
    // menu page. The back key works through the same button.
    ui::AnswerBackKey(pause).Clicked.Connect(*game, &UIGame::Pause);
    pause.Clicked.Connect(*menu, &N_UIGame::OnClickSwitchUI, StateUI::Main);
}

void AddStationMark(Metro& metro) {
    auto& mark = metro.Host().CreateChild("MapMark").Add<MetroMarkForMiniMap>();
    mark.MainMetro = metro;
    // The scale and layer are set after this call, so that the values given here stand whatever
    // the style brings.
    ui::StyleMark(mark, ui::MapPlace::Metro);
    mark.IconScale = kStationMarkMetres;
    mark.SortLayer = kStationMarkLift;
    // Mark and station now refer to each other: the mark through MainMetro, the station through
    // the IMetroMark interface.
    metro.MetroMark = Ref<IMetroMark>(&mark);
}

void AddMetroPanel(MetroManager& manager) {
    Animator& page = ui::AddPage(ui::GameCanvas(), "MetroPanel");
    // The one mini-map is shown on this page too, and the manager gets the same object through its
    // IMetroMap interface.
    const Ref<MiniMap> map = MiniMap::Instance();
    ui::AddMapView(page.Host(), *map);
    manager.Map = Ref<IMetroMap>(map.Get());
    ui::AddText(page.Host(), "Title", ui::Pinned(ui::kRight, {-60, 200}, {600, 80}), "METRO",
                {.Size = 54, .Alignment = ui::kLeft});
    ui::AddText(page.Host(), "Hint", ui::Pinned(ui::kRight, {-60, 60}, {600, 160}),
                "Tap a station, and tap it again to go", {.Size = 32, .Tint = ui::kDimText, .Alignment = ui::kLeft});
    ui::AnswerBackKey(
        ui::AddButton(page.Host(), "Close", ui::Pinned(ui::kRight, {-60, -120}, {400, 110}), Icon::Close, "LEAVE"))
        .Clicked.Connect(manager, &MetroManager::ExitMetro);

    auto& panel = page.Host().Add<MetroPanel>();
    const ui::PointButton setPoint =
        ui::AddSetPointButton(page.Host(), ui::Pinned(ui::kRight, {-60, -280}, {620, 120}));
    // The panel keeps the caption, so that it can change the button's text.
    panel.currentStateCheckingMapTxt = setPoint.caption;
    setPoint.button.Clicked.Connect(panel, &MetroPanel::OnClickSetAPoint);
    panel.MetroPaneleAnimator = page;
    panel.MenuManager = HudPanels();
    panel.MetroMapMarkDefaultScale = kStationMarkMetres;
    // Half as large again as the ordinary marks, 60 m across against 40.
    panel.MetroMapMarkScale = kStationMarkMetres * 1.5f;
    panel.AnimationSettings.Scale = 1.4f;
    panel.AnimationSettings.StartColor = kGreen;
    panel.AnimationSettings.EndColor = Color::White();
    panel.AnimationSettings.timePerFrame = 1;
    manager.MetroPanel = Ref<IMetroPanel>(&panel);
}

void AddGetInButton(MetroManager& manager) {
    Object& panel = *ControlPanelOf(ControlsType::Character).FindChild(control_names::kOnGroundControls);
    Object& disc =
        ui::AddHudDisc(panel, "GetInMetroButton", ui::Centred(ui::kBottomRight, {-300, 590}, {140, 140}), Icon::Pin);
    BindKey(Key::M, disc, "M");
    // Hidden at the start. The player's interactions manager is given the button below, and
    // clicking it calls the metro's manager.
    disc.SetActive(false);
    Button& button = ui::MakeButton(disc);
    button.Clicked.Connect(manager, &MetroManager::GetInMetro);
    FindInScenes<PlayerInteractionsManager>()->GetInMetroButton = button;
}

}  // namespace

void AddMetro(Object& world) {
    Object& metro = world.CreateChild("Metro");
    auto& manager = metro.Add<MetroManager>();
    // Each station is finished before its mark is added, because the mark hangs on the Metro that
    // AddStation returns.
    for (const StationPlan& plan : kStations) AddStationMark(AddStation(metro, plan));
    AddCutscenePanel(ui::GameCanvas());
    AddMetroPanel(manager);
    AddGetInButton(manager);
}

}  // namespace sample
