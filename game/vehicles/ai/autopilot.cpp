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
    // InitSensors looks up all five kinds with at(), which throws for a missing one, so a trigger
    // of each kind has to sit under Triggers. Should two share a kind, the one found last is kept.
    for (const Ref<CollisionTrigger>& trigger : Triggers->FindAllInChildren<CollisionTrigger>()) {
        sensors[trigger->SensorType] = trigger->Host().Get<engine::BoxCollider>();
    }
}

void Autopilot::Init(Tactic newTactic, engine::Body& vehicleBody) {
    // A whole new Use puts back every default, so no waypoint, timer or driver of the last drive
    // is carried over. The wheels, the engine sound and the sensors below all need use_.Vehicle,
    // so this has to come first.
    use_ = {.Tactic = newTactic, .Body = vehicleBody, .Vehicle = vehicleBody.Host().Get<DrivableVehicle>()};
    use_.Wheels = AiWheels(*use_.Vehicle);
    if (engineAudioSource) StartEngineSound(*engineAudioSource, *use_.Vehicle);
    InitSensors();
    NavMeshAgent->Host().SetActive(true);
    NavMeshAgent->Host().SetLocalPosition({});
    use_.IsWorking = true;
}

void Autopilot::InitChase(engine::Body& vehicleBody) {
    Init(Tactic::Chase, vehicleBody);
    use_.CruiseVel = use_.Vehicle->MaxSpeed;
    // The push-off is capped while CruiseVel is not: a car with a top speed of 180 km/h starts at
    // 100 km/h, about 27.8 m/s, and goes on to want 180.
    vehicleBody.SetVelocity(vehicleBody.Host().Forward() *
                            (std::min(use_.CruiseVel, kAiSpeedLimit) / kKmhPerMetreASecond));
    m_OnInit.Raise();
}

void Autopilot::InitWaypointTour(std::vector<Vec3> route, engine::Body& vehicleBody) {
    Init(Tactic::WaypointTour, vehicleBody);
    use_.Waypoints = std::move(route);
    use_.WaypointIndex = 0;
    // The tour joins its loop at the nearest waypoint, not at the first. A shorter route has
    // nothing to choose from and keeps index 0.
    if (use_.Waypoints.size() >= 2) {
        const auto distance = [&](Vec3 point) { return DistanceSquared(point, vehicleBody.Host().Position()); };
        use_.WaypointIndex =
            static_cast<int>(std::ranges::min_element(use_.Waypoints, {}, distance) - use_.Waypoints.begin());
        NavMeshAgent->SetDestination(engine::At(use_.Waypoints, use_.WaypointIndex));
    }
    // A top speed of 150 km/h gives something from 30 to below 105, held to the limit of 100.
    use_.CruiseVel = RandomCruiseSpeed(*use_.Vehicle, kLeastTourPercent, kTourPercentLimit);
}

void Autopilot::DeInit() {
    DriverExit = DriverWasKilled = false;
    NavMeshAgent->Host().SetActive(false);
    if (engineAudioSource) engineAudioSource->SetClip(nullptr);
    // The wheels are let go while use_ still holds them; the assignment below drops them.
    use_.Wheels.SetBrakeTorque(0);
    use_.Wheels.SetMotorTorque(0);
    use_.Wheels.SetSteerAngle(0);

    // The tactic stays readable, as what the autopilot did last.
    use_ = {.Tactic = use_.Tactic};
    m_DeInit.Raise();
}

void Autopilot::Halt() {
    // From here on OnStep and OnSensorStay return at once, until the next Init.
    use_.IsWorking = false;
    use_.Body->SetVelocity({});
    use_.Wheels.SetMotorTorque(0);
    use_.Wheels.SetBrakeTorque(kBrakeTorque);
    NavMeshAgent->SetStopped(true);
}

void Autopilot::DropPassangers() {
    // DriverExit is set before anything else happens, so a second call, such as one from
    // DriverDie, finds it true and returns. DeInit clears it for the next drive.
    if (!use_.Body || std::exchange(DriverExit, true)) return;
    Halt();
    if (const Ref<DummyDriver> driver = use_.Body->Host().FindInChildren<DummyDriver>()) LetOut(*driver);
    if (use_.Tactic != Tactic::Chase) return;

    // A chasing car has a police slot, which a living officer keeps taken until they are gone too.
    const Ref<TrafficManager> traffic = TrafficManager::Instance();
    // The slot is freed at once if the driver is dead, if nobody got out, or if the pool does not
    // take the event; otherwise as the officer goes back to the pool. LetOut has to run first,
    // since it sets both DriverWasKilled and use_.Driver.
    if (DriverWasKilled || !use_.Driver ||
        !PoolManager::Instance()->AddBeforeReturnEvent(use_.Driver,
                                                       {traffic.Get(), &TrafficManager::FreeCopVehicleSlot})) {
        traffic->FreeCopVehicleSlot();
    }
}

void Autopilot::LetOut(DummyDriver& driver) {
    DriverWasKilled = driver.DriverDead;
    driver.InitOutOfVehicle(false, PlayerInteractionsManager::Instance()->Player(), false);
    use_.Vehicle->OpenVehicleDoor(VehicleDoor::LeftDoor, false);
    use_.Driver = driver.InitedStatusNPC();
    if (use_.Driver) use_.Driver->DiedEvent.Add(this, &Autopilot::DropedCopKillEvent);
}

void Autopilot::ChangeDropedCopKillEvent() {
    if (use_.Driver) use_.Driver->DiedEvent.Remove(this, &Autopilot::DropedCopKillEvent);
}

}  // namespace game
