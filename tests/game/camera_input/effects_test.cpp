/*
 * Checks that camera effects disturb the view and then die away, and that trigger events change
 * settings and put them back. The camera is first left to settle, so its rest pose is known and
 * any difference from it is the work of an effect. For the events the target carries a body and a
 * collider and is placed in and out of a trigger sphere, with physics frames after each move so
 * that entering and leaving are noticed.
 */
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "game/camera_input/effects/fall.h"
#include "game/camera_input/effects/fire_kick.h"
#include "game/camera_input/effects/rumbles.h"
#include "game/camera_input/events/camera_event.h"
#include "tests/game/camera_input/camera_rig.h"

namespace game {
namespace {

class CameraEffectsTest : public CameraRig {
protected:
    CameraEffectsTest() { Settle(); }

    static EffectManager& Effects() { return *EffectManager::Instance(); }
    // Adds the offset from the rest position to the angle away from +x, so it is zero only if the
    // camera has neither moved nor turned.
    float Disturbance() const { return Distance(rig_->Position(), {-2, 0, 0}) + Angle(rig_->Forward(), Vec3::Right()); }
};

TEST_F(CameraEffectsTest, EachEffectDisturbsTheCameraAndSettles) {
    // A fall and a kick are given an impact and an angle here so that there is something to show.
    Effects().Create<Fall>()->ImpactVelocity = 20;
    Effects().Create<FireKick>()->KickAngle = 5;
    // Asking twice for a type must give the same object, so that repeated events do not pile up
    // effects on the camera.
    for (const auto type : engine::EnumValues<CameraEffects::Type>())
        EXPECT_EQ(Effects().Create(type), Effects().Create(type));
    for (const auto& rumble : rig_->FindAll<Rumble>()) rumble->Speed = 1000;
    for (const auto& spring : rig_->FindAll<SpringEffect>()) {
        spring->Mass = spring->Distance = 1;
        spring->Strength = 80;
        spring->Damping = 10;
    }

    // The effects are played one by one. Each must have settled before the next, or its remains
    // would pass for the next one's disturbance.
    for (const auto& effect : rig_->FindAll<CameraEffect>()) {
        SCOPED_TRACE(effect->Type().Name());
        effect->Play();
        EXPECT_TRUE(RunUntil([&] { return Disturbance() > 0.03f; }, 1));
        RunSeconds(1.1f);
        EXPECT_FALSE(effect->Playing());
        EXPECT_LT(Disturbance(), 0.02f);
    }
}

TEST_F(CameraEffectsTest, AKickReachesItsAngleAndNothingDriftsWhilePaused) {
    FireKick& kick = *Effects().Create<FireKick>();
    kick.KickTime = 0.1f;
    kick.KickAngle = 5;
    kick.Play();
    // This one is given a distance but no mass, unlike the springs in the test before, and it must
    // not spoil the kick that plays beside it.
    Stomp& massless = *Effects().Create<Stomp>();
    massless.Distance = 0.5f;
    massless.Play();
    // Six frames at 60 a second are the 0.1 s of the kick, so its full angle of 5 is reached.
    RunFrames(6);
    EXPECT_NEAR(Pitch(), 5, 0.05f);

    Time::SetScale(0);
    const Vec3 paused = rig_->Position();
    // The effects are still playing, yet with no time passing the position must stay exactly
    // equal.
    RunFrames(30);
    EXPECT_EQ(rig_->Position(), paused);
}

class CameraEvents : public CameraEffectsTest {
protected:
    CameraEvents() {
        // A trigger needs a body on one side to be noticed. Kinematic, it stays where the test
        // puts it and does not fall.
        target_->Add<engine::Body>().SetKinematic(true);
        target_->Add<engine::SphereCollider>();
        target_->Add<CameraTrigger>();
        target_->SetTag("Player");
        event_.Host().SetPosition(kInside);
        event_.Host().Add<engine::SphereCollider>().SetTrigger(true);
    }

    // Jumps straight to the place and lets time run there, since the trigger reacts only in the
    // physics steps that follow.
    void GoTo(Vec3 place, float seconds) {
        target_->SetPosition(place);
        RunSeconds(seconds);
    }

    static constexpr Vec3 kInside{10, 0, 0};
    CameraEvent& event_ = Make<CameraEvent>();
};

// The field of view eases from 60 to 70 in one second, so it is at 65 halfway. Returning while it
// is still easing back must not make that passing value the one to restore: the last exit has to
// give 60.
TEST_F(CameraEvents, AParameterEasesInAndIsRestoredEvenAfterAQuickReturn) {
    event_.Type = CameraEvent::EventType::ConfigParam;
    event_.StringParam0 = "FOV";
    event_.ConfigParamValueType = camera::ConfigValue::Range;
    event_.ConfigParamFloat = 70;
    event_.SmoothFloatParams = event_.RestoreOnExit = true;
    event_.SmoothTimeout = 1;

    GoTo(kInside, 0.5f);
    EXPECT_NEAR(FieldOfView(), 65, 0.6f);
    GoTo({}, 0.2f);
    GoTo(kInside, 1.2f);
    EXPECT_FLOAT_EQ(FieldOfView(), 70);
    // With no easing time the restore is immediate, so a tenth of a second is enough.
    event_.SmoothTimeout = 0;
    GoTo({}, 0.1f);
    EXPECT_FLOAT_EQ(FieldOfView(), 60);
}

TEST_F(CameraEvents, AConfigurationModeIsRestoredAfterItsTime) {
    event_.Type = CameraEvent::EventType::ConfigMode;
    event_.StringParam0 = "Aim";
    event_.RestoreOnTimeout = true;
    event_.RestoreTimeout = 1;

    // At 0.8 s after entering, the mode is still "Aim" although the target has left, so leaving
    // does not restore it. At 1.2 s the time of one second is over and it is back.
    GoTo(kInside, 0.2f);
    GoTo({}, 0.6f);
    EXPECT_EQ(Tuning().GetCurrentMode(), "Aim");
    RunSeconds(0.4f);
    EXPECT_EQ(Tuning().GetCurrentMode(), "Default");
}

}  // namespace
}  // namespace game
