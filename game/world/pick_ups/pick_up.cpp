/*
 * Runs the course that the kinds of pick-up share, from the touch to leaving the world. A touch by
 * the player applies the kind's effect, tells the manager and returns the object; lying outside
 * the active sectors returns it with no effect.
 */
#include "game/world/pick_ups/pick_up.h"

#include "engine/physics/collider.h"
#include "engine/reflect/description.h"
#include "game/core/pools/pool_manager.h"
#include "game/vehicles/vehicle_status.h"
#include "game/world/pick_ups/pick_up_manager.h"
#include "game/world/sectors/sector_manager.h"
#include "game/world/triggers/hero_sensor.h"

namespace game {
namespace {

constexpr float kSpinDegreesPerFrame = 1;

// On foot the sensor must be on the touching object itself; a vehicle's status is looked for up
// through its parents.
bool IsThePlayer(const Object& toucher) {
    if (toucher.Find<HeroSensor>()) return true;
    const auto vehicle = toucher.FindInParents<VehicleStatus>();
    return vehicle && vehicle->Faction == Faction::Player;
}

}  // namespace

void PickUp::Describe(Description<PickUp>& type) {
    type.Field("RotateCenter", &PickUp::RotateCenter);
}

void PickUp::OnTriggerEnter(engine::Collider& other) {
    if (IsThePlayer(other.Host())) TakePickUp();
}

// Returning comes last, as the effect and the manager still read the object's position and fields.
void PickUp::TakePickUp() {
    ApplyEffect();
    PickUpManager::Instance()->OnTakedPickup(*this);
    ReturnPickup();
}

void PickUp::ReturnPickup() {
    if (PoolManager::Instance()->ReturnToPool(this)) return;
    // Off at once, so that nothing takes it again before the frame ends.
    Host().SetActive(false);
    Host().Destroy();
}

// The step is per frame and not per second: at 60 frames a second a turn takes 6 seconds.
void PickUp::OnFrame() {
    if (RotateCenter) RotateCenter->Turn(Quat::AngleAxis(kSpinDegreesPerFrame, Vec3::Up()));
}

// In a scene without a sector manager the pick-up stays.
void PickUp::LeaveIfOutOfRange() {
    if (SectorManager::instance && !SectorManager::instance->IsInActiveSector(Host().Position())) ReturnPickup();
}

}  // namespace game
