/*
 * Seats a posed model at the wheel and swaps it for a pooled NPC when the driver leaves.
 * InitDriver takes the model and its hit box from the pool. After that the driver is let out over
 * several frames by GetOut, thrown out at once by DropRagdoll, or simply cleared away by
 * DeInitDriver. The first two go through TakeNpc, which clears OnVehicle so that the seat is left
 * only once, and end in LeaveVehicle, which returns this object to its pool. They share their
 * state in use_, which the next InitDriver replaces whole.
 */
#include "game/vehicles/ai/dummy_driver.h"

#include "engine/physics/collider.h"
#include "engine/reflect/description.h"
#include "game/actors/body/bone_names.h"
#include "game/actors/factions/factions_manager.h"
#include "game/actors/sensors/water_sensor.h"
#include "game/core/pools/pool_manager.h"
#include "game/npc/body/base_npc.h"
#include "game/npc/combat/smart_humanoid_animation_controller.h"
#include "game/npc/combat/smart_humanoid_controller.h"
#include "game/npc/combat/smart_humanoid_weapon_controller.h"
#include "game/npc/status/driver_status.h"
#include "game/npc/status/humanoid_status_npc.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/ai/autopilot.h"
#include "game/vehicles/ai/traffic_seat.h"
#include "game/vehicles/drivable_vehicle.h"

