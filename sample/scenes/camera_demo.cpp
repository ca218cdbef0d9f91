#include "sample/scenes/camera_demo.h"

#include "engine/content/text_asset.h"
#include "engine/navigation/nav_bake.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/scene_bake.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/toggle.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/config/config_table.h"
#include "game/camera_input/config/configs.h"
#include "game/camera_input/input/custom_input.h"
#include "game/camera_input/input/demo_presets.h"
#include "game/camera_input/input/input_manager.h"
#include "game/camera_input/modes/debug_camera_mode.h"
#include "game/camera_input/modes/empty_camera_mode.h"
#include "game/camera_input/modes/fps_camera_mode.h"
#include "game/camera_input/modes/look_at_camera_mode.h"
#include "game/camera_input/modes/orbit_camera_mode.h"
#include "game/camera_input/modes/rpg_camera_mode.h"
#include "game/camera_input/modes/rts_camera_mode.h"
#include "game/camera_input/modes/shop_camera_mode.h"
#include "game/camera_input/modes/third_person_camera_mode.h"
#include "game/camera_input/touch/mobile_controls.h"
#include "game/camera_input/widgets/control_buttons.h"
#include "game/core/pools/pool_manager.h"
#include "game/core/tools/cursor_locking.h"
#include "game/player/player.h"
#include "game/tools/cheats/camera_tuning_window.h"
#include "game/tools/demo/ai_controller.h"
#include "game/tools/demo/demo_menus.h"
#include "game/tools/demo/help_screen.h"
#include "game/tools/demo/rts_projector.h"
#include "game/tools/demo/spawn_despawn.h"
#include "game/tools/demo/test_custom_input.h"
#include "game/tools/demo/touch_layer_switch.h"
#include "game/tools/demo/zombie_hud.h"
#include "game/tools/demo/zombie_spawner.h"
#include "game/ui/hud/camera_switch.h"
#include "sample/app_services.h"
#include "sample/arsenal/arsenal.h"
#include "sample/camera/game_camera.h"
#include "sample/camera/touch_layer.h"
#include "sample/characters/skeleton.h"
#include "sample/city/city.h"
#include "sample/city/daylight.h"
#include "sample/city/parts/site.h"
#include "sample/city/places.h"
#include "sample/controls/control_kit.h"
#include "sample/controls/control_panels.h"
#include "sample/hero/hero.h"
#include "sample/hero/player_managers.h"
#include "sample/kit/layers.h"
#include "sample/kit/materials.h"
#include "sample/kit/models.h"
#include "sample/kit/palette.h"
#include "sample/people/factions.h"
#include "sample/pick_ups/pick_ups.h"
#include "sample/scenes/camera_demo_enemies.h"
#include "sample/sounds/world_sounds.h"
#include "sample/ui/achievements_page.h"
#include "sample/ui/hud.h"
#include "sample/ui/widgets.h"
#include "sample/vehicles/driving.h"

