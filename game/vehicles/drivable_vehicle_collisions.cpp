// The damage and the noise of a vehicle's collisions.
#include "engine/physics/contact.h"
#include "game/core/globals/layer_names.h"
#include "game/core/globals/point_sound_manager.h"
#include "game/core/globals/tags.h"
#include "game/npc/status/driver_status.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_controller.h"
#include "game/vehicles/vehicle_status.h"

namespace game {
namespace {

// Impact speeds, in m/s.
constexpr float kLightHit = 2;
constexpr float kHardHit = 7;
// From this speed up, Effects swaps the usual sound of a crash for the strong one; 29.9 still
// plays the usual sound, 30 does not.
constexpr float kCrash = 30;

// Effects keeps quiet about small dynamic objects whose body has this mass or more.
constexpr float kLightObjectMass = 5;

bool IsOn(const Object& object, std::initializer_list<std::string_view> layers) {
    return LayerMask::Named(layers).Has(object.Layer());
}

bool IsScenery(const Object& object) {
    return IsOn(object, {layer_names::kSimpleStatic, layer_names::kComplexStatic});
}

// The tag is tested first, so the player is only looked up for an object tagged as one.
bool IsTransformerPlayer(const Object& object) {
    return object.Tag() == tags::kPlayer && PlayerInteractionsManager::Instance()->Player()->IsTransformer;
}

// Looks below the object first and then above it, so a hit on a root or on one of its parts can
// find the status. Null when neither way has one.
Ref<VehicleStatus> StatusAround(const Object& object) {
    const Ref<VehicleStatus> below = object.FindInChildren<VehicleStatus>();
    return below ? below : object.FindInParents<VehicleStatus>();
}

}  // namespace

void DrivableVehicle::OnContactEnter(const engine::Contact& contact) {
    // Both Effects and DealCollisionDamage read the first point, so a contact without points must
    // stop here.
    if (contact.Points.empty()) return;
    Effects(contact);
    const float impact = std::abs(contact.ImpactSpeed());
    // The noise comes before this test, so that touches too slow to do damage can still be heard.
    if (impact < SpeedForImpact) return;
    DealCollisionDamage(contact, impact);
    OnCollisionSpecific(contact);
}

void DrivableVehicle::DealCollisionDamage(const engine::Contact& contact, float impact) {
    const Object& other = contact.Other->Host();
    const auto [point, normal] = contact.Points.front();
    const float damage = impact * DamagePerSpeed;
    // Big dynamic objects take the damage themselves, whatever DamagingFromCollision says; this
    // vehicle's own status is hit only by scenery and terrain. With the default 10 per m/s, an
    // impact of 12 m/s deals 120.
    if (IsOn(other, {layer_names::kBigDynamic})) {
        if (const Ref<VehicleStatus> victim = StatusAround(other)) {
            victim->OnHit(DamageType::Collision, CurrentDriver, damage, point, (point - Host().Position()).Normalized(),
                          0);
        }
    } else if (DamagingFromCollision && (IsScenery(other) || IsOn(other, {layer_names::kTerrain}))) {
        GetVehicleStatus()->OnHit(DamageType::Collision, CurrentDriver, damage, point, normal, 0);
    }
}

void DrivableVehicle::Effects(const engine::Contact& contact) {
    const Object& other = contact.Other->Host();
    const float speed = std::abs(contact.ImpactSpeed());
    const auto play = [&](TypeOfSound sound) {
        PointSoundManager::Instance()->PlaySoundAtPoint(contact.Points.front().Position, sound);
    };
    const auto crash = [&](TypeOfSound usualSound) {
        play(speed < kCrash ? usualSound : TypeOfSound::StrongCarHit);
        if (controller) controller->Particles(contact);
    };

    if (speed > kHardHit && IsOn(other, {layer_names::kCharacter})) {
        play(IsTransformerPlayer(other) ? TypeOfSound::CarHitCar : TypeOfSound::CarHitHuman);
    } else if (IsScenery(other)) {
        // Scenery has no lowest speed here, unlike characters and big dynamic objects, which must
        // be hit faster than kHardHit.
        crash(TypeOfSound::CarHit);
    } else if ((speed > kHardHit && IsOn(other, {layer_names::kBigDynamic})) || IsOn(other, {layer_names::kDefault})) {
        crash(TypeOfSound::CarHitCar);
    } else if (speed > kLightHit && IsOn(other, {layer_names::kSmallDynamic}) && use_.HitTimer <= 0) {
        const Ref<engine::Body> body = other.Find<engine::Body>();
        if (body && body->Mass() >= kLightObjectMass) return;
        // Set only once a sound is sure to follow, so a heavy object that returned above does not
        // use up the gap.
        use_.HitTimer = kLightHitSoundGap;
        body ? play(TypeOfSound::CarHitHuman) : crash(TypeOfSound::CarHit);
    }
}

}  // namespace game
