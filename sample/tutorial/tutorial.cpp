#include "sample/tutorial/tutorial.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/ui/groups.h"
#include "game/camera_input/controls/control_names.h"
#include "game/economy/items/simple_items.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/shop/open_shop.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/quests/tutorial/active_after_cut_scene.h"
#include "game/quests/tutorial/start_game_manager.h"
#include "game/quests/tutorial/tutorial_fade_image.h"
#include "game/quests/tutorial/tutorial_manager.h"
#include "game/quests/tutorial/ui_highlights_manager.h"
#include "game/ui/menus/rate_game.h"
#include "game/world/respawn/object_respawner.h"
#include "sample/arsenal/arsenal.h"
#include "sample/city/parts/site.h"
#include "sample/controls/control_panels.h"
#include "sample/kit/clip_builder.h"
#include "sample/kit/machine_builder.h"
#include "sample/kit/materials.h"
#include "sample/people/npcs.h"
#include "sample/tutorial/tutorial_places.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/painter.h"
#include "sample/ui/shape.h"
#include "sample/ui/social_pages.h"
#include "sample/ui/theme.h"
#include "sample/ui/widgets.h"
#include "sample/vehicles/car_designs.h"
#include "sample/vehicles/cars.h"

namespace sample {
namespace {

using namespace tutorial;
using ui::Area;

constexpr float kDeckThickness = 1.2f;
constexpr float kParapetHeight = 1.1f;  ///< stops a car, and a player, at the deck's edge
constexpr float kBorderHeight = 3;
constexpr float kBorderInset = 1.5f;  ///< inside the parapet
constexpr float kWallThickness = 0.4f;
constexpr float kLegSide = 3;
constexpr float kLegInset = 6;  ///< from the deck's edges to the middle of a leg
constexpr Color kDeckPaint = Color::Hex(0x6E7683);
constexpr Color kParapetPaint = Color::Hex(0xD9D4C7);
constexpr Color kBorderColor = Color::Hex(0x4FC3F7, 0.35f);
constexpr CarModel kTutorialCarModel = CarModel::Sports;
constexpr float kCutSceneSeconds = 2.5f;
/// The tutorial camera looks from beside the end of the drive at the deck's north end, where the car comes to rest.
constexpr Vec3 kCutSceneCamera = kFinish + Vec3{-16, 5, -6};
constexpr Vec3 kCutSceneSubject = kDeckCentre + Vec3{7, 0, 40};
constexpr float kCutSceneFieldOfView = 50;
constexpr int kBlackPixels = 4;

/// The texts of the steps, in the order of TypeTextTutorial.
constexpr std::array kStepTexts{
    "Touch the stick and walk",       "Tap the attack button to shoot",         "Take down the gangster",
    "Go up to the car and get in",    "Hold the pedal and drive to the marker", "Open your weapons",
    "Pick the pistol you were given", "Use your powers to win faster",
};
// Below the wanted stars, above the player, and clear of every control that the steps light up, and of the title of
// the weapons' panel that a step opens.
constexpr Area kStepTextArea = ui::Pinned(ui::kTop, {0, -250}, {540, 130});
// Between the stick and the buttons that the keys press, below the weapons' panel and above the note of the settings.
constexpr Area kSkipArea = ui::Pinned(ui::kBottom, {0, 140}, {280, 72});
constexpr Area kStartTextArea = ui::Centred(ui::kCentre, {0, 0}, {1200, 120});

void AddDeck(Object& world) {
    Site site(world, "TutorialDeck", kDeckCentre);
    site.Block(kDeckPaint, {0, -kDeckThickness, 0}, {kDeckSize.x, kDeckThickness, kDeckSize.y});
    const Vec2 half = kDeckSize / 2;
    for (const float side : {-1.0f, 1.0f}) {
        site.Block(kParapetPaint, {side * (half.x - kWallThickness / 2), 0, 0},
                   {kWallThickness, kParapetHeight, kDeckSize.y});
        site.Block(kParapetPaint, {0, 0, side * (half.y - kWallThickness / 2)},
                   {kDeckSize.x, kParapetHeight, kWallThickness});
    }
    // Legs down to the sea bed, so that from the quay the deck reads as a platform in the bay, not a slab in the sky.
    const float legHeight = kDeckCentre.y - kDeckThickness - street_plan::kSeaBedLevel;
    for (const float across : {-1.0f, 1.0f}) {
        for (const float along : {-1.0f, 0.0f, 1.0f}) {
            const Vec3 foot{across * (half.x - kLegInset), -kDeckThickness - legHeight, along * (half.y - kLegInset)};
            site.Block(kDeckPaint, foot, {kLegSide, legHeight, kLegSide});
        }
    }
    site.Finish();
}

/// The see-through walls that keep the player to the tutorial's way, which go when it ends.
Object& AddBorder(Object& world) {
    Object& border = world.CreateChild("BorderTutorial", kDeckCentre);
    const Vec2 half = kDeckSize / 2 - Vec2{kBorderInset, kBorderInset};
    Mesh& wall = SharedMesh("Tutorial/BorderWall", [](MeshBuilder& mesh) { mesh.Box({0, 0.5f, 0}, {1, 1, 1}); });
    const auto add = [&](const std::string& name, Vec3 position, Vec3 size) {
        Object& side = border.CreateChild(name, position);
        side.SetLocalScale(size);
        side.SetLayer(layers::kSimpleStatic);
        auto& box = side.Add<BoxCollider>();
        box.SetCenter({0, 0.5f, 0});
        box.SetSize({1, 1, 1});
        AddModel(side, wall, materials::Veil()).Overrides.SetColor(kMainColor, kBorderColor);
    };
    add("West", {-half.x, 0, 0}, {kWallThickness, kBorderHeight, 2 * half.y});
    add("East", {half.x, 0, 0}, {kWallThickness, kBorderHeight, 2 * half.y});
    add("South", {0, 0, -half.y}, {2 * half.x, kBorderHeight, kWallThickness});
    add("North", {0, 0, half.y}, {2 * half.x, kBorderHeight, kWallThickness});
    return border;
}

/// The car of the first drive; its clip is the cut-scene at the end of the drive, which hands over to the city.
Object& TutorialCarTemplate() {
    return SharedTemplate("Templates/Tutorial/Car", [](Object& root) {
        BuildCar(root, kTutorialCarModel);
        auto& animator = root.Add<Animator>();
        animator.SetMachine(SharedAsset<StateMachine>("Tutorial/CarCutScene", [](StateMachine& machine) {
            auto& clip = SharedAsset<AnimationClip>("Tutorial/Animation/CarCutScene", [](AnimationClip& scene) {
                ClipBuilder(scene, kCutSceneSeconds).Event(kCutSceneSeconds, "Action");
            });
            MachineBuilder(machine).State("CutScene", clip);
        }));
        animator.SetEnabled(false);
        root.Add<ActiveAfterCutScene>();
    });
}

/// At that place in the world.
Object& AddRespawner(Object& parent, const std::string& name, Object& prefab, Vec3 position, Quat rotation) {
    Object& point = parent.CreateChild(name);
    point.SetPose(position, rotation);
    auto& respawner = point.Add<ObjectRespawner>();
    respawner.ObjectPrefab = prefab;
    return point;
}

Object& AddCutSceneCamera(Object& world) {
    Object& eye = world.CreateChild("CameraTutorial", kCutSceneCamera,
                                    Quat::LookRotation((kCutSceneSubject - kCutSceneCamera).Normalized()));
    auto& camera = eye.Add<Camera>();
    camera.FieldOfView = kCutSceneFieldOfView;
    camera.Order = 1;
    eye.SetActive(false);
    return eye;
}

/// Above the darkening of the highlights, so that they read and take taps while it is down.
Object& AddStepTexts(TutorialManager& tutorial) {
    Object& root = ui::AddWidget(ui::GameCanvas(), "Tutorial");
    for (const char* text : kStepTexts) {
        Label& label = ui::AddText(root, "Text", kStepTextArea, text, {.Size = 40, .Wrap = true, .Shadow = true});
        label.Host().SetActive(false);
        tutorial.txtTutorials.push_back(label.Host());
    }
    Button& skip = ui::AddButton(root, "SkipTutorial", kSkipArea, Icon::Play, "SKIP");
    skip.Clicked.Connect(tutorial, &TutorialManager::skipTutorialBtnOnClick);
    skip.Host().SetActive(false);
    tutorial.skipTutorialBtn = skip.Host();
    return root;
}

/// Over everything, for the hand-over's fade to black and back.
Image& AddBlackPanel(StartGameManager& start) {
    // Black in itself, as the hand-over tints it white while it fades.
    Sprite& black = ui::PaintedSprite("BlackPanel", kBlackPixels, kBlackPixels, [](Painter& painter) {
        painter.Fill(Shape::Box({0, 0}, {100, 100}, 0), Color::Black());
    });
    Image& panel = ui::AddImage(ui::GameCanvas(), "BlackPanel", ui::Filling(), black);
    panel.StopsPointers = true;
    start.txtStartGame =
        ui::AddText(panel.Host(), "StartGame", kStartTextArea, "WELCOME TO UPTOWN", {.Size = 64, .Shadow = true});
    panel.Host().SetActive(false);
    return panel;
}

}  // namespace

void AddTutorial(Object& world) {
    TutorialManager& tutorial = *FindInScenes<TutorialManager>(Search::IncludeInactive);
    StartGameManager& start = *tutorial.startGameManager;

    AddDeck(world);
    Object& deck = world.CreateChild("Tutorial");
    start.startTutorialPoint =
        deck.CreateChild("StartTutorialPoint", kTutorialPoint.Position, kTutorialPoint.Rotation());
    start.BorderTutorial = AddBorder(deck);
    Object& car = TutorialCarTemplate();
    tutorial.carTutorialPrefab = car;
    tutorial.npcTutorialPrefab = PracticeNpcTemplate();
    // The gangster stands only while the tutorial runs, and goes with its border.
    AddRespawner(*start.BorderTutorial, "GangsterPoint", *tutorial.npcTutorialPrefab, kGangster,
                 Quat::Euler(0, 180, 0));
    AddRespawner(deck, "CarPoint", car, kCar.Position - kRoadToCar, kCar.Rotation());

    start.cameraTutorial = AddCutSceneCamera(deck);
    start.MainCamera = Camera::Main()->Host();
    start.UIGame = ui::GameCanvas().FindChild(game::control_names::kHud);
    start.GetOutCar = FindInScenes<PlayerInteractionsManager>()->GetOutVehicleButton;
    start.OpenDailyBtn = ui::Sheet(ui::HudSheet::Displays).FindChild("MenuButtons/TopBar/DailyReward")->Find<Button>();
    // Its own pop-up over the HUD: the one in the follow-us page shows only while that page is open.
    start.Rate = ui::AddRatePopUp(ui::GameCanvas(), "RatePrompt").main;
    start.blackPanel = AddBlackPanel(start);

    tutorial.tutorialFadeImage = FindInScenes<UIHighlightsManager>()->fadeOutImage->Find<Ulq::TutorialFadeImage>();
    tutorial.openShop = FindInScenes<OpenShop>(Search::IncludeInactive);
    tutorial.gameItemWeaponToClick = {WeaponItem(Arm::Pistol)};
    tutorial.gameItemToClick = {HealthKitItem()};
    tutorial.Player = start.player->Host();
    tutorial.RopeBtn = ControlPanelOf(ControlsType::Character)
                           .FindChild(fmt::format("{}/Rope", game::control_names::kOnGroundControls));
    AddStepTexts(tutorial);
}

}  // namespace sample
