/*
 * Builds the shop's preview room: its shell and lamps, marker objects for cameras, dummy and
 * items, two cameras and the dummy itself. Tables at the top hold the positions relative to the
 * room, and the builder turns each row into a child object that it files with the preview manager
 * under the row's enum value. The manager can thus look up a place by value. Moving the dummy to
 * its first spot comes last, since it needs both the filled tables and the dummy.
 */
#include "sample/shop/preview_room.h"

#include "engine/animation/state_machine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "game/economy/preview/prevew_animation_controller.h"
#include "game/economy/preview/preview_manager.h"
#include "game/economy/preview/preview_names.h"
#include "game/economy/preview/preview_rotator.h"
#include "game/economy/preview/preview_stuff_helper.h"
#include "game/player/body/hand_ik.h"
#include "sample/camera/screen_effects.h"
#include "sample/characters/clips/skill_clips.h"
#include "sample/characters/humanoid.h"
#include "sample/characters/outfit.h"
#include "sample/hero/skills.h"
#include "sample/kit/machine_builder.h"
#include "sample/kit/models.h"

namespace sample {
namespace {

/// Where the camera stands and the point it looks at, both from the room's middle.
struct CameraSpot {
    PreviewCameraPositions Position;
    Vec3 From, LookAt;
};

// The rows must stay in the order of the enum's values, because the scene builder also picks rows
// by casting a value to an index: Skill has to be 8 and MainPanel 11. A row inserted in the middle
// shifts those lookups without any error.
constexpr CameraSpot kCameraSpots[] = {
    {PreviewCameraPositions::Counter, {1.4f, 1.6f, -1.9f}, {2.5f, 1.1f, 0.5f}},
    {PreviewCameraPositions::Wardrobe, {0, 1.2f, -3.1f}, {0, 1, 0}},
    {PreviewCameraPositions::Weaponry, {-0.4f, 1.3f, -2.6f}, {0, 1, 0}},
    {PreviewCameraPositions::Garage, {0.5f, 2.6f, -4.5f}, {-4, 0.8f, 3}},
    {PreviewCameraPositions::WardrobeHead, {0, 1.8f, -1.8f}, {0, 1.75f, 0}},
    {PreviewCameraPositions::WardrobeLegs, {0, 0.8f, -2.2f}, {0, 0.5f, 0}},
    {PreviewCameraPositions::GarageRobot, {0.5f, 3.2f, -5}, {-4, 1.4f, 3}},
    {PreviewCameraPositions::CounterHigh, {1.5f, 2.3f, -1.6f}, {2.5f, 1.1f, 0.5f}},
    {PreviewCameraPositions::Skill, {1.5f, 1.6f, -1.5f}, {0, 1, 3}},
    {PreviewCameraPositions::Tank, {1, 3.8f, -5.5f}, {-4, 0.8f, 3}},
    {PreviewCameraPositions::Helicopter, {1.5f, 4.8f, -5.5f}, {-4, 1.5f, 5}},
    {PreviewCameraPositions::MainPanel, {0.3f, 1.2f, -3.1f}, {0.3f, 1, 0}},
};

/// Where the dummy stands, and which way it faces.
struct DummySpot {
    PreviewDummyPositions Position;
    Vec3 At;
    float Yaw;  ///< degrees; 180 faces the camera
};

// The body and wardrobe cameras stand on the negative z side, so a yaw of 180 turns the dummy
// towards them, and 150 leaves it 30 degrees off, showing a weapon from an angle.
constexpr DummySpot kDummySpots[] = {
    {PreviewDummyPositions::Body, {0, 0, 0}, 180},
    {PreviewDummyPositions::Legs, {0, 0, 0}, 180},
    {PreviewDummyPositions::Weaponry, {0, 0, 0}, 150},
    {PreviewDummyPositions::Garage, {-2.5f, 0, 1.5f}, 200},
    {PreviewDummyPositions::Skill, {0, 0, 3}, 200},
    {PreviewDummyPositions::MainPanel, {0.3f, 0, 0}, 160},
    {PreviewDummyPositions::UpgradesPanel, {1.5f, 0, 0}, 200},
};

struct StandSpot {
    PreviewItemPositions Position;
    Vec3 At;
};

// The counter is 1 m high with its middle at x 2.5 and z 0.5, so its stand lies 5 cm above the
// top. Moving the counter in the mesh means moving this row and the two counter cameras as well.
constexpr StandSpot kStandSpots[] = {
    {PreviewItemPositions::Counter, {2.5f, 1.05f, 0.5f}},
    {PreviewItemPositions::Garage, {-4, 0, 3}},
    {PreviewItemPositions::Tank, {-4, 0, 3}},
    {PreviewItemPositions::Helicopter, {-4, 0, 5}},
};

// Metres
constexpr Vec3 kRoomSize{12, 4, 12};
constexpr Vec3 kCounterSize{1.6f, 1, 0.7f};
constexpr float kSkillCameraFieldOfView = 50;
constexpr Color kWallColor = Color::Hex(0x39404D);
constexpr Color kFloorColor = Color::Hex(0x2B2F38);

/// Degrees to the left of what a camera looks at: the shop's page shows the room through a window right of the
/// screen's middle.
constexpr float kWindowYaw = 13.5f;

/// A camera's turn to look at a point, which then shows in the shop's window.
Quat Facing(Vec3 from, Vec3 to) {
    // The extra yaw multiplies from the left, so it turns about the room's vertical axis after the
    // camera has been aimed; from the right it would turn about the tilted camera's own axis and
    // add roll. A camera looking along +z ends up at a yaw of -13.5, with its target 13.5 degrees
    // right of the middle. The two points must differ, or there is no direction to look in.
    return Quat::Euler(0, -kWindowYaw, 0) * Quat::LookRotation(to - from);
}

void AddShell(Object& room) {
    AddModel(room, SharedMesh("Shop/Room", [](MeshBuilder& mesh) {
                 const Vec3 half = kRoomSize / 2;
                 // The box is 0.1 thick and centred at -0.05, which puts the floor's surface at
                 // height 0, where the dummy stands.
                 mesh.Paint(kFloorColor).Box({0, -0.05f, 0}, {kRoomSize.x, 0.1f, kRoomSize.z});
                 mesh.Paint(kWallColor)
                     .Box({0, half.y, half.z}, {kRoomSize.x, kRoomSize.y, 0.1f})
                     .Box({-half.x, half.y, 0}, {0.1f, kRoomSize.y, kRoomSize.z})
                     .Box({half.x, half.y, 0}, {0.1f, kRoomSize.y, kRoomSize.z})
                     .Box({0, half.y, -half.z}, {kRoomSize.x, kRoomSize.y, 0.1f})
                     .Box({0, kRoomSize.y, 0}, {kRoomSize.x, 0.1f, kRoomSize.z});
                 mesh.Paint(palette::kBrown).Box({2.5f, kCounterSize.y / 2, 0.5f}, kCounterSize);
                 // Raised 5 mm, since a disc level with the floor would flicker against it.
                 mesh.Paint(palette::kDarkGrey).Disc({0, 0.005f, 0}, 0.7f, 24);
             }));
    // Two lamps hang on the cameras' side of the dummy and one behind it, so that it is lit from
    // both sides.
    for (const Vec3 at : {Vec3{-2, 3.6f, -2}, Vec3{2, 3.6f, -2}, Vec3{0, 3.6f, 2}}) {
        auto& lamp = room.CreateChild("Lamp", at).Add<Light>();
        lamp.Range = 9;
        lamp.Intensity = 1.4f;
    }
}

/// Stands still, but for a skill, which it shows over and over while that pose is asked for.
StateMachine& DummyMachine() {
    return SharedAsset<StateMachine>("Characters/PreviewDummyMachine", [](StateMachine& machine) {
        const std::string idle(preview_names::kIdleState.Text());
        MachineBuilder builder(machine);
        // The idle state is opened first, and the transitions of the next loop belong to it, one
        // for each skill pose. They name states that the second loop creates, so the loops can't
        // be merged: a transition added after a skill's state would leave from that state. As each
        // skill returns to idle, a parameter that still holds its pose starts it again.
        builder.Ints({preview_names::kAnimationType}).State(idle);
        for (const auto& [pose, clip] : clips::PreviewSkillMoves())
            builder.To(EnumName(pose), {Equal(preview_names::kAnimationType, static_cast<int>(pose))});
        for (const auto& [pose, clip] : clips::PreviewSkillMoves()) builder.State(EnumName(pose), clip()).Then(idle);
    });
}

// The outer object is what gets placed on a spot, and it carries the helper, the rotator and the
// hand targets. The inner model carries the body, its animator and the hand control.
Object& AddDummy(Object& room) {
    Object& dummy = room.CreateChild("PreviewDummy");
    Object& model = dummy.CreateChild("Model");
    static constexpr Look kMannequin{.Name = "Mannequin",
                                     .Outfit = Outfit::TShirt,
                                     .Top = palette::kLightGrey,
                                     .Bottom = palette::kGrey,
                                     .Accent = palette::kLightGrey,
                                     .Skin = palette::kCream,
                                     .Hair = palette::kDarkGrey,
                                     .Hairstyle = Hairstyle::Short};
    // The body has to exist before the steps below, which animate it, dress it and attach a grip
    // to its hand.
    AddHumanoid(model, kMannequin);
    // It shows while the shop pauses play.
    AddAnimator(model, DummyMachine()).Clock = AnimatorClock::RealTime;
    model.Add<PrevewAnimationController>();
    AddSkillPreview(model, room);

    auto& hand = model.Add<PreviewIKHandler>();
    hand.leftIKHandTarget = dummy.CreateChild("LeftHandTarget");
    // The hint steers which way the elbow bends: here to the left and behind the body, at 1.1 m.
    hand.leftIKHandHint = dummy.CreateChild("LeftHandHint", {-0.4f, 1.1f, -0.3f});

    auto& helper = dummy.Add<PreviewStuffHelper>();
    DressModel(helper, model);
    helper.PreviewWeaponPlaceholder = AddGrip(model, Side::Right, "PreviewWeaponPlaceholder");

    // Just the model is listed, so turning it leaves the yaw that the dummy got from its spot
    // untouched.
    dummy.Add<PreviewRotator>().RotatableTransforms = {model};
    return dummy;
}

}  // namespace

void BuildShopRoomScene() {
    Object& root = Object::Create("ShopRoom");
    // The manager sits beside the room and not inside it, so switching the room off doesn't switch
    // off the manager.
    auto& manager = root.CreateChild("PreviewManager").Add<PreviewManager>();
    // All places below are relative to this object. The wardrobe camera at {0, 1.2, -3.1}, for
    // one, stands at {-420, -38.8, 416.9} in the world.
    Object& room = root.CreateChild("ShopObject", places::kShopRoom);
    manager.ShopObject = room;
    AddShell(room);

    Object& points = room.CreateChild("CameraPoints");
    for (const auto& [position, from, lookAt] : kCameraSpots) {
        manager.CamPositionsToTransforms.push_back(
            {position, points.CreateChild(EnumName(position), from, Facing(from, lookAt))});
    }
    Object& spots = room.CreateChild("DummyPoints");
    for (const auto& [position, at, yaw] : kDummySpots) {
        manager.DummyPositionsToTransforms.push_back(
            {position, spots.CreateChild(EnumName(position), at, Quat::Euler(0, yaw, 0))});
    }
    Object& stands = room.CreateChild("StandPoints");
    for (const auto& [position, at] : kStandSpots)
        manager.ItemPositionsToTransforms.push_back({position, stands.CreateChild(EnumName(position), at)});

    // Indexes the table by enum value and so relies on the order of its rows.
    const CameraSpot& first = kCameraSpots[static_cast<int>(PreviewCameraPositions::MainPanel)];
    auto& camera = room.CreateChild("PreviewCamera", first.From, Facing(first.From, first.LookAt)).Add<Camera>();
    // This camera is active from the start but begins at the hidden depth, while the skill camera
    // below already has the shown depth and is switched off instead.
    camera.Order = PreviewManager::HiddenDepth;
    camera.Clear = ClearMode::SolidColor;
    camera.Background = kFloorColor;
    AddSketchLook(camera);
    manager.PreviewCamera = camera;

    const CameraSpot& skill = kCameraSpots[static_cast<int>(PreviewCameraPositions::Skill)];
    auto& skillCamera =
        room.CreateChild("PreviewCamera_Skill", skill.From, Facing(skill.From, skill.LookAt)).Add<Camera>();
    skillCamera.Order = PreviewManager::ShownDepth;
    skillCamera.FieldOfView = kSkillCameraFieldOfView;
    skillCamera.Clear = ClearMode::SolidColor;
    skillCamera.Background = kFloorColor;
    skillCamera.Host().SetActive(false);
    manager.PreviewCamera_Skill = skillCamera;

    Object& dummy = AddDummy(room);
    manager.PreviewDummy = dummy;
    manager.rotatePlayer = dummy;
    // Needs the list of dummy places and PreviewDummy, both set above. The spot matches the one
    // that the main camera starts at.
    manager.MoveDummyTo(PreviewDummyPositions::MainPanel, {});
}

}  // namespace sample
