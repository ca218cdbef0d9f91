/*
 * Changes a body between robot and car. Transform checks the cooldown and the room, then starts
 * one of two timed routines, during which transformating bars a second start. RobotToCar takes a
 * car from the pool, gives it the body's health, defence and faction and hangs the body under it;
 * while the body is a car, OnStep copies the car's health back. CarToRobot sets the body down
 * where the car stood, returns the car and unfolds the robot. Init must have found the parts
 * first, and ResetToRobotForm cuts all this short without the animation.
 */
#include "game/actors/body/transformer.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/reflect/description.h"
#include "engine/scene/routine.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/config/config_modes.h"
#include "game/camera_input/effects/effect_manager.h"
#include "game/camera_input/effects/rumbles.h"
#include "game/camera_input/input/input_manager.h"
#include "game/camera_input/modes/camera_mode.h"
#include "game/core/globals/point_sound_manager.h"
#include "game/core/pools/pool_manager.h"
#include "game/npc/body/base_npc.h"
#include "game/npc/combat/smart_humanoid_controller.h"
#include "game/npc/controllers/base_controller_npc.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/vehicles/dont_go_through_things.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_status.h"

namespace game {
namespace {

constexpr float kRobotRoomLift = 0.2f;  // metres above the robot's place in the car, where the room check starts
constexpr float kRobotRoomHeight = 4;   // metres of room a robot needs above it
constexpr float kFreshCarHealth = 100;  // what a car keeps when the robot has left it
constexpr float kHeavyProp = 5;         // kg from which a hit prop makes no sound

}  // namespace

ENGINE_TYPE(Transformer);

void Transformer::Describe(Description<Transformer>& type) {
    type.Field("DebugLog", &Transformer::DebugLog)
        .Field("robotModel", &Transformer::robotModel)
        .Field("transformationModel", &Transformer::transformationModel)
        .Field("timeToTPose", &Transformer::timeToTPose)
        .Field("timeToTransformation", &Transformer::timeToTransformation)
        .Field("carPrefab", &Transformer::carPrefab)
        .Field("carOffset", &Transformer::carOffset)
        .Field("transformationCollider", &Transformer::transformationCollider)
        .Field("isPlayer", &Transformer::isPlayer)
        .Field("animationDirection", &Transformer::animationDirection)
        .Field("SpaceCheckMask", &Transformer::SpaceCheckMask)
        .Field("transformationTryCD", &Transformer::transformationTryCD);
}

void Transformer::OnStart() {
    // Holds the Terrain layer, whatever its name says; the car's room check and Effects leave that
    // layer out.
    bigDynamicLayer = engine::Layers::Index("Terrain");
    Init(TransformerForm::Robot);
}

void Transformer::Say(std::string_view line) const {
    if (DebugLog) Log::Info("{}", line);
}

void Transformer::Init(TransformerForm form) {
    if (inited) return;
    Say("Заинициэйтился");
    robotModel->SetActive(true);
    currentForm = form;
    const auto heroMotion = Host().Find<AnimationController>();
    mainController = heroMotion;
    baseNpc = Host().Find<ITransformingNpc>();
    mainAnimator = heroMotion ? heroMotion->MainAnimator
                   : baseNpc  ? baseNpc->BodyAnimator()
                              : robotModel->FindInChildren<engine::Animator>();
    transformAnimator = transformationModel->FindInChildren<engine::Animator>(engine::Search::IncludeInactive);
    transformationModel->SetActive(false);
    // Measured once for good: the lines below shrink the box to nothing, so a second Init after
    // DeInit would read a size of zero.
    if (!std::exchange(measured, true)) {
        trColSize = transformationCollider->Size();
        trColCenter = transformationCollider->Center();
    }
    transformationCollider->SetSize({});
    transformationCollider->Host().SetActive(false);
    owner = Host().Find<HitEntity>();
    dontGoThroughThings = Host().Find<IPassGuard>();
    rb = Host().Find<engine::Body>();
    inited = true;
}

void Transformer::DeInit() {
    // A routine left waiting would resume on a body already put away; as it cannot clear its flag
    // any more, that is done here.
    StopRoutines();
    transformating = false;
    transformationCollider->Host().SetActive(false);
    transformationModel->SetActive(false);
    inited = false;
}

void Transformer::OnFrame() {
    if (isPlayer && !transformating && InputManager::Instance()->GetInput(InputType::Action, false)) Transform();
    if (transformating && mainAnimator) mainAnimator->UseRootMotion = false;
}

void Transformer::OnStep() {
    // The car takes the hits in this form, so the owner follows its health.
    if (carStatus && currentForm == TransformerForm::Car) owner->Health = carStatus->Health;
    if (!transformating || currentForm != TransformerForm::Robot || !transformationCollider->Host().IsActive()) return;
    // The box grows with the unfolding: 0.5 s into a change of 2 s, t is 0.25 and both size and
    // centre are a quarter of the measured ones.
    const float t = std::clamp((Time::Now() - transformationStartTime) / timeToTransformation, 0.0f, 1.0f);
    transformationCollider->SetSize(trColSize * t);
    transformationCollider->SetCenter(trColCenter * t);
}

void Transformer::Transform(Ref<Object> existingCar, Ref<HitEntity> target) {
    if (transformating || Time::Now() - transformationTryTime < transformationTryCD) return;
    // Set before the room is checked, so a failed try starts the cooldown too, while a call
    // refused above does not prolong it.
    transformationTryTime = Time::Now();
    bool started = false;
    if (currentForm == TransformerForm::Car) {
        if ((started = EnoughSpaceForRobot())) StartRoutine(CarToRobot(existingCar, target));
    } else if ((started = EnoughSpaceForCar())) {
        StartRoutine(RobotToCar());
    }
    PointSoundManager::Instance()->PlaySoundAtPoint(Host().Position(),
                                                    started ? TypeOfSound::TransformationMain : TypeOfSound::Fail);
}

bool Transformer::EnoughSpaceForCar() const {
    if (currentForm == TransformerForm::Car) return true;
    const Object& box = transformationCollider->Host();
    const Vec3 scale = box.LocalScale();
    // Taken from the measured size, since the live box has been shrunk. A size of 2 at scale 1
    // gives a half size of 1.
    const Vec3 halfSize{scale.x * trColSize.x / 2, scale.y * trColSize.y / 2, scale.z * trColSize.z / 2};
    const Vec3 centre = box.Position() + box.DirectionToWorld(trColCenter);
    // Terrain is left out, or the ground under the box could count as an obstacle.
    const LayerMask mask = SpaceCheckMask & ~LayerMask::Of({bigDynamicLayer});
    for (const Ref<engine::Collider>& each : engine::Physics::OverlapBox(centre, halfSize, box.Rotation(), mask)) {
        if (each && !each->Host().IsUnder(Host()) && &each->Host() != &Host()) return false;
    }
    return true;
}

bool Transformer::EnoughSpaceForRobot() const {
    if (currentForm == TransformerForm::Robot || !Host().Parent()) return true;
    // The robot's place is the car's position less the offset with which the car was placed. The
    // ray then covers from 0.2 m to 4.2 m above it.
    const Vec3 from = Host().Parent()->Position() - OffsetAlongBody() + Vec3::Up() * kRobotRoomLift;
    return !engine::Physics::CastRay(from, Vec3::Up(), kRobotRoomHeight, SpaceCheckMask);
}

// Turns carOffset from the body's axes into the world's, so the result depends on the rotation at
// the time of the call.
Vec3 Transformer::OffsetAlongBody() const {
    return Host().Right() * carOffset.x + Host().Up() * carOffset.y + Host().Forward() * carOffset.z;
}

// The two routines pass opposite signs, so one animation serves both ways.
void Transformer::ShowUnfolding(float direction) {
    robotModel->SetActive(false);
    transformationModel->SetActive(true);
    transformAnimator->SetFloat(kSpeedMultiplier, direction);
    transformAnimator->SetBool(kTransformating, true);
}

void Transformer::SetControllerEnabled(bool on) const {
    if (baseNpc) baseNpc->SetControllerEnabled(on);
}

Routine Transformer::RobotToCar() {
    transformating = true;
    if (isPlayer) {
        CameraManager::Instance()->GetCurrentCameraMode()->SetCameraConfigMode(camera::config_modes::kDefault);
        if (const Ref<EffectManager> effects = EffectManager::Instance()) {
            if (const Ref<SprintShake> shake = effects->Host().Find<SprintShake>()) shake->Stop();
        }
    }
    co_await engine::Seconds(timeToTPose);

    mainAnimator->SetEnabled(false);
    // OnStep measures the box's growth from here, so this is set before the box is switched on.
    transformationStartTime = Time::Now();
    transformationCollider->SetSize({});
    transformationCollider->Host().SetActive(true);
    rb->SetVelocity({});
    rb->SetKinematic(true);
    ShowUnfolding(-animationDirection);
    co_await engine::Seconds(timeToTransformation);

    transformAnimator->SetBool(kTransformating, false);
    transformationModel->SetActive(false);
    currentForm = TransformerForm::Car;
    transformationCollider->Host().SetActive(false);
    if (isPlayer) mainController->ExitAnimEnd();
    Object& body = Host();
    Object& newCar =
        PoolManager::Instance()->GetFromPool(carPrefab, body.Position() + OffsetAlongBody(), body.Rotation());
    // Off while its status is filled in, so that it starts up with the robot's health rather than
    // its own.
    newCar.SetActive(false);
    car = newCar;
    const Ref<DrivableVehicle> vehicle = newCar.Find<DrivableVehicle>();
    carStatus = vehicle->GetVehicleStatus();
    carStatus->Health = owner->Health;
    carStatus->Defence = owner->Defence;
    carStatus->Faction = owner->Faction;
    newCar.SetActive(true);
    if (const Ref<engine::Body> carBody = vehicle->MainRigidbody()) carBody->SetVelocity(rb->Velocity());
    // EnoughSpaceForRobot finds the car again through this parent.
    body.SetParent(newCar);

    if (!isPlayer) {
        transformating = false;
        SetControllerEnabled(false);
        co_return;
    }
    PlayerInteractionsManager::Instance()->InstantEnterVehicle(vehicle, true);
    transformating = false;
    mainController->ExitAnimStart();
}

Routine Transformer::CarToRobot(Ref<Object> existingCar, Ref<HitEntity> target) {
    transformating = true;
    // A car given by the caller replaces the one remembered; Init returns at once if the body is
    // already set up.
    if (existingCar) {
        Init(TransformerForm::Robot);
        car = existingCar;
        carStatus = existingCar->Get<DrivableVehicle>().GetVehicleStatus();
    }
    rb->SetKinematic(true);
    SetControllerEnabled(false);
    ShowUnfolding(animationDirection);

    if (isPlayer) {
        mainController->ExitAnimStart();
        if (dontGoThroughThings) dontGoThroughThings->Remember();
        PlayerInteractionsManager::Instance()->InstantExitVehicle(true);
    } else {
        // Freed before StandUpFromCar sends the car to the pool, or the body would go along with
        // it.
        Host().SetParent(nullptr);
    }
    // Done before the wait, so the car is gone and the body in place while the animation plays.
    StandUpFromCar();
    Say("Начал проигрывать трансформацию");
    co_await engine::Seconds(timeToTransformation);

    Say("Закончил проигрывать трансформацию");
    transformAnimator->SetBool(kTransformating, false);
    robotModel->SetActive(true);
    transformationModel->SetActive(false);
    mainAnimator->SetEnabled(true);
    currentForm = TransformerForm::Robot;
    rb->SetKinematic(false);

    if (isPlayer) {
        mainController->ExitAnimEnd();
    } else {
        SetControllerEnabled(true);
        if (target && baseNpc) baseNpc->GoFor(target);
    }
    transformating = false;
}

void Transformer::StandUpFromCar() {
    const Object& from = *car;
    // Flattened, so the robot stands upright even if the car is tilted. The rotation comes before
    // the position because the offset is taken along the body's new axes.
    const Vec3 heading = from.Forward().Flat();
    Host().SetRotation(Quat::LookRotation(heading));
    Host().SetPosition(from.Position() - OffsetAlongBody());
    // Saved before ReturnCar refills the car's health and drops its status.
    owner->Health = carStatus->Health;
    ReturnCar();
}

void Transformer::ReturnCar() {
    // Refilled so that the pool's next taker does not get a damaged car.
    carStatus->Health.Setup(kFreshCarHealth, kFreshCarHealth);
    carStatus = nullptr;
    PoolManager::Instance()->ReturnToPool(*std::exchange(car, nullptr));
}

void Transformer::ResetToRobotForm() {
    // Stopped first, or a routine still waiting would go on later and undo the reset.
    StopRoutines();
    transformating = false;
    if (isPlayer) {
        mainController->ExitAnimStart();
        if (dontGoThroughThings) dontGoThroughThings->Remember();
        PlayerInteractionsManager::Instance()->InstantExitVehicle(false);
    } else {
        Host().SetParent(nullptr);
    }
    if (car) StandUpFromCar();
    transformationModel->SetActive(false);
    robotModel->SetActive(true);
    rb->SetKinematic(false);
    mainAnimator->SetEnabled(true);
    currentForm = TransformerForm::Robot;
    isPlayer ? mainController->ExitAnimEnd() : SetControllerEnabled(true);
}

void Transformer::Effects(const engine::Contact& contact) {
    if (contact.Points.empty() || !contact.Other) return;
    const Object& other = contact.Other->Host();
    if (other.Layer() == bigDynamicLayer) return;
    const float impact = std::abs(contact.ImpactSpeed());
    const Vec3 point = contact.Points.front().Position;
    const auto play = [&](TypeOfSound sound) { PointSoundManager::Instance()->PlaySoundAtPoint(point, sound); };
    const auto hitSound = impact < relativeSpeedForStrongHit ? TypeOfSound::CarHit : TypeOfSound::StrongCarHit;

    if (other.Layer() == engine::Layers::Index("Character") && impact > relativeSpeedForHitSmallDynamic) {
        play(TypeOfSound::CarHitHuman);
    } else if (other.Layer() == engine::Layers::Index("SmallDynamic") && impact > relativeSpeedForHitSmallDynamic) {
        // Something without a body sounds on each such hit. A prop with one must be lighter than 5
        // kg and find hitTimer below zero, and then sets it to 1 to hold back the next.
        if (!contact.OtherBody) {
            play(hitSound);
        } else if (contact.OtherBody->Mass() < kHeavyProp && hitTimer < 0) {
            play(hitSound);
            hitTimer = 1;
        }
    }
}

}  // namespace game
