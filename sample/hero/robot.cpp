/*
 * Gives a built character the form of a robot that folds into a car, and makes the buttons, the
 * practice target and the switch that go with it. One table of parts drives both the folding model
 * and its clip, which are tied together by the parts' names. The hero and the NPC share the skin
 * and the transformer, but the eye laser, the shield and the ground smash go to the hero alone.
 * The character must already have its model and its own components, because the functions here
 * look them up and change them. The buttons need the control panels to exist, and the switch needs
 * a PlayerManager in the scenes.
 */
#include "sample/hero/robot.h"

#include "engine/physics/colliders.h"
#include "engine/render/bitmap.h"
#include "engine/render/jointed_renderer.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/pixel_color.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "game/actors/body/transformer.h"
#include "game/camera_input/controls/control_names.h"
#include "game/camera_input/controls/controls_type.h"
#include "game/camera_input/controls/input_names.h"
#include "game/npc/status/humanoid_status_npc.h"
#include "game/player/abilities/eye_shooting.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/player/player_setuper_helper.h"
#include "game/player/skills/entity.h"
#include "game/player/skills/shield_sprint.h"
#include "game/vehicles/cars/drivable_car.h"
#include "sample/characters/humanoid.h"
#include "sample/city/places.h"
#include "sample/controls/control_kit.h"
#include "sample/controls/control_panels.h"
#include "sample/controls/keys.h"
#include "sample/hero/hero.h"
#include "sample/kit/clip_builder.h"
#include "sample/kit/effects.h"
#include "sample/kit/layers.h"
#include "sample/kit/machine_builder.h"
#include "sample/kit/materials.h"
#include "sample/kit/mesh_builder.h"
#include "sample/kit/models.h"
#include "sample/people/explosions.h"
#include "sample/vehicles/cars.h"

namespace sample {
namespace {

constexpr Look kRobot{.Name = "Robot",
                      .Outfit = Outfit::Costume,
                      .Top = palette::kSteel,
                      .Bottom = palette::kGunmetal,
                      .Accent = palette::kRed,
                      .Skin = palette::kSteel,
                      .Hair = palette::kGunmetal,
                      .Headgear = Headgear::Helmet,
                      .Eyewear = Eyewear::Visor,
                      .Build = 1.2f};

// This is both the clip's length and the transformer's waiting time, so a change here keeps the
// two in step.
constexpr float kUnfoldSeconds = 3.54f;
constexpr Vec3 kCarRoom{2.1f, 1.5f, 4.6f};  ///< what the car takes, in metres
constexpr int kEyeLaserDamage = 2;          // each frame
constexpr float kEyeLaserRange = 60;        // metres
// This one name ties the laser to its button: AddEyes stores it as the fire button, and
// AddRobotContent gives it to the hold button as name and input.
constexpr std::string_view kEyeLaserButton = "EyeLaser";
// At 2 a frame, 1000 health stands up to 500 frames of laser, a little over 8 seconds at 60 frames
// a second, if nothing softens the damage.
constexpr int kEyeTargetHealth = 1000;
constexpr int kShieldDamage = 100;
constexpr float kShieldRadius = 1.2f;  ///< metres round the robot's middle

/// Plates of steel with darker seams.
Texture& SkinTexture() {
    return SharedAsset<Texture>("Textures/RobotSkin", [](Texture& texture) {
        constexpr int kSide = 16;
        Bitmap picture(kSide, kSide);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // On a side of 16 this darkens columns 0 and 8 and rows 0 and 8, which leaves four
                // light plates of 7 by 7 pixels.
                const bool seam = x % 8 == 0 || y % 8 == 0;
                picture.Set(x, y, ToPixel(seam ? palette::kGunmetal : palette::kWhite));
            }
        }
        texture.SetPicture(std::move(picture));
    });
}

Material& SkinMaterial() {
    return SharedAsset<Material>("Materials/RobotSkin", [](Material& material) {
        material.Lit = true;
        material.Values.Slot().Texture = SkinTexture();
    });
}

/// The parts that fold from a standing robot, at the clip's end, into a car, at its start.
struct Part {
    const char* Name;
    // The size is that of the car's part, in metres; the clip shortens its z for the robot.
    Vec3 Size;
    // Both are places of the part's middle, measured from the model's origin on the ground.
    Vec3 AsCar, AsRobot;
};

