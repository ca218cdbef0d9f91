/*
 * Checks how each camera mode places and turns the camera, using the third-person rig and a target
 * at the origin that faces +x. A test selects a mode, changes that mode's settings, moves the
 * target or feeds input, and then compares yaw, pitch, distance or field of view. Settings belong
 * to the current mode, so they have to be written after SetMode. Most checks first let the
 * start-up hold or a transition run out, since the camera ignores look input until then.
 */
#include "engine/input/input_feed.h"
#include "game/camera_input/input/custom_input.h"
#include "game/camera_input/modes/dead_camera_mode.h"
#include "game/camera_input/modes/debug_camera_mode.h"
#include "game/camera_input/modes/empty_camera_mode.h"
#include "game/camera_input/modes/fly_camera_mode.h"
#include "game/camera_input/modes/fps_camera_mode.h"
#include "game/camera_input/modes/look_at_camera_mode.h"
#include "game/camera_input/modes/orbit_camera_mode.h"
#include "game/camera_input/modes/rpg_camera_mode.h"
#include "game/camera_input/modes/rts_camera_mode.h"
#include "game/camera_input/modes/shop_camera_mode.h"
#include "game/camera_input/modes/vehicle_camera_mode.h"
#include "game/player/aiming/target_manager.h"
#include "tests/game/camera_input/camera_rig.h"

namespace game {
namespace {

/// Moves its object in each physics step.
struct Mover : Component {
    Vec3 Velocity;

