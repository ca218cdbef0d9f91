#include "game/vehicles/ai/dummy_driver.h"

#include "engine/physics/collider.h"
#include "engine/reflect/description.h"
#include "game/core/pools/pool_manager.h"
#include "game/npc/body/base_npc.h"
#include "game/npc/combat/smart_humanoid_animation_controller.h"
#include "game/npc/combat/smart_humanoid_controller.h"
#include "game/npc/combat/smart_humanoid_weapon_controller.h"
#include "game/npc/factions/factions_manager.h"
#include "game/npc/status/driver_status.h"
#include "game/npc/status/humanoid_status_npc.h"
#include "game/player/sensors/water_sensor.h"
#include "game/traffic/traffic_driver.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/ai/autopilot.h"
#include "game/vehicles/drivable_vehicle.h"

namespace game {
namespace {

constexpr char kHipsPath[] = "metarig/hips";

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
    npc.NPCRigidbody->SetKinematic(ghostly);
}

void TakeSlotFor(BaseNPC& npc) {
    const Ref<TrafficManager> traffic = TrafficManager::instance;
    if (!traffic) return;
    traffic->TakePedestrianSlot(npc);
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
    for (int step = 0; step < kThrowDownSteps && hips; ++step) {
        Push(hips, (Vec3::Up() * kThrowDownLift + backwards) * kThrowDownForce);
        Push(hips->FindDescendant("spine"), backwards * kThrowDownForce);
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
    driverOnVehicle = true;
    DriverDead = false;
    localDrivableVehicle = vehicle;
    initedStatusNpc = nullptr;
    initedDriverModel = PoolManager::Instance()->GetFromPool(DriverModel, Host().Position(), Host().Rotation());
    initedDriverModel->SetParent(Host());
    CopyTransformRecurse(*vehicle.VehicleSpecificPrefab->Skeleton, *initedDriverModel);

    if (!driverStatusGO) AttachStatus(*vehicle.VehicleSpecificPrefab);
    DriverStatus = driverStatusGO->Get<game::DriverStatus>();
    DriverStatus->Init(*initedDriverModel, vehicle.DriverIsVulnerable());
    vehicle.SetDummyDriver(this);
}

void DummyDriver::AttachStatus(const VehicleSpecific& model) {
    const Ref<PoolManager> pool = PoolManager::Instance();
    driverStatusGO = pool->GetFromPool(DriverVehStatusPrefab, Host().Position());
    driverStatusGO->SetParent(*initedDriverModel->FindChild(kHipsPath));
    driverStatusGO->SetLocalPose(model.DriverStatusPosition, Quat::Euler(model.DriverStatusRotation));
    pool->AddBeforeReturnEvent(driverStatusGO, {this, [this](Object&) { driverStatusGO = nullptr; }});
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
    driverOnVehicle = false;
    ReturnModel();
    // Somebody halfway through the door would be pooled inside the vehicle, and be counted for ever.
    if (leavingNpc_) PoolManager::Instance()->ReturnToPool(leavingNpc_);
}

void DummyDriver::ReturnModel() {
    if (driverStatusGO) PoolManager::Instance()->ReturnToPool(driverStatusGO);
    if (initedDriverModel) PoolManager::Instance()->ReturnToPool(std::exchange(initedDriverModel, {}));
}

void DummyDriver::DeInitTrafficDriver() {
    if (const auto driver = localDrivableVehicle->Host().FindInChildren<TrafficDriver>()) {
        PoolManager::Instance()->ReturnToPool(driver);
    }
}

void DummyDriver::DriverDie() {
    if (!HaveDriver()) return;
    DrivableVehicle& vehicle = *localDrivableVehicle;
    CopyTransformRecurse(*vehicle.VehicleSpecificPrefab->SkeletonDead, *initedDriverModel);
    DriverDead = true;
    DeInitTrafficDriver();
    if (const Ref<Autopilot> autopilot = vehicle.Host().FindInChildren<Autopilot>()) autopilot->DropPassangers();
    vehicle.StopVehicle();
}

/// The NPC that takes the seated model's place, with the health that is left to it.
BaseNPC& DummyDriver::TakeNpc(Vec3 position, Quat rotation) {
    driverOnVehicle = false;
    BaseNPC& npc = *PoolManager::Instance()->GetFromPool<BaseNPC>(DriverNPC, position, rotation);
    if (npc.WaterSensor) npc.WaterSensor->Reset();
    if (!DriverDead) TakeSlotFor(npc);
    initedStatusNpc = npc.StatusNpc.As<HumanoidStatusNPC>();
    initedStatusNpc->Health.Current = DriverStatus->Health.Current;
    return npc;
}

void DummyDriver::InitOutOfVehicle(bool force, Ref<HitEntity> disturber, bool isReplaceOnRagdoll) {
    if (HaveDriver() && driverOnVehicle) StartRoutine(GetOut(force, disturber, isReplaceOnRagdoll));
}

Routine DummyDriver::GetOut(bool force, Ref<HitEntity> disturber, bool isReplaceOnRagdoll) {
    StepOut(force);
    const float pulledOut = localDrivableVehicle->VehicleSpecificPrefab->forceGetOutAnimationLength;
    co_await engine::Seconds(isReplaceOnRagdoll ? kCorpseFallAnimationLength
                             : force            ? pulledOut
                                                : getOutAnimationLength);

    // It may have been killed or taken away meanwhile.
    if (const Ref<BaseNPC> npc = std::exchange(leavingNpc_, {})) {
        StandClear(*npc);
        if (disturber && !DriverDead) TurnOn(*npc, *disturber);
        if (DriverDead) {
            initedStatusNpc->ReplaceOnRagdoll(false);
        } else if (isReplaceOnRagdoll) {
            const Vec3 backwards = -npc->Host().Forward();
            initedStatusNpc->ReplaceOnRagdoll(true);
            co_await ThrowDown(initedStatusNpc->GetRagdollHips(), backwards);
        }
    }
    if (force && disturber && disturber->Faction == Faction::Player) FactionsManager::Instance()->CommitedACrime();
    std::exchange(DummyExitEvent, {}).Raise();
    LeaveVehicle();
}

void DummyDriver::StepOut(bool force) {
    DrivableVehicle& vehicle = *localDrivableVehicle;
    const int exit = force ? kPulledOutPoint : DriverDead ? kCorpsePoint : kLeftDoorPoint;
    const Object& point = *engine::At(vehicle.VehiclePoints.EnterFromPositions, exit);
    BaseNPC& npc = TakeNpc(point.Position(), point.Rotation());
    ReturnModel();

    leavingNpc_ = npc;
    const auto forget = [driver = Ref(this), &npc](Object&) {
        if (driver && driver->leavingNpc_ == &npc) driver->leavingNpc_ = nullptr;
        if (npc.WaterSensor) npc.WaterSensor->Reset();
        SetGhostly(npc, false);
    };
    PoolManager::Instance()->AddBeforeReturnEvent(npc, {&npc, forget});
    SetGhostly(npc, true);
    npc.Host().SetParent(vehicle.Host());

    SmartHumanoidController& controller = *npc.Rouse();
    controller.AnimationController->StartInCar(vehicle.GetVehicleType(), force, DriverDead);
    controller.WeaponController->HideWeapon();
    controller.SetEnabled(false);
}

void DummyDriver::StandClear(BaseNPC& npc) const {
    if (const auto controller = npc.CurrentController().As<SmartHumanoidController>()) {
        controller->WeaponController->ShowWeapon();
        controller->SetEnabled(true);
    }
    SetGhostly(npc, false);
    npc.Host().SetParent(nullptr);
    npc.Host().SetForward(npc.Host().Forward().Flat());
    if (!DriverDead) npc.QuietControllerType = BaseNPC::NPCControllerType::Pedestrian;
}

void DummyDriver::DropRagdoll(Ref<HitEntity> disturber, Vec3 direction, bool canWakeUp, bool isOnWater,
                              float waterHight) {
    if (!HaveDriver() || !driverOnVehicle) return;
    BaseNPC& npc = TakeNpc(initedDriverModel->Position(), initedDriverModel->Rotation());
    npc.QuietControllerType = BaseNPC::NPCControllerType::Pedestrian;
    if (disturber) TurnOn(npc, *disturber);
    if (disturber && disturber->Faction == Faction::Player) {
        const Ref<FactionsManager> factions = FactionsManager::Instance();
        canWakeUp ? factions->PlayerAttackHuman(*initedStatusNpc) : factions->CommitedACrime();
    }

    // The model's own place under the NPC stays as it is; only its bones take the seated pose.
    CopyTransformRecurse(*localDrivableVehicle->VehicleSpecificPrefab->Skeleton->FindChild("metarig"),
                         *npc.RootModel->FindChild("metarig"));
    initedStatusNpc->IsInWater = isOnWater;
    initedStatusNpc->LastWaterHeight = waterHight - kFloatingDepth;
    initedStatusNpc->ReplaceOnRagdoll(canWakeUp);
    Push(initedStatusNpc->GetRagdollHips(), direction * kDropForce);
    LeaveVehicle();
}

void DummyDriver::LeaveVehicle() {
    localDrivableVehicle->StopVehicle();
    DeInitTrafficDriver();
    DeInitDriver();
    PoolManager::Instance()->ReturnToPool(this);
}

}  // namespace game