// Names must be unique and stay in step with nothing else by hand: the clip's tracks, the child
// objects and the shared meshes all take them from here.
constexpr Part kParts[] = {
    {"Chassis", {1.9f, 0.5f, 4.2f}, {0, 0.6f, 0}, {0, 1.0f, 0}},
    {"Bonnet", {1.8f, 0.3f, 1.3f}, {0, 0.95f, 1.3f}, {0, 2.1f, 0.2f}},
    {"Cabin", {1.6f, 0.6f, 1.8f}, {0, 1.2f, -0.3f}, {0, 1.6f, 0}},
    {"LeftDoor", {0.2f, 0.7f, 1.4f}, {-0.95f, 0.8f, 0}, {-0.9f, 1.5f, 0}},
    {"RightDoor", {0.2f, 0.7f, 1.4f}, {0.95f, 0.8f, 0}, {0.9f, 1.5f, 0}},
    {"Boot", {1.8f, 0.4f, 1}, {0, 0.9f, -1.7f}, {0, 0.5f, 0}},
};

AnimationClip& UnfoldClip() {
    return SharedAsset<AnimationClip>("Animation/Robot/Unfold", [](AnimationClip& clip) {
        ClipBuilder builder(clip, kUnfoldSeconds);
        for (const Part& part : kParts) {
            // Scaling z by height over length makes a part as deep as it is high. The chassis has
            // 0.5 / 4.2, about 0.12, so its 4.2 metres of length shrink to 0.5 while its width and
            // height stay.
            const Vec3 asRobot = Vec3::One().WithZ(part.Size.y / part.Size.z);
            // A part first rises to its robot height and then slides into place. The bonnet climbs
            // from 0.95 to 2.1 metres in the first 2.12 seconds, still 1.3 metres forward, and
            // draws back to 0.2 in the rest. The scale changes over the whole clip.
            builder
                .Position(part.Name, {{0, part.AsCar},
                                      {kUnfoldSeconds * 0.6f, part.AsCar.WithY(part.AsRobot.y)},
                                      {kUnfoldSeconds, part.AsRobot}})
                .Scale(part.Name, {{0, Vec3::One()}, {kUnfoldSeconds, asRobot}});
        }
    });
}

// The machine rests in Still until the flag goes on, and returns there when the flag goes off. The
// clip's speed follows a float that starts at 1, so whoever sets the flag also decides the pace.
// Both names come from Transformer, which keeps the parameters the same on either side.
StateMachine& UnfoldMachine() {
    return SharedAsset<StateMachine>("Animation/Robot/Unfolding", [](StateMachine& machine) {
        MachineBuilder(machine)
            .Floats({Transformer::kSpeedMultiplier}, 1)
            .Bools({Transformer::kTransformating})
            .State("Still")
            .To("Unfold", {On(Transformer::kTransformating)}, 0)
            .State("Unfold", UnfoldClip())
            .Speed(1, Transformer::kSpeedMultiplier)
            .To("Still", {Off(Transformer::kTransformating)}, 0);
    });
}

Object& AddUnfolding(Object& hero) {
    Object& model = hero.CreateChild("Unfolding");
    for (const Part& part : kParts) {
        // The child carries the part's name because the clip addresses its tracks by it; a renamed
        // child would stay still. It starts in the robot's place, which is also where the clip
        // ends.
        Object& piece = model.CreateChild(part.Name, part.AsRobot);
        Mesh& mesh = SharedMesh(std::string("Robot/") + part.Name, [&](MeshBuilder& builder) {
            // Name is a plain character pointer, so the comparison goes through string_view to
            // compare the text and not the addresses.
            builder.Paint(part.Name == std::string_view("Cabin") ? palette::kGunmetal : palette::kSteel)
                .Box({}, part.Size);
        });
        AddModel(piece, mesh);
    }
    model.Add<Animator>().SetMachine(UnfoldMachine());
    // The standing model is what shows at first, so the folding one waits inactive.
    model.SetActive(false);
    return model;
}

engine::BoxCollider& AddRoom(Object& hero) {
    Object& room = hero.CreateChild("CarRoom");
    auto& box = room.Add<engine::BoxCollider>();
    box.SetSize(kCarRoom);
    // The centre is half the height up, at 0.75 metres, so the box runs from the character's feet
    // to 1.5 metres and not into the ground.
    box.SetCenter({0, kCarRoom.y / 2, 0});
    return box;
}