    // Moves in physics steps and not in frames, so a camera that follows has to even out the
    // difference between the two rhythms.
    void OnStep() override { Host().Move(Velocity * Time::Delta()); }
};

using CameraModes = CameraRig;

// A look of 0.05 turns the camera by 0.4 radians at sensitivity 1. At sensitivity 2 the same look
// the other way turns it by 0.8, from +0.4 to -0.4. An upward look of 1 would go far past the
// limit and stops at 80 degrees.
TEST_F(CameraModes, ThirdPersonStartsBehindTurnsWithinItsLimitsAndSwingsBack) {
    Look({0.1f, 0});
    EXPECT_NEAR(Yaw(), 90, 0.01f) << "held behind the target at first";
    Settle();
    EXPECT_LT(Distance(rig_->Position(), {-2, 0, 0}), 0.02f);

    Look({0.05f, 0});
    EXPECT_NEAR(Yaw(), 90 + engine::ToDegrees(0.4f), 0.01f);
    CameraSensitivitySlider::SetSensitivityValue(2);
    Look({-0.05f, 1});
    EXPECT_NEAR(Yaw(), 90 - engine::ToDegrees(0.4f), 0.01f);
    EXPECT_NEAR(Pitch(), 80, 0.01f);

    // The camera waits before it swings back: after one second the pitch is untouched, and after
    // two it is nearly level behind the target again.
    RunSeconds(1);
    EXPECT_NEAR(Pitch(), 80, 0.01f);
    RunSeconds(1);
    EXPECT_NEAR(Yaw(), 90, 6);
    EXPECT_NEAR(Pitch(), 0, 6);
}

// Seen from the origin, the enemy at (20, 0, 5) lies atan(5/20), about 14 degrees, to one side of
// yaw 90, which gives 76. On the other side it gives 104.
TEST_F(CameraModes, EachPressOfAimTurnsTowardTheEnemyOnlyForAMoment) {
    auto& aiming = Make<TargetManager>();
    aiming.UseAutoAim = true;
    aiming.AutoAimTarget = Object::Create("Enemy");
    aiming.AutoAimTarget->SetPosition({20, 0, 5});
    Settle();
    EXPECT_NEAR(Yaw(), 90, 0.01f);

    engine::VirtualInput::Press("Aim");
    RunSeconds(0.5f);
    const float turned = Yaw();
    EXPECT_NEAR(turned, 76, 1);
    // The button is still held, so the camera must not follow the enemy to its new place.
    aiming.AutoAimTarget->SetPosition({20, 0, -5});
    RunSeconds(0.5f);
    EXPECT_NEAR(Yaw(), turned, 0.01f);

    engine::VirtualInput::Release("Aim");
    // The release needs frames of its own to be noticed; otherwise the next Press would look like
    // the same hold.
    RunFrames(2);
    engine::VirtualInput::Press("Aim");
    RunSeconds(0.5f);
    EXPECT_NEAR(Yaw(), 104, 2);
}

// The camera looks along +x, so a move in x is one in depth, where 3 units are free, and a move in
// z is sideways, where 1 is. Going 2.5 deep moves nothing; going 2.5 sideways drags the camera by
// 2.5 - 1 = 1.5.
TEST_F(CameraModes, TheDeadZoneLetsTheTargetMoveBeforeTheCameraFollows) {
    Tuning().SetVector2("Default", "DeadZone", {1, 3});
    Settle();
    target_->Move({2.5f, 0, 0});
    RunSeconds(1);
    EXPECT_NEAR(rig_->Position().x, -2, 0.01f);
    target_->SetPosition({0, 0, 2.5f});
    RunSeconds(1);
    EXPECT_NEAR(rig_->Position().z, 1.5f, 0.3f);
}

// At 6 units a second and 60 frames a second, each frame must add 0.1. A camera that copied the
// stepped position would stand still in some frames and jump in others.
TEST_F(CameraModes, FollowsSmoothlyThoughFramesAndStepsDiffer) {
    target_->Add<Mover>().Velocity = {6, 0, 0};
    Settle();
    for (int frame = 0; frame < 12; ++frame) {
        const float before = rig_->Position().x;
        RunFrames();
        ASSERT_NEAR(rig_->Position().x - before, 0.1f, 0.005f);
    }
}

TEST_F(CameraModes, AChangeOfModeBlendsAndReportsOnce) {
    Settle();
    int settled = 0;
    manager_->RegisterTransitionCallback({manager_.Get(), [&] { ++settled; }});
    // A mode has to be registered before it can be chosen by type; Fly is not, so asking for it at
    // the end throws.
    manager_->RegisterMode(NewMode<DeadCameraMode, camera::DeadConfig>());
    manager_->SetMode(Modes::Type::Dead);
    RunFrames(2);
    // Two frames in, the pitch has hardly left zero, so the change is a blend and not a jump to
    // -50.
    EXPECT_GT(Pitch(), -5);
    Settle();
    EXPECT_EQ(settled, 1);
    EXPECT_NEAR(Pitch(), -50, 0.1f);

    const float yaw = Yaw();
    RunSeconds(1);
    // The dead camera circles at half a radian a second. DeltaAngle keeps the comparison right if
    // the yaw passes a full turn.
    EXPECT_NEAR(engine::DeltaAngle(yaw, Yaw()), engine::ToDegrees(0.5f), 0.6f);
    EXPECT_THROW(manager_->SetMode(Modes::Type::Fly), engine::Error);
}

TEST_F(CameraModes, TheVehicleCameraPullsBackAndTurnsBehindTheTravel) {
    manager_->SetMode(NewMode<VehicleCameraMode, camera::CarConfig>(), true);
    // These go to the vehicle's configuration, because its mode is already the current one.
    Tuning().SetFloat("Default", "AutoTurnMinSpeed", 90);
    Tuning().SetVector2("Default", "DeadZone", {0.2f, 0.2f});
    auto& mover = target_->Add<Mover>();
    mover.Velocity = {0, 0, 4};
    RunSeconds(3);
    EXPECT_NEAR(Yaw(), 90, 0.1f) << "too slow to follow";

    // A speed of 40 is enough although the setting is 90, so the two are not in the same unit; at
    // 3.6 to one they compare as 144 with 90, and the earlier 4 as 14.4.
    mover.Velocity = {0, 0, 40};
    RunSeconds(2);
    EXPECT_NEAR(Yaw(), 0, 0.5f);
    // Stops the target without running a frame, so the reach read next is still that of the drive.
    // At rest it shrinks back to 2.
    mover.SetEnabled(false);
    EXPECT_GT(Reach(), 4);
    Settle();
    EXPECT_NEAR(Reach(), 2, 0.3f);
}

// The path falls as fast as it goes forward, hence -45 degrees. Leaving the mode and entering the
// same object again must bring back the field of view of 60 in place of the 90 set here.
TEST_F(CameraModes, TheFlyCameraPitchesWithThePathAndForgetsChanges) {
    auto& fly = NewMode<FlyCameraMode, camera::FlyConfig>();
    target_->Add<Mover>().Velocity = {10, -10, 0};
    manager_->SetMode(fly);
    Tuning().SetFloat("Default", "FOV", 90);
    Tuning().SetFloat("Default", "AutoTurnMinSpeed", 90);
    Settle();
    EXPECT_NEAR(Pitch(), -45, 1);

    manager_->ResetCameraMode();
    manager_->SetMode(fly);
    EXPECT_EQ(Tuning().GetFloat("FOV"), 60);
}

TEST_F(CameraModes, TheOverheadCamerasZoomWithinLimitsAndTheMapHoldsItsView) {
    // The custom input must be on the manager's object before its preset is chosen, since a preset
    // that is not there is refused. After that, zoom and movement come from the calls on input.
    auto& input = InputManager::Instance()->Host().Add<CustomInput>();
    InputManager::Instance()->SetInputPreset(InputPreset::Custom);
    manager_->SetMode(NewMode<RPGCameraMode, camera::RPGConfig>());
    input.OnZoom(1);
    Settle();
    // The target stands at the origin, so the length of the position is the distance to it, and
    // the zoom stops at 2.
    EXPECT_NEAR(rig_->Position().Length(), 2, 0.1f);

    engine::InputFeed::MoveMouse({300, 300}, {});
    manager_->SetMode(NewMode<RTSCameraMode, camera::RTSConfig>());
    input.OnMove({0, 10});
    RunSeconds(4);
    // Casts the view ray onto the ground to find the point the camera looks at. Pushing for four
    // seconds leaves that point at the corner (50, 50). The dereference relies on the camera
    // looking down at the plane.
    const engine::Ray view(rig_->Position(), rig_->Forward());
    EXPECT_LT(Distance(view.PointAt(*engine::Plane{}.Cast(view)), {50, 0, 50}), 0.5f);
}

TEST_F(CameraModes, EveryModeKeepsAFinitePoseOnItsDefaultsAlsoWhilePaused) {
    const Ref<CameraMode> modes[] = {
        NewMode<ThirdPersonCameraModeBIG, camera::ThirdPersonConfigBIG>(),
        NewMode<VehicleCameraMode, camera::CarConfig>(),
        NewMode<FlyCameraMode, camera::FlyConfig>(),
        NewMode<FPSCameraMode, camera::FPSConfig>(),
        NewMode<DeadCameraMode, camera::DeadConfig>(),
        NewMode<DebugCameraMode, camera::DebugConfig>(),
        NewMode<LookAtCameraMode, camera::LookAtConfig>(),
        NewMode<OrbitCameraMode, camera::OrbitConfig>(),
        NewMode<RPGCameraMode, camera::RPGConfig>(),
        NewMode<RTSCameraMode, camera::RTSConfig>(),
        NewMode<ShopCameraMode, camera::EmptyConfig>(),
        NewMode<EmptyCameraMode, camera::EmptyConfig>(),
    };
    // A fast transition now has no duration, which would give a NaN pose if progress were worked
    // out by dividing by it.
    manager_->FastTransitionTimeMax = 0;
    bool fast = false;
    for (const Ref<CameraMode>& mode : modes) {
        // Alternates fast and normal changes, beginning with a fast one, so both kinds of
        // transition are run.
        manager_->SetMode(mode, fast = !fast);
        // A scale of 0 makes the frame time zero, and starting with it puts a mode's very first
        // frames under pause. Speeds derived from the frame time must survive that.
        for (const float scale : {0.0f, 1.0f, 0.0f, 1.0f}) {
            Time::SetScale(scale);
            Look({0.01f, 0.01f});
            RunFrames(40);
            ASSERT_TRUE(IsFinite(rig_->Position()) && IsFinite(rig_->Rotation()) && std::isfinite(FieldOfView()))
                << engine::EnumName(mode->Kind());
        }
    }
}

// The shares 0.1 and 0.9 of a draw distance of 1000 let the first camera end at 100. The second
// begins at 97, so the two overlap by 3 units and no gap shows between them. The main camera
// clears only depth, which keeps the picture behind it.
TEST_F(CameraModes, TwoCamerasShareTheDrawDistanceWithAnOverlap) {
    MultiCamera& cameras = *manager_->RigCamera;
    cameras.Cameras.push_back(rig_->CreateChild("Far").Add<engine::Camera>());
    auto& split = Asset::Create<MultiCamerasConfig>();
    split.CamerasNumber = 2;
    split.camerasFarClipPlans = {0.1f, 0.9f};
    cameras.SetMultiCamerasConfig(split);
    EXPECT_FLOAT_EQ(cameras.MainCamera().FarClip, 100);
    EXPECT_FLOAT_EQ(cameras.Cameras[1]->NearClip, 97);
    EXPECT_FLOAT_EQ(cameras.FarClipPlane(), 1000);
    EXPECT_EQ(cameras.MainCamera().Clear, engine::ClearMode::DepthOnly);

    // No configuration has been assigned to the manager, and this is reported as an error in the
    // log, not thrown.
    manager_->SetMultiCamerasConfig(true);
    EXPECT_THAT(Errors(), testing::ElementsAre("Trying set null as config"));
}

}  // namespace
}  // namespace game
