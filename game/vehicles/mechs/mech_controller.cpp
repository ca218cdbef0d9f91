// How a mech walks, sounds and, for the spider, follows the ground.
#include "game/vehicles/mechs/mech_controller.h"

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/physics.h"
#include "engine/reflect/description.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/controls/controls.h"
#include "game/camera_input/controls/input_names.h"
#include "game/camera_input/input/input_manager.h"
#include "game/core/globals/point_sound_manager.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/vehicles/mechs/drivable_mech.h"
#include "game/vehicles/mechs/mech_animation_controller.h"
#include "game/vehicles/mechs/mech_control_panel.h"

namespace game {
namespace {

constexpr std::string_view kTurnRightButton = input_names::kTurnRight;
constexpr std::string_view kTurnLeftButton = input_names::kTurnLeft;
// Both axes must lie within this for the mech to count as standing.
constexpr float kStanding = 0.2f;
constexpr float kWalking = 0.45f;
constexpr float kSidestep = 0.75f;
// A stick pushed fully on both axes has a length of about 1.41, so lengths from here up are
// diagonals and get the slower stride.
constexpr float kFullStick = 1.25f;
constexpr float kSlowerStride = 0.7f;
constexpr float kSidestepStride = 1.2f;
// The stick length, at a stride of 1, that reaches the top pitch.
constexpr float kStrideSpan = 1.2f;
constexpr float kBackingInput = -0.8f;
constexpr float kGroundFollowRate = 5;  ///< of the way a second

}  // namespace

ENGINE_TYPE(MechController);
ENGINE_TYPE(MechBigfootController);
ENGINE_TYPE(MechSpiderController);

void MechController::Describe(Description<MechController>& type) {
    type.Extends<VehicleController>()
        .Field("GroundMask", &MechController::GroundMask)
        .Field("FootStepsClip", &MechController::FootStepsClip)
        .Field("IdleClip", &MechController::IdleClip)
        .Field("StadUp", &MechController::StadUp)
        .Field("SitDown", &MechController::SitDown)
        .Field("IdlePitch", &MechController::IdlePitch)
        .Field("minMovePitch", &MechController::minMovePitch)
        .Field("maxMovePitch", &MechController::maxMovePitch);
}

void MechBigfootController::Describe(Description<MechBigfootController>& type) {
    type.Extends<MechController>()
        .Field("toSideRotation", &MechBigfootController::toSideRotation)
        .Field("toBackRotation", &MechBigfootController::toBackRotation);
}

void MechSpiderController::Describe(Description<MechSpiderController>& type) {
    type.Extends<MechController>();
}

// The new range comes before the old one in the arguments. Nothing is clamped: from 0..10 to 0..1,
// 5 gives 0.5 and 15 gives 1.5. An old range of no width gives the new minimum instead of dividing
// by zero.
float MechController::NormalizeValue(float value, float minNewRange, float maxNewRange, float minOldRange,
                                     float maxOldRange) {
    const float span = maxOldRange - minOldRange;
    return span == 0 ? minNewRange : minNewRange + (value - minOldRange) * (maxNewRange - minNewRange) / span;
}

// With pitches 0.4 to 1.2, straight ahead (0, 1) gives 0.4 + 0.8 / 1.2, about 1.07. Pure sideways
// (1, 0) counts as a sidestep and gives 1.2. A full diagonal (1, 1) is slowed by 0.7 and comes to
// about 1.06, close to straight walking.
float MechController::StepPitch(Vec2 move, float minPitch, float maxPitch) {
    const bool sidestep = std::abs(move.y) <= kWalking && std::abs(move.x) >= kSidestep;
    const float stride = sidestep ? kSidestepStride : (move.Length() < kFullStick ? 1.0f : kSlowerStride);
    return minPitch + move.Length() * stride * (maxPitch - minPitch) / kStrideSpan;
}

void MechController::Init(game::DrivableVehicle& drivableVehicle) {
    VehicleController::Init(drivableVehicle);
    // Replacing the whole struct also clears the sound timer, the inputs and the due step of the
    // last use. The animation controller is sought among the parents, so this object must already
    // hang under the mech.
    use_ = {.DrivableMech = drivableVehicle.Host().Find<DrivableMech>(),
            .AnimationController = Host().FindInParents<MechAnimationController>()};
    use_.AnimationController->SetEnabled(true);
    use_.AnimationController->StandUp();
    EffectForEnableOrDisable(true);
}

void MechController::EffectForEnableOrDisable(bool enable) {
    // Goes through the point sound manager, not the engine source, so it neither cuts off a
    // footstep nor holds the next one back.
    PointSoundManager::Instance()->PlayCustomClipAtPoint(Host().Position(), enable ? StadUp : SitDown);
}

void MechController::OnStep() {
    if (!IsInitialized || !DrivableVehicle) return;
    if (DrivableVehicle->DeepInWater) {
        // Getting out hands this controller back to the pool: nothing of it may be touched after.
        PlayerInteractionsManager::Instance()->GetOutFromVehicle(false);
        return;
    }
    // Footsteps works from the inputs stored one step earlier; on the first step after Init they
    // are still zero, which counts as standing.
    Footsteps();
    Inputs();
}

void MechController::Inputs() {
    use_.Inputs.move = InputManager::Instance()->GetInput(InputType::Move, Vec2{});
    use_.Inputs.fire = Controls::GetButton(LaserShootStateName);
    use_.Inputs.right90 = Controls::GetButton(kTurnRightButton);
    use_.Inputs.left90 = Controls::GetButton(kTurnLeftButton);
    use_.AnimationController->Move(use_.Inputs);
}

void MechController::PlaySpecial(const Ref<engine::SoundClip>& clip) {
    if (!EngineAudioSource || !clip) return;
    // Footsteps leaves its own pitch on this shared source. At pitch 1 the clip lasts as long as
    // its length, which the timer below relies on.
    EngineAudioSource->Pitch = 1;
    EngineAudioSource->SetClip(clip);
    EngineAudioSource->Play();
    // Holds back the ordinary steps until the clip is over. When the source or the clip is missing
    // the timer is not set, and steps go on as before.
    use_.SpecialSoundTimer = clip->Length();
}

void MechController::Footsteps() {
    if (use_.SpecialSoundTimer > 0) {
        use_.SpecialSoundTimer -= Time::Delta();
        return;
    }
    if (!EngineAudioSource) return;
    const Vec2 move = use_.Inputs.move;
    const bool standing = std::abs(move.y) <= kStanding && std::abs(move.x) <= kStanding;
    // A standing mech whose animator has been stopped makes no idle sound.
    if (standing && !use_.AnimationController->IsEnabled()) return;
    const Ref<engine::SoundClip> clip = standing ? IdleClip : FootStepsClip;
    // The pitch doubles as the pause in seconds before the sound: an idle pitch of 0.8 waits 0.8
    // seconds after the source is found silent.
    const float pitch = standing ? IdlePitch : StepPitch(move, minMovePitch, maxMovePitch);
    engine::SoundSource& source = *EngineAudioSource;
    if (source.IsPlaying()) return;
    // The next step sounds a little after the last one has ended.
    if (!use_.NextStepAt) use_.NextStepAt = Time::Now() + pitch;
    // The due time is fixed when the silence is first noticed. Moving the stick during the wait
    // changes the clip and pitch that will play, but not the moment.
    if (Time::Now() < *use_.NextStepAt) return;
    use_.NextStepAt.reset();
    source.SetClip(clip);
    source.Pitch = pitch;
    source.Play();
}

void MechController::DeInit(engine::Action callbackAfterDeInit) {
    DrivableVehicle->CalculateInertiaTensor();
    // The centred stick goes through Move once more, so the animator does not keep the last
    // walking values while it sits down. This and Down need the animation controller, so its
    // reference is dropped after them.
    use_.Inputs.move = {};
    use_.AnimationController->Move(use_.Inputs);
    use_.AnimationController->Down();
    EffectForEnableOrDisable(false);
    use_.DrivableMech = nullptr;
    use_.AnimationController = nullptr;
    // The base comes last because the lines above still use the vehicle.
    VehicleController::DeInit(std::move(callbackAfterDeInit));
}

void MechBigfootController::Init(game::DrivableVehicle& drivableVehicle) {
    MechController::Init(drivableVehicle);
    MechControlPanel::Instance()->EnableToSideRotationButtons();
}

void MechBigfootController::Footsteps() {
    // The timer keeps a held button from restarting the clip on every step; when the clip has run
    // out and the button is still down, it plays again.
    if (use_.SpecialSoundTimer <= 0 &&
        (Controls::GetButton(kTurnRightButton) || Controls::GetButton(kTurnLeftButton))) {
        PlaySpecial(toSideRotation);
    }
    if (use_.Inputs.move.y <= kBackingInput && use_.SpecialSoundTimer <= 0) PlaySpecial(toBackRotation);
    // Runs even after a special clip has started, since the base method is what counts the timer
    // down.
    MechController::Footsteps();
}

void MechSpiderController::Init(game::DrivableVehicle& drivableVehicle) {
    MechController::Init(drivableVehicle);
    cameraTransform = CameraManager::Instance()->Host();
    // Starting from the present rotation keeps OnFrame from turning the body before the first
    // ground ray is cast.
    targetRotation = DrivableVehicle->Host().Rotation();
}

void MechSpiderController::OnStep() {
    MechController::OnStep();
    // Checked again because the base step may have made the player get out in deep water, which
    // hands this controller back.
    if (!IsInitialized || !DrivableVehicle) return;
    const Object& body = DrivableVehicle->Host();
    const auto hit = engine::Physics::CastRay(body.Position(), -body.Up(), RayDistance, GroundMask);
    // The shortest turn from the body's up to the ground's normal is put on top of the present
    // rotation, so the body tilts to the slope and keeps its heading.
    targetRotation = hit ? Quat::FromTo(body.Up(), hit->Normal) * body.Rotation() : Quat{};
}

void MechSpiderController::OnFrame() {
    if (!IsInitialized || !DrivableVehicle) return;
    Object& body = DrivableVehicle->Host();
    // At 50 frames a second this covers 5 * 0.02, a tenth of the remaining way, per frame, which
    // smooths the jumps between ground rays.
    body.SetRotation(Slerp(body.Rotation(), targetRotation, kGroundFollowRate * Time::Delta()));
    if (use_.DrivableMech && use_.DrivableMech->rotatedPart && cameraTransform) {
        // The offset is negative, so the part looks at a point 100 units behind the camera and
        // turns its back to the aim. The shooting cone, which lies behind the body, follows the
        // same convention.
        use_.DrivableMech->rotatedPart->LookAt(cameraTransform->Position() + cameraTransform->Forward() * CameraOffset);
    }
}

}  // namespace game
