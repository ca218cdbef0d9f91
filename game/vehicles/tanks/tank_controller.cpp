// How a tank drives, and how its wheels and tracks follow the ground.
#include "game/vehicles/tanks/tank_controller.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/physics.h"
#include "engine/physics/wheel.h"
#include "engine/reflect/description.h"
#include "engine/render/renderer.h"
#include "game/camera_input/controls/controls.h"
#include "game/camera_input/controls/input_names.h"
#include "game/core/globals/sound_manager.h"
#include "game/core/pools/pool_manager.h"
#include "game/player/player.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/tanks/drivable_tank.h"
#include "game/vehicles/tanks/tank_rules.h"

namespace game {
namespace {

constexpr std::string_view kSteerAxis = input_names::kHorizontal;
constexpr std::string_view kThrottleAxis = input_names::kVertical;
constexpr std::string_view kBumpMap = "_BumpMap";

constexpr float kRpmToDegrees = 6;  ///< degrees a second for each rpm
constexpr float kOffsetReducer = 1000;
constexpr float kTurningAidLimit = 1;  ///< radians a second about the upward axis
constexpr float kReversingRpm = 50;
constexpr float kMoveDownRpm = -10;  ///< both first wheels roll backwards below it
constexpr float kEngineRpmMultipler = 5;
constexpr float kAccelerationReducer = 10;
constexpr float kSoundRate = 2;  ///< of the way a second
constexpr float kDeInitBrakeMultipler = 10;
constexpr int kTurningAidWheel = 2;  ///< the third of each side

float RpmOf(const std::vector<Ref<engine::Wheel>>& wheels) {
    return wheels.empty() ? 0 : wheels.front()->Rpm();
}

}  // namespace

ENGINE_TYPE(TankController);

void TankController::Describe(Description<TankController>& type) {
    type.Extends<VehicleController>()
        .Field("TrackOffset", &TankController::TrackOffset)
        .Field("TrackScrollSpeedMultipler", &TankController::TrackScrollSpeedMultipler)
        .Field("EngineTorqueCurve", &TankController::EngineTorqueCurve)
        .Field("EngineTorque", &TankController::EngineTorque)
        .Field("BrakeTorque", &TankController::BrakeTorque)
        .Field("MinEngineRPM", &TankController::MinEngineRPM)
        .Field("MaxEngineRPM", &TankController::MaxEngineRPM)
        .Field("MaxSpeed", &TankController::MaxSpeed)
        .Field("SteerTorque", &TankController::SteerTorque)
        .Field("EngineRunningAudioSource", &TankController::EngineRunningAudioSource)
        .Field("EngineRunningAudioClip", &TankController::EngineRunningAudioClip)
        .Field("WheelSlipPrefab", &TankController::WheelSlipPrefab);
}

void TankController::OnCreate() {
    // Once for the controller's life, however often it is taken from the pool.
    SoundManager::Instance()->GameSoundChanged.Add({this, &TankController::OnGameSoundChanged});
}

void TankController::OnGameSoundChanged(float value) {
    currentVolume = SoundManager::Instance()->GetSoundValue() * value;
}

void TankController::Init(game::DrivableVehicle& drivableVehicle) {
    // DisableEngine and DeInit leave this false, and a controller taken from the pool again would
    // otherwise stay stopped.
    engineEnabled = true;
    VehicleController::Init(drivableVehicle);
    state = {};
    currentVolume = SoundManager::Instance()->GetSoundValue();
    if (EngineRunningAudioSource) {
        EngineRunningAudioSource->SetClip(EngineRunningAudioClip);
        EngineRunningAudioSource->Loop = true;
        EngineRunningAudioSource->Volume = currentVolume;
        EngineRunningAudioSource->Play();
    }

    // Without a DrivableTank both sides stay empty, and the loops over wheels then do nothing.
    left = right = {};
    if (const Ref<DrivableTank> tank = drivableVehicle.Host().Find<DrivableTank>()) {
        // Filled in the order of Side's fields. Spin starts empty and is sized at the end of Init;
        // Sign is 1 here and -1 on the right, so one steering input acts on the two tracks in
        // opposite senses.
        left = {tank->WheelTransformLeft,
                tank->WheelCollidersLeft,
                tank->UselessGearTransformsLeft,
                tank->TrackBoneTransformsLeft,
                tank->TrackObjectLeft,
                {},
                1};
        right = {tank->WheelTransformsRight,
                 tank->WheelCollidersRight,
                 tank->UselessGearTransformsRight,
                 tank->TrackBoneTransformsRight,
                 tank->TrackObjectRight,
                 {},
                 -1};
    }
    // Worked out from the vehicle's own limit, not from the previous value here, so the player's
    // stat doesn't build up over repeated drives. A limit of 80 with a stat of 1.1 gives 88.
    MaxSpeed = drivableVehicle.MaxSpeed * player->stats.GetPlayerStat(StatsList::DrivingMaxSpeed);

    if (WheelSlipPrefab) {
        for (const Side* side : {&left, &right}) {
            for (const Ref<engine::Wheel>& wheel : side->Colliders) {
                Object& slip = PoolManager::Instance()->GetFromPool(WheelSlipPrefab, wheel->Host().Position(),
                                                                    wheel->Host().Rotation());
                slip.SetParent(wheel->Host());
                wheelSlips.push_back(slip);
            }
        }
    }
    MainRigidbody->SetMaxAngularSpeed(MaxAngularVelocity);
    // AlignWheels indexes Spin by collider without a check, so the two must have the same length.
    left.Spin.assign(left.Colliders.size(), 0);
    right.Spin.assign(right.Colliders.size(), 0);
}

void TankController::OnStep() {
    VehicleController::OnStep();
    if (!IsInitialized || !engineEnabled) return;
    AnimateGears(right);
    AnimateGears(left);
    // The engine and the brakes work on the state that ReadInputs left on the previous step, while
    // the sound gets this step's. On the first step after Init that state is all zeros.
    Engine();
    Brakes();
    ReadInputs();
    EngineSound();
}

// The wheel at index size / 2 stands for its side, the fourth of seven for example. One shared
// angle keeps the shown wheels, gears and track of a side in step even when their colliders spin
// at different rates.
float TankController::MiddleSpin(const Side& side) const {
    return side.Spin.empty() ? 0 : side.Spin[side.Spin.size() / 2];
}

void TankController::AnimateGears(const Side& side) const {
    const float spin = MiddleSpin(side);
    for (size_t i = 0; i < side.Gears.size() && i < side.Colliders.size(); ++i) {
        const engine::Wheel& wheel = *side.Colliders[i];
        side.Gears[i]->SetRotation(wheel.Host().Rotation() * Quat::Euler(spin, 0, 0));
    }
}

void TankController::Engine() {
    // Over the limit each wheel gets zero torque, steering included, and the turning aid is
    // skipped as well. Both figures are displayed speed: 80 is about 26.7 m/s.
    const bool tooFast = state.speed > MaxSpeed;
    const float share = EngineTorqueCurve.Evaluate(state.speed);
    for (const Side* side : {&left, &right}) {
        for (const Ref<engine::Wheel>& wheel : side->Colliders) {
            const tank::TrackInput input{.Motor = state.motorInput,
                                         .Steer = state.steerInput,
                                         .Side = side->Sign,
                                         .Reversing = state.reversing,
                                         .Speed = state.speed,
                                         .Grounded = wheel->IsGrounded(),
                                         .Rpm = wheel->Rpm()};
            wheel->SetMotorTorque(tooFast ? 0 : tank::TrackTorque(input, EngineTorque, share));
        }
    }
    if (tooFast) return;

    const auto aidWheelGrounded = [](const Side& side) {
        return static_cast<int>(side.Colliders.size()) > kTurningAidWheel &&
               side.Colliders[kTurningAidWheel]->IsGrounded();
    };
    // True while the hull yaws slower than the limit, so the aid helps a slow turn along and stops
    // at 1 radian a second.
    const bool turning = std::abs(MainRigidbody->AngularVelocity().y) < kTurningAidLimit;
    if ((aidWheelGrounded(left) || aidWheelGrounded(right)) && turning) {
        const Vec3 axis = state.reversing ? Vec3::Down() : Vec3::Up();
        // VelocityChange ignores the body's inertia, so the step time makes SteerTorque an
        // acceleration: with 3, full steering and a step of 0.02 s, each step adds 0.06 radians a
        // second.
        MainRigidbody->AddLocalTorque(axis * (state.steerInput * SteerTorque * Time::Delta()),
                                      engine::Push::VelocityChange);
    }
}

void TankController::Brakes() {
    SetBrakes(tank::BrakeTorque(state.motorInput, state.steerInput, state.speed, RpmOf(left.Colliders), BrakeTorque));
}

void TankController::SetBrakes(float torque) {
    for (const Side* side : {&left, &right}) {
        for (const Ref<engine::Wheel>& wheel : side->Colliders) wheel->SetBrakeTorque(torque);
    }
}

void TankController::ReadInputs() {
    state.motorInput = Controls::GetAxis(kThrottleAxis);
    state.steerInput = Controls::GetAxis(kSteerAxis);
    const float firstLeft = RpmOf(left.Colliders), firstRight = RpmOf(right.Colliders);
    // Negative throttle counts as reversing only while the first left wheel turns below 50 rpm; at
    // 200 rpm forwards the same input leaves the flag false.
    state.reversing = state.motorInput < 0 && firstLeft < kReversingRpm;
    // Steering keeps its screen sense while it rolls backwards.
    if (firstLeft < kMoveDownRpm && firstRight < kMoveDownRpm && !state.reversing) state.steerInput = -state.steerInput;

    const Vec3 velocity = MainRigidbody->Velocity();
    state.speed = ToShowSpeedMultipler * velocity.Length();
    const float forward = Dot(velocity, DrivableVehicle->Host().Forward());
    state.acceleration = (forward - state.lastVelocity) / Time::Delta();
    state.lastVelocity = forward;
    // Drag grows with forward acceleration: 5 m/s² gives 0.5, 10 or more gives 1, and steady speed
    // or slowing down gives 0.
    MainRigidbody->SetDrag(engine::Clamp01(state.acceleration / kAccelerationReducer));
    // With the defaults, first wheels at 200 rpm each give 1000 + 5 * 400 = 3000, and from 800 rpm
    // combined it stays at 5000. Equal and opposite spins cancel out and give the minimum.
    state.engineRPM = engine::Clamp(MinEngineRPM + kEngineRpmMultipler * std::abs(firstLeft + firstRight), MinEngineRPM,
                                    MaxEngineRPM);
}

void TankController::EngineSound() {
    if (!EngineRunningAudioSource) return;
    // Each step closes this share of the remaining gap: 0.04 at a step of 0.02 s. The cap keeps a
    // step longer than half a second from overshooting the target.
    const float fraction = std::min(1.0f, kSoundRate * Time::Delta());
    engine::SoundSource& source = *EngineRunningAudioSource;
    const float pitch =
        tank::EnginePitchTarget(state.engineRPM, MinEngineRPM, MaxEngineRPM, state.motorInput, state.steerInput);
    source.Pitch = engine::Lerp(source.Pitch, pitch, fraction);
    source.Volume = engine::Lerp(source.Volume,
                                 tank::EngineVolumeTarget(currentVolume, state.motorInput, state.steerInput), fraction);
}

void TankController::OnFrame() {
    if (!IsInitialized || !DrivableVehicle) return;
    AlignWheels(left);
    AlignWheels(right);
}

void TankController::AlignWheels(Side& side) const {
    static const LayerMask ground = LayerMask::Named({"Terrain", "SimpleStaticObject", "ComplexStaticObject"});
    const float s = DrivableVehicle->Host().LocalScale().y;
    // Read before the loop advances Spin, so the wheels and the track show the angle reached on
    // the previous frame.
    const float middle = MiddleSpin(side);
    for (size_t i = 0; i < side.Colliders.size(); ++i) {
        const engine::Wheel& wheel = *side.Colliders[i];
        const Object& mount = wheel.Host();
        const Vec3 up = mount.Up();
        const float travel = wheel.Settings().Travel, radius = wheel.Radius();
        const Vec3 centre = mount.Position();
        // The ray reaches as far as the wheel's lowest point at full travel. With travel 0.3,
        // radius 0.4, TrackOffset 0.1 and scale 1 it is 0.7 long: ground 0.5 below the mount puts
        // the hub 0.1 and the bone 0.4 below it. A miss gives 0.3 and 0.6, the same as a hit at
        // full length, so nothing jumps as the wheel leaves the ground.
        const auto hit = engine::Physics::CastRay(centre, -up, (travel + radius) * s, ground);
        const Vec3 hub = hit ? hit->Point + up * (radius * s) : centre - up * (travel * s);
        const Vec3 bone =
            hit ? hit->Point + up * (TrackOffset * s) : centre - up * ((travel + radius - TrackOffset) * s);
        if (i < side.Wheels.size()) {
            side.Wheels[i]->SetPose(hub, mount.Rotation() * Quat::Euler(middle, 0, 0));
        }
        if (i < side.Bones.size()) side.Bones[i]->SetPosition(bone);
        // At 60 rpm this adds 360 degrees a second. Each wheel keeps its own count, though only
        // the middle one's is shown.
        side.Spin[i] += wheel.Rpm() * kRpmToDegrees * Time::Delta();
    }
    if (side.Track) {
        // A full turn of 360 degrees moves the texture by 0.36 at a scroll speed of 1. The bump
        // map takes the same offset, or its relief would slide against the main texture.
        const Vec2 offset{middle / kOffsetReducer * TrackScrollSpeedMultipler, 0};
        side.Track->Overrides.Slot(engine::kMainTexture).Offset = offset;
        side.Track->Overrides.Slot(kBumpMap).Offset = offset;
    }
}

void TankController::DisableEngine() {
    VehicleController::DisableEngine();
    if (EngineRunningAudioSource) EngineRunningAudioSource->Stop();
    engineEnabled = false;
}

void TankController::Drowning() {
    // The engine goes off first: OnStep then returns early, and Brakes no longer replaces the
    // torque set below.
    DisableEngine();
    SetBrakes(BrakeTorque);
}

void TankController::DeInit(engine::Action callbackAfterDeInit) {
    // The base hands the controller back at its end, so everything of it is done first.
    engineEnabled = false;
    if (EngineRunningAudioSource) EngineRunningAudioSource->Stop();
    // Has to run while the sides still hold their wheels, since SetBrakes walks them. With the
    // default of 250, each wheel is left braked at 2500 N·m.
    SetBrakes(BrakeTorque * kDeInitBrakeMultipler);
    for (const Ref<Object>& slip : std::exchange(wheelSlips, {})) {
        if (slip) PoolManager::Instance()->ReturnToPool(slip);
    }
    left = right = {};
    VehicleController::DeInit(std::move(callbackAfterDeInit));
}

}  // namespace game
