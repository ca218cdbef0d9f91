// The autopilot's start and end, and its driver's way out. The driving is in autopilot_driving.cpp.
#include "game/vehicles/ai/autopilot.h"

#include "engine/audio/sound_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/colliders.h"
#include "game/core/globals/game_manager.h"
#include "game/core/pools/pool_manager.h"
#include "game/npc/status/humanoid_status_npc.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/ai/dummy_driver.h"
#include "game/vehicles/drivable_vehicle.h"

namespace game {
namespace {

constexpr float kBrakeTorque = 10;     ///< N·m
constexpr int kLeastTourPercent = 20;  ///< of the vehicle's top speed
constexpr int kTourPercentLimit = 70;  ///< never reached

}  // namespace

ENGINE_TYPE(Autopilot);

void Autopilot::Describe(Description<Autopilot>& type) {
    type.Field("Triggers", &Autopilot::Triggers)
        .Field("NavMeshAgent", &Autopilot::NavMeshAgent)
        .Field("DropPassengersBlockingLayer", &Autopilot::DropPassengersBlockingLayer)
        .Field("MaxDistanceToDrop", &Autopilot::MaxDistanceToDrop)
        .Field("m_OnInit", &Autopilot::m_OnInit)
        .Field("m_DeInit", &Autopilot::m_DeInit);
}

void Autopilot::OnCreate() {
    if (!NavMeshAgent && GameManager::ShowDebugs()) Log::Info("NavMeshAgent not found");
    engineAudioSource = Host().Find<engine::SoundSource>();
    for (const Ref<CollisionTrigger>& trigger : Triggers->FindAllInChildren<CollisionTrigger>()) {
        sensors[trigger->SensorType] = trigger->Host().Get<engine::BoxCollider>();
    }
}

void Autopilot::Init(Tactic newTactic, engine::Body& vehicleBody) {
    tactic = newTactic;
    rootBody = vehicleBody;
    drivableVehicle = vehicleBody.Host().Get<DrivableVehicle>();
    wheels_ = AiWheels(*drivableVehicle);
    if (engineAudioSource) StartEngineSound(*engineAudioSource, *drivableVehicle);
    InitSensors();
    NavMeshAgent->Host().SetActive(true);
    NavMeshAgent->Host().SetLocalPosition({});
    lastTimeSetDestination = -engine::kInfinity;
    isWorking = true;
}

void Autopilot::InitChase(engine::Body& vehicleBody) {
    Init(Tactic::Chase, vehicleBody);
    cruiseVel = drivableVehicle->MaxSpeed;
    vehicleBody.SetVelocity(vehicleBody.Host().Forward() * (std::min(cruiseVel, kAiSpeedLimit) / kKmhPerMetreASecond));
    m_OnInit.Raise();
}

void Autopilot::InitWaypointTour(std::vector<Vec3> route, engine::Body& vehicleBody) {
    Init(Tactic::WaypointTour, vehicleBody);
    waypoints = std::move(route);
    waypointIndex = 0;
    if (waypoints.size() >= 2) {
        const auto distance = [&](Vec3 point) { return DistanceSquared(point, vehicleBody.Host().Position()); };
        waypointIndex = static_cast<int>(std::ranges::min_element(waypoints, {}, distance) - waypoints.begin());
        NavMeshAgent->SetDestination(engine::At(waypoints, waypointIndex));
    }
    cruiseVel = RandomCruiseSpeed(*drivableVehicle, kLeastTourPercent, kTourPercentLimit);
}

void Autopilot::DeInit() {
    isWorking = isStacked = DriverExit = DriverWasKilled = false;
    speed = stackTimer = exitBlockTime = 0;
    stackSteerSign = 0;
    NavMeshAgent->Host().SetActive(false);
    if (engineAudioSource) engineAudioSource->SetClip(nullptr);
    wheels_.SetBrakeTorque(0);
    wheels_.SetMotorTorque(0);
    wheels_.SetSteerAngle(0);

    wheels_ = {};
    waypoints.clear();
    sensed_.clear();
    instanceDriver = nullptr;
    drivableVehicle = nullptr;
    rootBody = nullptr;
    m_DeInit.Raise();
}

void Autopilot::Halt() {
    isWorking = false;
    rootBody->SetVelocity({});
    wheels_.SetMotorTorque(0);
    wheels_.SetBrakeTorque(kBrakeTorque);
    NavMeshAgent->SetStopped(true);
}

void Autopilot::DropPassangers() {
    if (!rootBody || std::exchange(DriverExit, true)) return;
    Halt();
    if (const Ref<DummyDriver> driver = rootBody->Host().FindInChildren<DummyDriver>()) LetOut(*driver);
    if (tactic != Tactic::Chase) return;

    // A chasing car has a police slot, which a living officer keeps taken until they are gone too.
    const Ref<TrafficManager> traffic = TrafficManager::Instance();
    if (DriverWasKilled || !instanceDriver ||
        !PoolManager::Instance()->AddBeforeReturnEvent(instanceDriver,
                                                       {traffic.Get(), &TrafficManager::FreeCopVehicleSlot})) {
        traffic->FreeCopVehicleSlot();
    }
}

void Autopilot::LetOut(DummyDriver& driver) {
    DriverWasKilled = driver.DriverDead;
    driver.InitOutOfVehicle(false, PlayerInteractionsManager::Instance()->Player(), false);
    drivableVehicle->OpenVehicleDoor(VehicleDoor::LeftDoor, false);
    instanceDriver = driver.InitedStatusNPC();
    if (instanceDriver) instanceDriver->DiedEvent.Add(this, &Autopilot::DropedCopKillEvent);
}

void Autopilot::ChangeDropedCopKillEvent() {
    if (instanceDriver) instanceDriver->DiedEvent.Remove(this, &Autopilot::DropedCopKillEvent);
}

}  // namespace game
