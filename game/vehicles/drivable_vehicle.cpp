// A vehicle's set-up, its life in the pool, and the water. Drivers and collisions have sources of their own.
#include "game/vehicles/drivable_vehicle.h"

#include "engine/audio/sound_clip.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/colliders.h"
#include "engine/physics/wheel.h"
#include "engine/reflect/description.h"
#include "engine/render/renderer.h"
#include "game/actors/body/rope_drag_ability.h"
#include "game/actors/sensors/water_sensor.h"
#include "game/core/globals/game_manager.h"
#include "game/core/pools/pool_manager.h"
#include "game/events/event_sink.h"
#include "game/npc/status/driver_status.h"
#include "game/vehicles/ai/dummy_driver.h"
#include "game/vehicles/ai/traffic_seat.h"
#include "game/vehicles/cars/car_transformer.h"
#include "game/vehicles/cars/simple_wheel_controller.h"
#include "game/vehicles/vehicle_controller.h"
#include "game/vehicles/vehicle_source.h"
#include "game/vehicles/vehicle_status.h"
#include "game/world/sectors/sector_manager.h"

namespace game {
namespace {

// A solid box has a twelfth of its mass times the sum of two squared sides as its inertia about
// each axis; this is that twelfth, rounded.
constexpr float kBoxInertiaFactor = 0.083f;
constexpr float kWaterCheckPeriod = 0.5f;  ///< seconds
constexpr float kRopePull = 1.5f;
constexpr float kRopeLift = 1;

}  // namespace

ENGINE_TYPE(DrivableVehicle);

void DrivableVehicle::VehiclePointsContainer::Describe(Description<VehiclePointsContainer>& type) {
    type.Field("CenterOfMass", &VehiclePointsContainer::CenterOfMass)
        .Field("DriverPosition", &VehiclePointsContainer::DriverPosition)
        .Field("TrafficDriverPosition", &VehiclePointsContainer::TrafficDriverPosition)
        .Field("EnterFromPositions", &VehiclePointsContainer::EnterFromPositions)
        .Field("JumpOutPosition", &VehiclePointsContainer::JumpOutPosition);
}

void DrivableVehicle::Describe(Description<DrivableVehicle>& type) {
    type.Field("DebugLog", &DrivableVehicle::DebugLog)
        .Field("VehicleSubstrateColider", &DrivableVehicle::VehicleSubstrateColider)
        .Field("Wheels", &DrivableVehicle::Wheels)
        .Field("VehicleControllerPrefab", &DrivableVehicle::VehicleControllerPrefab)
        .Field("VehicleSpecificPrefab", &DrivableVehicle::VehicleSpecificPrefab)
        .Field("SoundsPrefab", &DrivableVehicle::SoundsPrefab)
        .Field("SimpleModel", &DrivableVehicle::SimpleModel)
        .Field("m_Renderers", &DrivableVehicle::m_Renderers)
        .Field("m_Colors", &DrivableVehicle::m_Colors)
        .Field("Tuning", &DrivableVehicle::Tuning)
        .Field("Acceleration", &DrivableVehicle::Acceleration)
        .Field("MaxSpeed", &DrivableVehicle::MaxSpeed)
        .Field("DamagePerSpeed", &DrivableVehicle::DamagePerSpeed)
        .Field("SpeedForImpact", &DrivableVehicle::SpeedForImpact)
        .Field("DamagingFromCollision", &DrivableVehicle::DamagingFromCollision)
        .Field("VehiclePoints", &DrivableVehicle::VehiclePoints)
        .Field("WaterSensor", &DrivableVehicle::WaterSensor)
        .Field("MaxAcceptableWaterHigh", &DrivableVehicle::MaxAcceptableWaterHigh)
        .Field("ToSitPositionLerpTic", &DrivableVehicle::ToSitPositionLerpTic)
        .Field("ExitRightMinDistance", &DrivableVehicle::ExitRightMinDistance)
        .Field("ExitLeftMinDistance", &DrivableVehicle::ExitLeftMinDistance)
        .Field("ExitUpMinDistance", &DrivableVehicle::ExitUpMinDistance)
        .Field("isTransformer", &DrivableVehicle::isTransformer)
        .Field("QuestTarget", &DrivableVehicle::QuestTarget);
}

void DrivableVehicle::OnCreate() {
    isTransformer = static_cast<bool>(Host().Find<CarTransformer>());
    vehicleSource = Host().FindInChildren<VehicleSource>();
    if (!vehicleSource) return;
    // AddObstacle takes its size and centre from this collider.
    boxSource = vehicleSource->SourceCollider();
    vehicleSource->SetRootVehicle(this);
}

void DrivableVehicle::OnEnable() {
    StopVehicle();
    // A vehicle from the pool is enabled again and again. Stopping the earlier routine keeps two
    // water checks from running side by side.
    waterCheck_.Stop();
    waterCheck_ = StartRoutine(CheckingIsOnWater());
}

void DrivableVehicle::Init() {
    // The colour is chosen before Prepare, which paints the renderers with it.
    m_ColorIndex = Random().Range(0, engine::Count(m_Colors));
    // On its wheels, as a new one is: the last use may have left it parked.
    ChangeSubstrate(false);
    Prepare(true);
}

// The missing prefab is reported before this use's state is cleared. StartUse then comes first, so
// that the status, the mass and the sensor are set up on a clean state.
void DrivableVehicle::Prepare(bool setUpHealth) {
    if (!VehicleControllerPrefab) {
        throw engine::Error("{} DrivableVehicle is missing VehicleControllerPrefab", Host().Name());
    }
    StartUse();
    GetVehicleStatus()->Initialization(setUpHealth, true);
    ApplyCenterOfMass(VehiclePoints.CenterOfMass);
    ChangeColor(m_Renderers);
    if (!WaterSensor) WaterSensor = Host().FindInChildren<game::WaterSensor>();
    WaterSensor->Init();
}

void DrivableVehicle::StartUse() {
    use_ = {};
    // Assigns only the VehicleRideState part of the vehicle, so its set-up, such as prefabs and
    // points, is left alone.
    static_cast<VehicleRideState&>(*this) = {};
    // A wheel left in the air has grown to find the ground; this use starts from its own size.
    for (const Ref<SimpleWheelController>& wheel : Host().FindAllInChildren<SimpleWheelController>()) {
        wheel->ResetWheelCollider();
    }
    // On the first use the sensor may not be known yet; Prepare looks for it afterwards and
    // initialises it.
    if (WaterSensor) WaterSensor->Reset();
}

// Covers the same two pieces of state that StartUse clears. State kept outside them is neither
// noted here nor reset there.
IUseState::Note DrivableVehicle::NoteUse() const {
    return Both(NoteOf(*this, &DrivableVehicle::use_), NoteOfBase<VehicleRideState>(*this));
}

void DrivableVehicle::DeInit() {
    // The member is emptied before the controller is released, so code that runs during the
    // release finds no controller attached.
    if (const Ref<VehicleController> attached = std::exchange(controller, {})) {
        attached->DeInit({});
        // A controller may put off part of its release, as the helicopter's does while the driver
        // gets out. That part has to be done before the controller is pooled.
        attached->FinishDeInit();
        PoolManager::Instance()->ReturnToPool(attached);
    }
    // An earlier controller may still be waiting for its driver to get out, so its release is
    // completed too.
    if (oldController) oldController->FinishDeInit();
    RemoveObstacle();
}

// Looked up at the first call and kept, so it can be asked for before any set-up has run.
Ref<engine::Body> DrivableVehicle::MainRigidbody() const {
    if (!mainRigidbody) mainRigidbody = Host().Find<engine::Body>();
    return mainRigidbody;
}

Ref<VehicleStatus> DrivableVehicle::GetVehicleStatus() const {
    // Inactive children are searched as well, so a status that is switched off is still found.
    if (!vehStatus) vehStatus = Host().FindInChildren<VehicleStatus>(engine::Search::IncludeInactive);
    return vehStatus;
}

// Only movement along the nose counts: reversing gives a negative speed, and sliding straight
// sideways gives zero.
float DrivableVehicle::Speed() const {
    return Dot(MainRigidbody()->Velocity(), Host().Forward()) * kKmhPerMetreASecond;
}

Color DrivableVehicle::GetVehicleColor() const {
    return engine::At(m_Colors, m_ColorIndex);
}

void DrivableVehicle::ChangeColor(const std::vector<Ref<engine::Renderer>>& renderers) const {
    if (!Tuning) return;
    for (const Ref<engine::Renderer>& renderer : renderers) {
        renderer->Overrides.SetColor("_ColorTint", GetVehicleColor());
    }
}

void DrivableVehicle::ApplyCenterOfMass(Ref<Object> newCenterOfMass) {
    // The point's local position takes no account of the vehicle's own scale, so it is applied
    // here: (0, -0.5, 0) at a scale of 2 becomes (0, -1, 0).
    if (newCenterOfMass) MainRigidbody()->SetCenterOfMass(Scale(newCenterOfMass->LocalPosition(), Host().LocalScale()));
    // Runs even without a new centre, because the inertia also depends on the size and the mass.
    CalculateInertiaTensor();
}

void DrivableVehicle::CalculateInertiaTensor() {
    const Quat rotation = Host().LocalRotation();
    // World bounds follow the world's axes, so a turned vehicle would measure too large: a box of
    // 2 by 4 turned by 45 degrees spans about 4.24 both ways. It is set straight for the
    // measurement and turned back afterwards.
    Host().SetRotation({});
    const Vec3 size = GetVehicleStatus()->Host().Get<engine::Collider>().WorldBounds().Size();
    Host().SetLocalRotation(rotation);

    engine::Body& body = *MainRigidbody();
    // These are the squared sides. A box of 2 by 1 by 4 metres and 1200 kg gives 4, 1 and 16, and
    // so an inertia of about 1693, 1992 and 498.
    const auto [x, y, z] = Scale(size, size);
    body.SetInertia(Vec3{y + z, x + z, x + y} * (body.Mass() * kBoxInertiaFactor));
    body.SetAngularVelocity({});
}

void DrivableVehicle::StopVehicle() {
    for (const Ref<engine::Wheel>& wheel : Host().FindAllInChildren<engine::Wheel>()) {
        wheel->SetBrakeTorque(kParkingBrakeTorque);
    }
}

void DrivableVehicle::ChangeSubstrate(bool isSubstrate) {
    // The wheels and the substrate collider replace each other, so without both of them nothing is
    // switched.
    if (!Wheels || !VehicleSubstrateColider) return;
    Wheels->SetActive(!isSubstrate);
    VehicleSubstrateColider->SetActive(isSubstrate);
}

void DrivableVehicle::Drag(const engine::RayHit& raycastHit, engine::Body& source) {
    RopeDragAbility::Push(*MainRigidbody(), kRopePull, kRopeLift, RopeDragAbility::MovingTargetOffset(raycastHit),
                          raycastHit, source);
}

bool DrivableVehicle::AddObstacle() {
    // The result tells the caller whether this call added the obstacle; one that is already there
    // is left unchanged.
    if (obstacle) return false;
    obstacle = Host().Add<engine::NavObstacle>();
    obstacle->Size = boxSource->Size();
    obstacle->Center = boxSource->Center();
    return true;
}

void DrivableVehicle::RemoveObstacle() {
    if (obstacle) obstacle->DestroyNow();
}

void DrivableVehicle::OnStep() {
    // Placed before the IsLive test, so it also goes on for a vehicle that is no longer live.
    verySlowUpdateProc.ProceedOnFixedUpdate();
    if (!IsLive()) return;
    // Counts down to zero and stays there.
    use_.HitTimer = std::max(use_.HitTimer - Time::Delta(), 0.0f);

    if (WaterSensor) use_.WaterDepth = WaterSensor->CurrWaterSurfaceHeight();
    // DeepInWater is refreshed only every half second, while the sensor is asked on each step. The
    // driver takes harm only when both agree.
    if (DeepInWater && CurrentDriver && WaterSensor->InWater()) {
        CurrentDriver->Drowning(use_.WaterDepth, 1);
        EventSink::Instance()->Event.VehicleDrawingEvent(this);
    }
    DrowningDummyDriver();
    CheckLocationOnGround();
}

Routine DrivableVehicle::CheckingIsOnWater() {
    while (IsLive()) {
        // The limit is a world height that follows the vehicle's tilt. At a height of 10 with
        // MaxAcceptableWaterHigh at 1.2, an upright vehicle is deep above 11.2, and one on its
        // roof already above 8.8.
        DeepInWater = use_.WaterDepth > Host().Position().y + Host().Up().y * MaxAcceptableWaterHigh;
        co_await engine::Seconds(kWaterCheckPeriod);
    }
}

void DrivableVehicle::DrowningDummyDriver() {
    if (!DeepInWater || !DummyDriver) return;
    // The ragdoll is dropped while DummyDriver is still set, and the driver is reset only after
    // that.
    DummyDriver->DropRagdoll({}, {}, false, true, use_.WaterDepth);
    ResetDriver();
}

void DrivableVehicle::VerySlowUpdate() {
    // A quest target, a driven vehicle and one that is still being left are kept, however far away
    // they are.
    if (QuestTarget || controller || oldController) return;
    if (!SectorManager::Instance()->IsInActiveSector(Host().Position())) DestroyVehicle();
}

// A traffic seat, if there is one, takes over the whole removal. Otherwise the vehicle goes back
// to its pool, and it is destroyed outright only when the pool does not take it.
void DrivableVehicle::DestroyVehicle() {
    if (const auto driver = Host().FindInChildren<ITrafficSeat>()) return driver->DestroyVehicle();
    if (PoolManager::Instance()->ReturnToPool(this)) return;
    if (GameManager::ShowDebugs()) Log::Info("Shouldn't happen: Vehicle Destroy on DrivableVehicle");
    Host().Destroy();
}

}  // namespace game