namespace sample {
namespace {

using namespace ui;

constexpr Vec3 kYardSize{60, 0, 60};  ///< metres, round the hero's start
constexpr Vec3 kZombieStart{6, 0, 14};
constexpr Vec3 kWormStart{-6, 0, 14};
constexpr Vec3 kSpawnPoint{0, 0, 24};
constexpr Vec3 kSpawnTestPoint{-10, 0, 20};  ///< where the spawn test's first character appears
constexpr float kFistReach = 1.2f;           ///< metres
constexpr Vec3 kTopView{0, 40, -10};         ///< above the yard, from behind the start
constexpr float kCrouchedEyeHeight = 1.15f;  ///< metres above the feet

// The menus, down the left of the screen under the player's bars and above the stick, and their lists to the right
// of them.
constexpr float kMenusTop = 186;
constexpr Vec2 kMenuSize{300, 100};
constexpr float kMenuPitch = 106;
constexpr float kMenuToggle = 52;
constexpr Vec2 kPlayerButton{280, 40};
constexpr float kPlayerPitch = 44;
constexpr Vec2 kSpawnButton{136, 40};  ///< two side by side in a player row
constexpr Vec2 kListButton{260, 56};
constexpr float kListPitch = 62;
constexpr float kListLeft = 340;
// The help, between the crosshair and the weapon panel, under the wallet; the kill counter between the player's bars
// and the wanted stars.
constexpr Vec2 kHelpCorner{-290, -116};
constexpr Vec2 kKillCounterCorner{540, -26};

Vec3 YardPoint(Vec3 offset) {
    return places::kStart.Position + offset;
}

void AddYard() {
    Object& yard = Object::Create("Yard");
    Site site(yard, "CameraDemoYard", places::kStart.Position);
    site.Block(palette::kGrass, {0, -1, 0}, {kYardSize.x, 1, kYardSize.z}, layers::kTerrain);
    // Crates to walk round, so that the paths bend and the camera has something to dodge.
    for (const Vec3 crate : {Vec3{-8, 0, 6}, Vec3{9, 0, 4}, Vec3{0, 0, 18}, Vec3{-14, 0, -8}, Vec3{14, 0, -10}}) {
        site.Block(palette::kBrown, crate, {2, 2, 2});
    }
    site.Finish();
    AddDaylight(yard);

    const NavGeometry ground = GatherNavGeometry(yard.OwningScene(), layers::kScenery);
    yard.CreateChild("Navigation").Add<NavSurface>().Mesh =
        SharedAsset<NavMesh>("Navigation/CameraDemo", [&](NavMesh& mesh) { mesh.Baked = BakeNavTiles(ground); });
}

template <class Mode, class Tuning>
Mode& AddMode(Object& root, std::string name) {
    Object& object = root.CreateChild(std::move(name));
    object.Add<Tuning>();
    return object.Add<Mode>();
}

/// The modes and input presets that only this demo uses, beside the game's own.
void AddDemoCameras(CameraManager& manager) {
    Object& root = *manager.Host().Parent();
    // The overhead camera keeps to a map, which here is the yard.
    AddMode<RTSCameraMode, camera::RTSConfig>(root, "RTS").Host().Get<camera::RTSConfig>().ResourceAsset =
        SharedAsset<JsonTextAsset>("Config/CameraDemo/RTSConfig", [](JsonTextAsset& file) {
            const Vec3 centre = places::kStart.Position;
            const camera::ConfigTable table{{{"Default", {{"MapCenter", Vec2{centre.x, centre.z}}}}}};
            file.Text = table.ToJson();
        });
    AddMode<RPGCameraMode, camera::RPGConfig>(root, "RPG");
    AddMode<OrbitCameraMode, camera::OrbitConfig>(root, "Orbit");
    AddMode<LookAtCameraMode, camera::LookAtConfig>(root, "LookAt");
    // The first-person camera looks from the hero's eyes, and the hero's position is at its feet.
    AddMode<FPSCameraMode, camera::FPSConfig>(root, "FPS").Host().Get<camera::FPSConfig>().ResourceAsset =
        SharedAsset<JsonTextAsset>("Config/CameraDemo/FPSConfig", [](JsonTextAsset& file) {
            const camera::ConfigTable table{{{"Default", {{"TargetOffset", Vec3{0, kRestingEyeHeight, 0}}}},
                                             {"Crouch", {{"TargetOffset", Vec3{0, kCrouchedEyeHeight, 0}}}}}};
            file.Text = table.ToJson();
        });
    AddMode<DebugCameraMode, camera::DebugConfig>(root, "Debug");
    AddMode<EmptyCameraMode, camera::EmptyConfig>(root, "Empty");
    AddMode<ThirdPersonCameraModeBIG, camera::ThirdPersonConfigBIG>(root, "ThirdPersonBig");
    // The shop's camera has no tuning of its own: it glides to a point beside its target.
    root.CreateChild("Shop").Add<ShopCameraMode>();

    Object& input = *root.FindChild("CameraInput");
    input.Add<RTSInput>();
    input.Add<RPGInput>();
    input.Add<OrbitInput>();
    input.Add<FPSInput>();
    input.Add<TestCustomInput>().CustomPreset = input.Add<CustomInput>();
    // The help speaks of keys and the mouse, so the presets read those even on a touch device.
    input.Get<InputManager>().StartOnTouchLayer = false;
}

RTSProjector& AddMarker() {
    Object& marker = Object::Create("GroundMarker");
    auto& projector = marker.Add<RTSProjector>();
    projector.Projector = AddModel(marker.CreateChild("Light"),
                                   SharedMesh("Demo/Marker",
                                              [](MeshBuilder& mesh) {
                                                  mesh.Paint(Color::White()).Disc({0, 0.05f, 0}, 1, 24, 0.7f);
                                              }),
                                   materials::Glow());
    projector.AnimTimeout = 0.6f;
    projector.Disable();
    return projector;
}

ZombieSpawner& AddEnemies() {
    Object& enemies = Object::Create("Enemies");
    ZombieTemplate().Clone(YardPoint(kZombieStart), Quat::Euler(0, 180, 0), enemies);
    WormTemplate().Clone(YardPoint(kWormStart), Quat::Euler(0, 180, 0), enemies);
    auto& spawner = enemies.CreateChild("Spawner", YardPoint(kSpawnPoint), Quat::Euler(0, 180, 0)).Add<ZombieSpawner>();
    spawner.ZombiePrefab = ZombieTemplate();
    spawner.WormPrefab = WormTemplate();
    return spawner;
}

Object& AddMenuPanel(Object& canvas, std::string name, int index, const std::string& title) {
    Object& panel =
        AddPanel(canvas, std::move(name), Pinned(kTopLeft, {20, -kMenusTop - index * kMenuPitch}, kMenuSize));
    AddText(panel, "Title", Pinned(kTop, {0, -6}, {280, 34}), title, {.Size = 28, .Tint = kAccent});
    return panel;
}

/// A toggle with its name beside it, which opens a list of buttons to the right of the menus.
Object& AddListToggle(Object& panel, Object& canvas, const std::string& name, const std::string& title, float left,
                      float listLeft) {
    Toggle& toggle = AddToggle(panel, name, Pinned(kBottomLeft, {left, 8}, {kMenuToggle, kMenuToggle}), Icon::Grid);
    AddText(toggle.Host(), "Name", Pinned(kLeft, {kMenuToggle + 4, 0}, {84, 40}), title,
            {.Size = 24, .Alignment = kLeft});
    Object& list =
        AddWidget(canvas, panel.Name() + name, Pinned(kTopLeft, {listLeft, -kMenusTop}, {kListButton.x, 600}));
    list.SetActive(false);
    toggle.Changed.Connect(list, &Object::SetActive);
    return list;
}

Button& AddListButton(Object& list, int index, const std::string& name) {
    return AddButton(list, name, Pinned(kTop, {0, -index * kListPitch}, kListButton), std::nullopt, name);
}

DemoMenu& AddMenu(DemoMenu& menu, Object& canvas, Object& hero) {
    Object& panel = menu.Host();
    menu.Target = hero;
    Object& modes = AddListToggle(panel, canvas, "Modes", "Modes", 16, kListLeft);
    Object& effects = AddListToggle(panel, canvas, "Effects", "Effects", 156, kListLeft + kListButton.x + 20);
    int index = 0;
    for (const std::string_view name : menu.ModeNames()) {
        AddListButton(modes, index++, std::string(name))
            .Clicked.Connect(menu, &DemoMenu::SetCameraMode, std::string(name));
    }
    index = 0;
    for (const std::string_view name : DemoMenu::EffectNames()) {
        AddListButton(effects, index++, std::string(name))
            .Clicked.Connect(menu, &DemoMenu::PlayEffect, std::string(name));
    }
    return menu;
}

/// The spawn test, on a zombie of its own that comes and goes while the camera follows it.
SpawnDespawn& AddSpawnTest() {
    Object& test = Object::Create("SpawnTest");
    test.SetPose(YardPoint(kSpawnTestPoint), Quat::Euler(0, 180, 0));
    auto& spawner = test.Add<SpawnDespawn>();
    spawner.CharacterPrefab = ZombieTemplate();
    return spawner;
}

void AddMenus(Object& canvas, Object& hero, ZombieSpawner& spawner) {
    AddMenu(AddMenuPanel(canvas, "DemoMain", 0, "Camera demo").Add<DemoMain>(), canvas, hero);
    AddMenu(AddMenuPanel(canvas, "DummyDemo", 1, "All cameras").Add<DummyDemo>(), canvas, hero);
    Object& third = AddMenuPanel(canvas, "MultiplayerDemo", 2, "Players");
    auto& multiplayer = third.Add<MultiplayerDemo>();
    multiplayer.Players = {hero.Get<Player>()};
    AddMenu(multiplayer, canvas, hero);

    // Nobody, each player, the spawn test and the horde.
    const int rows = static_cast<int>(std::ssize(multiplayer.Players)) + 3;
    const auto row = [](int index) { return Pinned(kTop, {0, -8 - index * kPlayerPitch}, kPlayerButton); };
    Object& players =
        AddPanel(canvas, "Players",
                 Pinned(kTopLeft, {20, -kMenusTop - 3 * kMenuPitch}, {kMenuSize.x, rows * kPlayerPitch + 10}));
    AddButton(players, "SelectNone", row(0), std::nullopt, MultiplayerDemo::SelectLabel(-1))
        .Clicked.Connect(multiplayer, &MultiplayerDemo::SelectPlayer, -1);
    for (int player = 0; player < std::ssize(multiplayer.Players); ++player) {
        AddButton(players, "SelectPlayer" + std::to_string(player), row(player + 1), std::nullopt,
                  MultiplayerDemo::SelectLabel(player))
            .Clicked.Connect(multiplayer, &MultiplayerDemo::SelectPlayer, player);
    }
    SpawnDespawn& spawnTest = AddSpawnTest();
    const float spawnTop = -8 - (rows - 2) * kPlayerPitch;
    const float spawnSide = (kPlayerButton.x - kSpawnButton.x) / 2;
    AddButton(players, "Spawn", Pinned(kTop, {-spawnSide, spawnTop}, kSpawnButton), std::nullopt, "Spawn")
        .Clicked.Connect(spawnTest, &SpawnDespawn::Spawn);
    AddButton(players, "Despawn", Pinned(kTop, {spawnSide, spawnTop}, kSpawnButton), std::nullopt, "Despawn")
        .Clicked.Connect(spawnTest, &SpawnDespawn::Despawn);
    AddButton(players, "Horde", row(rows - 1), Icon::Blast, "HORDE")
        .Clicked.Connect(spawner, &ZombieSpawner::SpawnHellOnce);
}

void AddHelp(Object& canvas, CameraTuningWindow& tuning) {
    Object& holder = AddWidget(canvas, "Help", Pinned(kTopRight, kHelpCorner, {660, 560}));
    auto& help = holder.Add<HelpScreen>();
    Toggle& helpToggle = AddToggle(holder, "HelpToggle", Pinned(kTopLeft, {0, 0}, {56, 56}), Icon::Info);
    AddText(helpToggle.Host(), "Name", Pinned(kLeft, {64, 0}, {200, 40}), std::string(HelpScreen::kHelpTitle),
            {.Size = 26, .Alignment = kLeft});
    Toggle& liveToggle = AddToggle(holder, "LiveToggle", Pinned(kTopLeft, {260, 0}, {56, 56}), Icon::Settings);
    AddText(liveToggle.Host(), "Name", Pinned(kLeft, {64, 0}, {330, 40}), std::string(HelpScreen::kLiveTitle),
            {.Size = 26, .Alignment = kLeft});
    helpToggle.SetOn(true);
    helpToggle.Changed.Connect(help, &HelpScreen::ShowHelp);
    liveToggle.Changed.Connect(help, &HelpScreen::ShowLiveGUI);

    Object& box = AddPanel(holder, "Box", Pinned(kTopRight, {0, -66}, HelpScreen::kBox));
    help.Box = box.Get<Widget>();
    help.Text = AddLabel(box, "Text", Inset(16, 12, 16, 12), "", {.Size = 22, .Alignment = kTopLeft, .Wrap = true});
    help.HelpToggle = helpToggle;
    help.LiveToggle = liveToggle;
    help.LiveConfiguration = tuning;
}

void AddKillCounter(Object& canvas) {
    Object& holder = AddWidget(canvas, "ZombieHUD", Pinned(kTopLeft, kKillCounterCorner, {250, 150}));
    auto& counter = holder.Add<ZombieHUD>();
    counter.HUD = AddImage(holder, "Picture", Filling(), SpriteOf(Plate::Rounded), kPanel);
    AddIcon(holder, Pinned(kTopLeft, {16, -12}, {56, 56}), Icon::Blast, kAccent);
    AddText(holder, "Worms", Pinned(kTopLeft, {80, -16}, {110, 48}), "Worms", {.Size = 26, .Alignment = kLeft});
    AddText(holder, "Zombies", Pinned(kTopLeft, {80, -84}, {110, 48}), "Zombies", {.Size = 26, .Alignment = kLeft});
    counter.text =
        AddLabel(holder, "Counts", Pinned(kTopRight, {-16, -16}, {60, 120}), "", {.Size = 26, .Alignment = kTopRight});
}

/// Switches between the camera that follows the hero and one that looks down on the whole yard, by its button or by
/// the camera disc beside it, which presses the switch through its input button.
void AddCameraSwitch(Object& canvas) {
    Object& views = Object::Create("Views");
    Object& follow = views.CreateChild("Follow");
    Object& top = views.CreateChild("TopView", YardPoint(kTopView), Quat::Euler(60, 0, 0));
    auto& camera = top.Add<Camera>();
    camera.Order = 1;  // over the game camera
    top.SetActive(false);

    Button& button = AddButton(canvas, "NextCamera", Pinned(kBottom, {0, 20}, {300, 64}), std::nullopt, "");
    auto& switcher = button.Host().Add<CameraSwitch>();
    switcher.objects = {follow, top};
    switcher.text = AddLabel(button.Host(), "View", Filling(), "", {.Size = 26});
    button.Clicked.Connect(switcher, &CameraSwitch::NextCamera);

    AddHoldButton(canvas, "SwitchKey", "NextCamera", Pinned(kBottom, {200, 20}, {64, 64}), Icon::Camera);
    button.Host().Add<InputButton>().InputButtonName = "NextCamera";
}

/// Hands the demo presets to the touch layer while its toggle, left of the view switch, is on.
void AddTouchToggle(Object& canvas, CameraManager& camera) {
    Toggle& toggle = AddToggle(canvas, "TouchToggle", Pinned(kBottom, {-200, 20}, {64, 64}), Icon::Grid);
    AddText(toggle.Host(), "Name", Pinned(kRight, {-72, 0}, {160, 40}), "Touch", {.Size = 24, .Alignment = kRight});
    auto& touch = toggle.Host().Add<TouchLayerSwitch>();
    touch.TouchLayer = AddTouchLayer(camera);
    toggle.Changed.Connect(touch, &TouchLayerSwitch::SetTouch);
}

}  // namespace

void BuildCameraDemoScene() {
    AddAppServices();
    AddPlayerCounters();
    AddYard();
    Object& managers = Object::Create("Managers");
    managers.CreateChild("PoolManager").Add<PoolManager>();
    AddProgressManagers(managers);
    AddFactions(managers);
    AddSectors(managers);
    AddPointSounds(managers);
    // A kill counts toward the achievements that the event manager keeps.
    ui::AddAchievements(*managers.FindChild("GameEventManager"), false);
    CameraManager& camera = GameCamera();
    AddDemoCameras(camera);
    ControlPanelOf(ControlsType::Character);

    Object& hero = AddHero();
    camera.CameraTarget = hero;
    AddPlayerManagers(hero);
    AddArsenal();
    auto& walker = hero.Add<AIController>();
    walker.AttackDistance = kFistReach;  // the hero starts with bare fists
    walker.SetEnabled(false);
    AddMarker();
    Object& world = Object::Create("World");
    AddVehicleInteraction(world);
    AddPickUpManager(world);  // what a body drops when it dies
    ZombieSpawner& spawner = AddEnemies();
    ui::AddHudDisplays();

    Object& canvas = AddCanvas(Object::Create("CameraDemo"), 10);
    auto& tuning = canvas.Add<CameraTuningWindow>();
    tuning.SetEnabled(false);
    AddMenus(canvas, hero, spawner);
    AddHelp(canvas, tuning);
    AddKillCounter(canvas);
    AddCameraSwitch(canvas);
    AddTouchToggle(canvas, camera);
    // The help offers Tab and Escape for the mouse look of the first-person and debug cameras.
    auto& cursor = canvas.Add<CursorLocking>();
    cursor.LockKey = Key::Tab;
    cursor.UnlockKey = Key::Escape;
}

}  // namespace sample
