// The traffic manager's vehicles. Each is put together from pooled parts, and comes apart again through the pool's
// callbacks, which run newest first: what drives it, then who sits in it, and last its place in the count.
#include "game/actors/body/transformer.h"
#include "game/actors/factions/factions_manager.h"
#include "game/core/pools/pool_manager.h"
#include "game/events/event_sink.h"
#include "game/npc/status/driver_status.h"
#include "game/npc/status/humanoid_status_npc.h"
#include "game/services/remote_config_control.h"
#include "game/traffic/spawning/fast_spawn_area.h"
#include "game/traffic/spawning/vehicle_drivers_weight.h"
#include "game/traffic/traffic_driver.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/ai/autopilot.h"
#include "game/vehicles/ai/dummy_driver.h"
#include "game/vehicles/ai/transformer_autopilot.h"
#include "game/vehicles/cars/car_transformer.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_status.h"

namespace game {
namespace {

// Size of the police relation that makes one star: a relation of -6 gives 6 / 2 = 3 stars.
constexpr float kHeatPerStar = 2;

/// A part may have gone back by itself, and be serving another vehicle by now.
void ReturnWith(DrivableVehicle& vehicle, Object& part) {
    // The parent is checked when the vehicle goes back, not when the callback is added, so a part
    // that has since moved elsewhere stays where it is.
    const auto giveBack = [&part](Object& body) {
        if (part.Parent() == &body) PoolManager::Instance()->ReturnToPool(part);
    };
    PoolManager::Instance()->AddBeforeReturnEvent(vehicle, {&part, giveBack});
}

}  // namespace

// Besides answering, this refreshes currStarsCount and maxCopsVehicle, even when the answer is no.
// SpawnVehicleAtPoint picks its police list by the first, and StartChase measures against the
// second. With 3 stars, 2 cars per star and a remote factor of 1, the limit is 6 cars.
bool TrafficManager::CheckCopsSpawn() {
    const float relation = FactionsManager::Instance()->GetPlayerRelationsValue(Faction::Police);
    // The sign is dropped here, so a friendly +6 also yields 3 stars. The test for a relation of
    // -2 or lower below is what keeps the police from coming for it.
    currStarsCount = engine::ToInt(std::abs(relation) / kHeatPerStar);
    const float carsPerStar =
        static_cast<float>(CopsPerStar) * static_cast<float>(RemoteConfigControl::Instance()->multi_police);
    maxCopsVehicle = engine::ToInt(static_cast<float>(currStarsCount) * carsPerStar);
    return relation <= -kHeatPerStar && Time::Now() - lastCopsSpawnTime >= CopsSpawnCooldown &&
           currentCopsVehicleCount < maxCopsVehicle && currentTransformersCount < kTransformersWave;
}

// A player inside a fast spawn area waives both the time threshold and the cooldown; elsewhere
// both must be met.
bool TrafficManager::TransformerWindowOpen() const {
    if (FastSpawnArea::PlayerInArea()) return true;
    return deffTransformerSpawnTime >= FastSpawnArea::dt &&
           Time::Now() - lastTransformerSpawnTime > TransformerSpawnCooldown;
}

// Chooses the vehicle, finds room for it, and only then takes parts from the pool, so an early 0
// leaves none behind. The order of the later steps sets the order of the return callbacks.
int TrafficManager::SpawnVehicleAtPoint(const RoadMapPoint& point) {
    if (point.links.empty()) return 0;
    // Robots come in waves of three, and the police stay away while they live.
    const bool robotsMayCome = TransformerWindowOpen() && !TransformerVehiclesPrefab.empty();
    const int robotsAlive = currentTransformersCount;
    // Asked even when a robot is due, since the answer also decides that robot's faction.
    const bool police = CheckCopsSpawn();
    const bool robot = robotsMayCome && robotsAlive < kTransformersWave;
    const Ref<SpawnVehicleList> list = police ? m_CopsSpawnList.GetListByStar(currStarsCount) : m_CitizenSpawnVehicles;
    // A due robot goes before either list, but the list chosen above still stands and supplies the
    // driver whenever no robot is due.
    const DrivableVehicle& prefab =
        robot ? *engine::At(TransformerVehiclesPrefab, Random().Range(0, engine::Count(TransformerVehiclesPrefab)))
              : *list->m_VehicleList->GetRandomVehicle();
    // The room needed is the chosen prefab's own length, so the choice has to come before the
    // search.
    const std::optional<Spot> spot =
        FindFreeLane(*m_RoadMapCars, point, &TrafficManager::CalcTargetPoint, prefab.VehicleSpecificPrefab->MaxLength);
    if (!spot) return 0;

    // The lane's end minus its start makes the vehicle face along the lane: from (0, 0, 0) to (0,
    // 0, 10) it looks along +z.
    DrivableVehicle& vehicle = PlaceVehicle(prefab, spot->Lane.Start, spot->Lane.End - spot->Lane.Start);
    Enlist(vehicle);
    Object& driverPrefab = robot ? *TransformerAutopilotPrefab : *list->m_AutoPilotPrefab;
    // Goes by the component on the driver prefab, not by the robot flag, because a list may bring
    // a robot driver too. Such a car gets no seated NPC.
    const bool robotDriver = static_cast<bool>(driverPrefab.Find<TransformerAutopilot>());
    if (!robotDriver) SeatDriverNpc(vehicle, prefab);
    Object& driver = MountDriver(vehicle, driverPrefab);
    // Tested before the plain Autopilot, since a TransformerAutopilot also passes as one and would
    // otherwise start an ordinary chase.
    if (robotDriver) {
        StartRobotChase(driver.Get<TransformerAutopilot>(), vehicle, police, robot);
    } else if (const Ref<Autopilot> autopilot = driver.Find<Autopilot>()) {
        StartChase(*autopilot, vehicle);
    } else {
        StartDriving(driver.Get<TrafficDriver>(), vehicle, *spot);
    }
    return 1;
}

// One quest car may exist at a time; a further request is logged and dropped. The car is not
// enlisted, so its return leaves currentVehicleCount alone.
void TrafficManager::SpawnQuestCar(const DrivableVehicle& carPrefab, Vec3 spawnPos, Vec3 startDir,
                                   std::vector<Vec3> waypoints) {
    if (questVehicle) return Log::Error("Try spawn too match quest vehicles");
    const Ref<PoolManager> pool = PoolManager::Instance();
    DrivableVehicle& car = PlaceVehicle(carPrefab, spawnPos, startDir);
    questVehicle = car;
    // Clearing the reference is what lets the next quest car be spawned.
    const auto release = [this](Object&) {
        questVehicle = nullptr;
        EventSink::Instance()->ReturnQuestCar();
    };
    pool->AddBeforeReturnEvent(car, {this, release});

    SeatDriverNpc(car, carPrefab);
    // The autopilot comes from the one-star list whatever the present stars are, and is sent round
    // the waypoints instead of into a chase.
    auto& autopilot = MountDriver(car, *m_CopsSpawnList.GetListByStar(1)->m_AutoPilotPrefab).Get<Autopilot>();
    pool->AddBeforeReturnEvent(autopilot, {&autopilot, &Autopilot::DeInit});
    autopilot.InitWaypointTour(std::move(waypoints), *car.MainRigidbody());
    if (currentCopsVehicleCount >= maxCopsVehicle) lastCopsSpawnTime = Time::Now();
    EventSink::Instance()->AddQuestCar(car);
}

// Only takes the body from the pool and parents it to the manager; listing and callbacks are left
// to the caller.
DrivableVehicle& TrafficManager::PlaceVehicle(const DrivableVehicle& prefab, Vec3 position, Vec3 heading) {
    Object& body = PoolManager::Instance()->GetFromPool(prefab.Host(), position, Quat::LookRotation(heading));
    body.SetParent(Host());
    return body.Get<DrivableVehicle>();
}

// Must come before parts are added to the vehicle: callbacks run newest first, so the count falls
// after the parts have gone back. Only the fall is handled here, while SpawnVehicleAtPoint reports
// the new vehicle by returning 1.
void TrafficManager::Enlist(DrivableVehicle& vehicle) {
    spawnedVehicle.push_back(vehicle);
    const auto strike = [this, listed = Ref(vehicle)](Object&) {
        std::erase(spawnedVehicle, listed);
        --currentVehicleCount;
    };
    PoolManager::Instance()->AddBeforeReturnEvent(vehicle, {this, strike});
}

// Picks a driver suited to the prefab and seats it in the vehicle, which then takes on the
// driver's faction.
void TrafficManager::SeatDriverNpc(DrivableVehicle& vehicle, const DrivableVehicle& prefab) {
    const Ref<PoolManager> pool = PoolManager::Instance();
    Object& body = vehicle.Host();
    DummyDriver& npc =
        *pool->GetFromPool(VehicleDriversWeight->GetVehicleDriver(prefab), body.Position(), body.Rotation());
    // Hung on the NPC's own return, so it runs whether the NPC goes back alone or along with the
    // vehicle.
    pool->AddBeforeReturnEvent(npc, {&npc, &DummyDriver::DeInitDriver});
    ReturnWith(vehicle, npc.Host());
    npc.Host().SetParent(body);
    npc.InitDriver(vehicle);
    vehicle.GetVehicleStatus()->Faction = npc.DriverStatus->Faction;
}

// Serves for autopilots, robot drivers and ordinary traffic drivers alike; the caller starts
// whichever component it finds on the object returned.
Object& TrafficManager::MountDriver(DrivableVehicle& vehicle, Object& driverPrefab) {
    const Object& pose = *vehicle.VehiclePoints.TrafficDriverPosition;
    Object& driver = PoolManager::Instance()->GetFromPool(driverPrefab, pose.Position(), pose.Rotation());
    driver.SetParent(vehicle.Host());
    ReturnWith(vehicle, driver);
    const auto disown = [&vehicle](Object&) {
        if (!vehicle.CurrentDriver) vehicle.GetVehicleStatus()->Faction = Faction::NoneFaction;
    };
    // Added after ReturnWith, so it runs before the driver object goes back. A vehicle that has a
    // CurrentDriver by then keeps its faction.
    PoolManager::Instance()->AddBeforeReturnEvent(vehicle, {&vehicle, disown});
    return driver;
}

// The slot is taken first, so the comparison at the end includes this car. With a limit of 6, the
// sixth car stamps the time, and the cooldown then holds back a replacement even if a slot frees
// soon after.
void TrafficManager::StartChase(Autopilot& autopilot, DrivableVehicle& vehicle) {
    TakeCopVehicleSlot();
    // An officer who was killed has freed the slot, and one who got out takes it along.
    const auto release = [this, &autopilot](Object&) {
        // The autopilot's flags are read before DeInit is called on it.
        if (!autopilot.DriverWasKilled)
            autopilot.DriverExit ? autopilot.ChangeDropedCopKillEvent() : FreeCopVehicleSlot();
        autopilot.DeInit();
    };
    PoolManager::Instance()->AddBeforeReturnEvent(autopilot, {this, release});
    autopilot.InitChase(*vehicle.MainRigidbody());
    if (currentCopsVehicleCount >= maxCopsVehicle) lastCopsSpawnTime = Time::Now();
}

// The car gets the full health of the robot it carries. Robots of the police list take a
// transformer slot as well, so they too count towards the number that holds back police and
// further robots.
void TrafficManager::StartRobotChase(Autopilot& autopilot, DrivableVehicle& vehicle, bool police, bool ofAWave) {
    VehicleStatus& status = *vehicle.GetVehicleStatus();
    const float health = vehicle.Host().Get<CarTransformer>().NPCRobotPrefab->Get<HumanoidStatusNPC>().Health.Max;
    status.Health.Setup(health, health);
    TakeTransformerVehicleSlot();
    const auto release = [this, &autopilot](Object&) {
        FreeTransformerVehicleSlot();
        autopilot.DeInit();
    };
    PoolManager::Instance()->AddBeforeReturnEvent(autopilot, {this, release});
    // A robot of a wave can belong to the police too, if CheckCopsSpawn agreed at the same moment.
    status.Faction = police ? Faction::Police : Faction::Transformer;
    autopilot.InitChase(*vehicle.MainRigidbody());
    // The third of a wave begins the pause; a robot car of the police list is of no wave.
    if (ofAWave && currentTransformersCount >= kTransformersWave) lastTransformerSpawnTime = Time::Now();
}

// The driver is given the line and both ends of the spot where the vehicle was placed, so it
// starts on the lane it stands in. Both ends must be set, as they are dereferenced here.
void TrafficManager::StartDriving(TrafficDriver& driver, DrivableVehicle& vehicle, const Spot& spot) {
    PoolManager::Instance()->AddBeforeReturnEvent(driver, {&driver, &TrafficDriver::DeInit});
    driver.Init(m_RoadMapCars, *vehicle.MainRigidbody(), *vehicle.VehiclePoints.TrafficDriverPosition, *spot.From,
                *spot.To, spot.Line);
}

}  // namespace game