namespace game {
namespace {

// Indices into a vehicle's EnterFromPositions.
constexpr int kLeftDoorPoint = 0;
constexpr int kPulledOutPoint = 2;
constexpr int kCorpsePoint = 4;

constexpr float kCorpseFallAnimationLength = 1.7f;  ///< seconds
constexpr float kDropForce = 20000;                 ///< N
constexpr float kThrowDownForce = 1400;             ///< N
constexpr float kThrowDownLift = 0.05f;
constexpr int kThrowDownSteps = 4;
constexpr float kFloatingDepth = 1.6f;  ///< metres

/// Lets an NPC pass through the vehicle's side, or makes it solid again.
void SetGhostly(BaseNPC& npc, bool ghostly) {
    for (const Ref<engine::Collider>& collider : npc.Host().FindAll<engine::Collider>()) collider->SetTrigger(ghostly);
    // With nothing but triggers for colliders the body would fall through the ground, so it is
    // kinematic for as long.
    npc.NPCRigidbody->SetKinematic(ghostly);
}

void TakeSlotFor(BaseNPC& npc) {
    const Ref<TrafficManager> traffic = TrafficManager::instance;
    if (!traffic) return;
    traffic->TakePedestrianSlot(npc);
    // The slot is given back as the NPC returns to its pool, so taking it and adding this event
    // belong together.
    PoolManager::Instance()->AddBeforeReturnEvent(npc, {traffic.Get(), &TrafficManager::FreePedestrianSlot});
}

void TurnOn(BaseNPC& npc, HitEntity& disturber) {
    npc.StatusNpc->OnStatusAlarm(disturber);
    if (const Ref<SmartHumanoidController> controller = npc.Rouse()) controller->AddPersonalTarget(disturber);
}

void Push(Ref<Object> bone, Vec3 force) {
    if (const Ref<engine::Body> body = bone ? bone->Find<engine::Body>() : nullptr) body->AddForce(force);
}

Routine ThrowDown(Ref<Object> hips, Vec3 backwards) {
    co_await engine::NextFrame();
    // The push is spread over four physics steps, each with 1400 N backwards on hips and spine and
    // 0.05 * 1400 = 70 N upwards on the hips. The hips are checked again each time, as the ragdoll
    // may be gone by then.
    for (int step = 0; step < kThrowDownSteps && hips; ++step) {
        Push(hips, (Vec3::Up() * kThrowDownLift + backwards) * kThrowDownForce);
        Push(hips->FindDescendant(bone_names::kSpine), backwards * kThrowDownForce);
        co_await engine::NextStep();
    }
}

}  // namespace

ENGINE_TYPE(DummyDriver);

void DummyDriver::Describe(Description<DummyDriver>& type) {
    type.Field("DriverModel", &DummyDriver::DriverModel)
        .Field("DriverNPC", &DummyDriver::DriverNPC)
        .Field("DriverVehStatusPrefab", &DummyDriver::DriverVehStatusPrefab)
        .Field("getOutAnimationLength", &DummyDriver::getOutAnimationLength);
}

void DummyDriver::InitDriver(DrivableVehicle& vehicle) {
    if (!DriverModel) return;
    use_ = {.Vehicle = vehicle, .OnVehicle = true};
    DriverDead = false;
    use_.Model = PoolManager::Instance()->GetFromPool(DriverModel, Host().Position(), Host().Rotation());
    use_.Model->SetParent(Host());
    CopyTransformRecurse(*vehicle.VehicleSpecificPrefab->Skeleton, *use_.Model);

    AttachStatus(*vehicle.VehicleSpecificPrefab);
    DriverStatus = use_.StatusObject->Get<game::DriverStatus>();
    DriverStatus->Init(*use_.Model, vehicle.DriverIsVulnerable());
    vehicle.SetDummyDriver(this);
}

void DummyDriver::AttachStatus(const VehicleSpecific& model) {
    const Ref<PoolManager> pool = PoolManager::Instance();
    use_.StatusObject = pool->GetFromPool(DriverVehStatusPrefab, Host().Position());
    use_.StatusObject->SetParent(*use_.Model->FindChild(bone_names::PathFromModel({bone_names::kHips})));
    use_.StatusObject->SetLocalPose(model.DriverStatusPosition, Quat::Euler(model.DriverStatusRotation));
    // The hit box may go back to the pool by another way than ReturnModel. Clearing the reference
    // as it does keeps it from being returned twice.
    pool->AddBeforeReturnEvent(use_.StatusObject, {this, [this](Object&) { use_.StatusObject = nullptr; }});
}

void DummyDriver::CopyTransformRecurse(const Object& idealModelTransform, Object& newModel) {
    newModel.SetLocalPose(idealModelTransform.LocalPosition(), idealModelTransform.LocalRotation());
    newModel.SetLocalScale(idealModelTransform.LocalScale());
    // Parts that only the new model has, such as a held weapon, keep their own pose.
    for (const Ref<Object>& child : newModel.Children()) {
        if (const Ref<Object> ideal = idealModelTransform.TryFindChild(child->Name()))
            CopyTransformRecurse(*ideal, *child);
    }
}

void DummyDriver::DeInitDriver() {
    use_.OnVehicle = false;
    ReturnModel();
    // Somebody halfway through the door would be pooled inside the vehicle, and be counted for ever.
    if (use_.Leaving) PoolManager::Instance()->ReturnToPool(use_.Leaving);
}

void DummyDriver::ReturnModel() {
    // The hit box hangs from the model's hips, so it has to go back before the model does. Its
    // reference is cleared by the event from AttachStatus, the model's by the exchange.
    if (use_.StatusObject) PoolManager::Instance()->ReturnToPool(use_.StatusObject);
    if (use_.Model) PoolManager::Instance()->ReturnToPool(std::exchange(use_.Model, {}));
}

void DummyDriver::DeInitTrafficDriver() {
    if (const auto driver = use_.Vehicle->Host().FindInChildren<ITrafficSeat>()) driver->LeaveCar();
}

void DummyDriver::DriverDie() {
    if (!HaveDriver()) return;
    DrivableVehicle& vehicle = *use_.Vehicle;
    CopyTransformRecurse(*vehicle.VehicleSpecificPrefab->SkeletonDead, *use_.Model);
    // Set before DropPassangers, because LetOut copies it and StepOut chooses the exit and the
    // animation by it.
    DriverDead = true;
    DeInitTrafficDriver();
    if (const Ref<Autopilot> autopilot = vehicle.Host().FindInChildren<Autopilot>()) autopilot->DropPassangers();
    vehicle.StopVehicle();
}

/// The NPC that takes the seated model's place, with the health that is left to it.
BaseNPC& DummyDriver::TakeNpc(Vec3 position, Quat rotation) {
    use_.OnVehicle = false;
    BaseNPC& npc = *PoolManager::Instance()->GetFromPool<BaseNPC>(DriverNPC, position, rotation);
    if (npc.WaterSensor) npc.WaterSensor->Reset();
    if (!DriverDead) TakeSlotFor(npc);
    use_.Npc = npc.StatusNpc.As<HumanoidStatusNPC>();
    // A driver shot down to 40 while seated stands up with 40. DriverStatus sits on the hit box,
    // so this has to be read before ReturnModel hands that back.
    use_.Npc->Health.Current = DriverStatus->Health.Current;
    return npc;
}

void DummyDriver::InitOutOfVehicle(bool force, Ref<HitEntity> disturber, bool isReplaceOnRagdoll) {
    if (HaveDriver() && use_.OnVehicle) StartRoutine(GetOut(force, disturber, isReplaceOnRagdoll));
}

Routine DummyDriver::GetOut(bool force, Ref<HitEntity> disturber, bool isReplaceOnRagdoll) {
    StepOut(force);
    const float pulledOut = use_.Vehicle->VehicleSpecificPrefab->forceGetOutAnimationLength;
    // A fall as a ragdoll sets the wait even when `force` is given too; after that comes the
    // vehicle's own time for pulling out, and last the driver's for getting out.
    co_await engine::Seconds(isReplaceOnRagdoll ? kCorpseFallAnimationLength
                             : force            ? pulledOut
                                                : getOutAnimationLength);

    // It may have been killed or taken away meanwhile.
    if (const Ref<BaseNPC> npc = std::exchange(use_.Leaving, {})) {
        StandClear(*npc);
        if (disturber && !DriverDead) TurnOn(*npc, *disturber);
        if (DriverDead) {
            use_.Npc->ReplaceOnRagdoll(false);
        } else if (isReplaceOnRagdoll) {
            const Vec3 backwards = -npc->Host().Forward();
            use_.Npc->ReplaceOnRagdoll(true);
            // Awaited, so that LeaveVehicle returns this object to its pool only when the pushing
            // is over.
            co_await ThrowDown(use_.Npc->GetRagdollHips(), backwards);
        }
    }
    if (force && disturber && disturber->Faction == Faction::Player) FactionsManager::Instance()->CommitedACrime();
    // The event is emptied before it is raised, so a handler that adds itself anew while it runs
    // is kept for the next exit.
    std::exchange(DummyExitEvent, {}).Raise();
    LeaveVehicle();
}

void DummyDriver::StepOut(bool force) {
    DrivableVehicle& vehicle = *use_.Vehicle;
    // Being pulled out goes before being dead: a corpse with `force` still uses point 2, and
    // without it point 4.
    const int exit = force ? kPulledOutPoint : DriverDead ? kCorpsePoint : kLeftDoorPoint;
    const Object& point = *engine::At(vehicle.VehiclePoints.EnterFromPositions, exit);
    BaseNPC& npc = TakeNpc(point.Position(), point.Rotation());
    ReturnModel();

    use_.Leaving = npc;
    const auto forget = [driver = Ref(this), &npc](Object&) {
        // This runs whenever the NPC is pooled, perhaps long after the exit, when the seat may
        // have another driver on the way out. Only a match may be cleared. The NPC is made solid
        // in either case, so that it does not come out of the pool as a ghost.
        if (driver && driver->use_.Leaving == &npc) driver->use_.Leaving = nullptr;
        if (npc.WaterSensor) npc.WaterSensor->Reset();
        SetGhostly(npc, false);
    };
    PoolManager::Instance()->AddBeforeReturnEvent(npc, {&npc, forget});
    SetGhostly(npc, true);
    npc.Host().SetParent(vehicle.Host());

    SmartHumanoidController& controller = *npc.Rouse();
    controller.AnimationController->StartInCar(vehicle.GetVehicleType(), force, DriverDead);
    controller.WeaponController->HideWeapon();
    // The NPC must not act on its own while the exit animation plays; StandClear turns the
    // controller on again.
    controller.SetEnabled(false);
}

void DummyDriver::StandClear(BaseNPC& npc) const {
    if (const auto controller = npc.CurrentController().As<SmartHumanoidController>()) {
        controller->WeaponController->ShowWeapon();
        controller->SetEnabled(true);
    }
    SetGhostly(npc, false);
    npc.Host().SetParent(nullptr);
    // The vehicle may stand on a slope, and its tilt would otherwise stay with the NPC.
    npc.Host().SetForward(npc.Host().Forward().Flat());
    if (!DriverDead) npc.QuietControllerType = BaseNPC::NPCControllerType::Pedestrian;
}

void DummyDriver::DropRagdoll(Ref<HitEntity> disturber, Vec3 direction, bool canWakeUp, bool isOnWater,
                              float waterHight) {
    if (!HaveDriver() || !use_.OnVehicle) return;
    // The seated model is still there to give its place, since it goes back to the pool only with
    // LeaveVehicle.
    BaseNPC& npc = TakeNpc(use_.Model->Position(), use_.Model->Rotation());
    npc.QuietControllerType = BaseNPC::NPCControllerType::Pedestrian;
    if (disturber) TurnOn(npc, *disturber);
    if (disturber && disturber->Faction == Faction::Player) {
        const Ref<FactionsManager> factions = FactionsManager::Instance();
        canWakeUp ? factions->PlayerAttackHuman(*use_.Npc) : factions->CommitedACrime();
    }

    // The model's own place under the NPC stays as it is; only its bones take the seated pose.
    CopyTransformRecurse(*use_.Vehicle->VehicleSpecificPrefab->Skeleton->FindChild(bone_names::kRoot),
                         *npc.RootModel->FindChild(bone_names::kRoot));
    use_.Npc->IsInWater = isOnWater;
    // Water at a height of 10 is passed on as 10 - 1.6 = 8.4.
    use_.Npc->LastWaterHeight = waterHight - kFloatingDepth;
    use_.Npc->ReplaceOnRagdoll(canWakeUp);
    Push(use_.Npc->GetRagdollHips(), direction * kDropForce);
    LeaveVehicle();
}

void DummyDriver::LeaveVehicle() {
    use_.Vehicle->StopVehicle();
    // This finds the seat through use_.Vehicle, so the vehicle must still be set. The return to
    // the pool comes last, as the object may be handed out again after it.
    DeInitTrafficDriver();
    DeInitDriver();
    PoolManager::Instance()->ReturnToPool(this);
}

}  // namespace game