Object& AddGlowEnd(Object& parent, std::string name, float size) {
    Object& end = parent.CreateChild(std::move(name));
    // The flash loops because a beam can be held for any length of time, and a single flash would
    // go out before it.
    effects::AddFlash(end, size, palette::kRed).Loops = true;
    end.SetActive(false);
    return end;
}

void AddEyes(Object& hero, Material& skin) {
    auto& eyes = hero.Add<EyeShooting>();
    eyes.materialRobot = skin;
    // Both lists hold the same one texture, so the robot and the car look alike, and 0 is the only
    // valid index into either.
    eyes.mainMaterial.listRobotSkin = {SkinTexture()};
    eyes.mainMaterial.listCarSkin = {SkinTexture()};
    eyes.dmgLaser = kEyeLaserDamage;
    eyes.range = kEyeLaserRange;
    // The laser starts from a child of the hero, at about eye height and a little in front of the
    // face, so it moves and turns with the hero.
    eyes.laserTransform = hero.CreateChild("Eyes", {0, 1.75f, 0.2f});
    Object& beam = hero.CreateChild("EyeBeam");
    beam.SetLayer(layers::kIgnoreRays);
    auto& line = beam.Add<LineRenderer>();
    line.Material = materials::Glow();
    line.StartWidth = line.EndWidth = 0.08f;
    line.StartColor = line.EndColor = palette::kRed;
    // The beam and both its glowing ends start hidden, since nothing is being fired yet.
    beam.SetActive(false);
    eyes.beam = beam;
    eyes.beamStart = AddGlowEnd(hero, "EyeBeamStart", 0.3f);
    eyes.beamEnd = AddGlowEnd(hero, "EyeBeamEnd", 0.6f);
    eyes.fireButton = std::string(kEyeLaserButton);
}

/// Whatever plain target the robot runs into takes a knock.
void AddShield(Object& hero) {
    Object& shield = hero.CreateChild("SprintShield", {0, 1, 0});
    // The sphere surrounds the robot, so on a layer that rays can hit it would stand in the way of
    // rays cast from inside it.
    shield.SetLayer(layers::kIgnoreRays);
    auto& area = shield.Add<SphereCollider>();
    // As a trigger the shield notices what it touches without pushing it or stopping the robot.
    area.SetTrigger(true);
    area.SetRadius(kShieldRadius);
    shield.Add<ShieldSprint>().dmg = kShieldDamage;
}

// Takes the character and its ordinary standing model, and adds the folding model and the room
// check as children of the character. Whether the character is the player is left for the caller
// to set.
Transformer& AddTransformer(Object& body, Object& model) {
    auto& transformer = body.Add<Transformer>();
    transformer.robotModel = model;
    transformer.transformationModel = AddUnfolding(body);
    transformer.transformationCollider = AddRoom(body);
    transformer.timeToTransformation = kUnfoldSeconds;
    transformer.carPrefab = RobotCarTemplate();
    // These are the layers that can leave too little room for a car, and other characters are
    // among them.
    transformer.SpaceCheckMask = LayerMask::Of(
        {layers::kSimpleStatic, layers::kComplexStatic, layers::kBigDynamic, layers::kCharacter, layers::kTerrain});
    return transformer;
}

}  // namespace

const Look& RobotLook() {
    return kRobot;
}

Object& RobotCarTemplate() {
    return SharedTemplate("Templates/Vehicles/RobotCar", [](Object& root) {
        // The drivable part goes on first, so it is already on the root when BuildCar works on it.
        root.Add<DrivableCarForTransformer>();
        BuildCar(root, CarModel::Sports);
    });
}

// The hero must have its PlayerSetuperHelper, Player and AnimationController, and Player's
// rootModel must be set, since both the skin and the transformer take the model from there.
void AddRobotForm(Object& hero) {
    hero.Get<PlayerSetuperHelper>().TransformationControlsPanels = {ControlsType::Car};
    auto& player = hero.Get<Player>();
    player.rootModel->Get<JointedRenderer>().Material = SkinMaterial();
    Transformer& transformer = AddTransformer(hero, *player.rootModel);
    player.IsTransformer = true;
    // The player and the transformer are linked from both sides: the player holds the transformer,
    // and the transformer is told that it belongs to the player. The NPC's version sets a flag on
    // its status component instead.
    player.Transformer = transformer;
    transformer.isPlayer = true;
    AddEyes(hero, SkinMaterial());
    AddShield(hero);
    // Too heavy to box, it punches the ground instead: a blast of dust that throws whoever stands near.
    hero.Get<AnimationController>().SmashPrefab =
        ExplosionTemplate("Explosions/RobotSmash", {.Range = 5, .Damage = 60, .Force = 110, .Fiery = false});
}

void AddRobotNpcForm(Object& npc) {
    // The NPC has no Player to ask for its model, so the model is found by its name, and the child
    // must be called Model.
    Object& model = *npc.FindChild("Model");
    model.Get<JointedRenderer>().Material = SkinMaterial();
    npc.Get<HumanoidStatusNPC>().IsTransformer = true;
    AddTransformer(npc, model);
}

void AddRobotContent() {
    Object& target = Object::Create("EyeTarget");
    target.SetPosition(places::kEyeTarget);
    target.SetLayer(layers::kComplexStatic);
    AddModel(target, SharedMesh("Robot/EyeTarget", [](MeshBuilder& mesh) {
                 mesh.Paint(palette::kWhite).Box({0, 1, 0}, {1.2f, 2, 0.3f});
                 // The red mark spans z from -0.18 to -0.14 while the board's face is at -0.15, so
                 // it stands 3 centimetres proud and the two faces do not flicker over each other.
                 mesh.Paint(palette::kRed).Box({0, 1.3f, -0.16f}, {0.5f, 0.5f, 0.04f});
             }));
    target.Add<BoxCollider>().SetSize({1.2f, 2, 0.3f});
    // The size and centre repeat those of the white board, so a change to the board has to be made
    // here too.
    target.Get<BoxCollider>().SetCenter({0, 1, 0});
    auto& entity = target.Add<game::Entity>();
    // Current and original health start equal, so the target begins whole.
    entity.health = entity.orgHealth = kEyeTargetHealth;
    entity.orgPosition = places::kEyeTarget;

    // Shown, like the doors' buttons they replace, only for a model that turns into a car; the eyes go with them.
    Object& onFoot = *ControlPanelOf(ControlsType::Character).FindChild(control_names::kOnGroundControls);
    Object& transform = AddHoldButton(onFoot, control_names::kTransformationButton, input_names::kAction,
                                      UnderRightThumb({-130, 590}, 140), Icon::Car);
    BindKey(Key::Y, transform, "Y");
    Object& eyes = AddHoldButton(transform, std::string(kEyeLaserButton), std::string(kEyeLaserButton),
                                 ui::Centred(ui::kCentre, {-160, 10}, {100, 100}), Icon::Aim);
    BindKey(Key::U, eyes, "U");
    transform.SetActive(false);
    // The car's button shares its name, input and key with the one on foot, so the same press
    // turns the robot either way. It lies on another panel and is therefore hidden separately.
    Object& inCar = AddHoldButton(ControlPanelOf(ControlsType::Car), control_names::kTransformationButton,
                                  input_names::kAction, UnderRightThumb({-130, 590}, 140), Icon::Jump);
    BindKey(Key::Y, inCar, "Y");
    inCar.SetActive(false);
}

void AddRobotSwitch(Object& page) {
    auto& players = *FindInScenes<PlayerManager>();
    Button& robot =
        ui::AddButton(page, "RobotHero", ui::Pinned(ui::kTopRight, {-582, -44}, {488, 96}), Icon::Car, "ROBOT");
    robot.Clicked.Connect(players, &PlayerManager::SwitchPlayer, RobotHeroTemplate());
    // The page must already hold a child called FirstHero, so the hero switch goes on before this
    // one.
    Object& back = *page.FindChild("FirstHero");
    // The two buttons trade places: a click on the robot's hides it and shows the way back, and a
    // click on the way back shows the robot's again.
    robot.Clicked.Connect(robot.Host(), &Object::SetActive, false);
    robot.Clicked.Connect(back, &Object::SetActive, true);
    back.Get<Button>().Clicked.Connect(robot.Host(), &Object::SetActive, true);
}

}  // namespace sample
