/*
 * Stands in for the person in a vehicle when damage arrives. Init must come first: it records
 * either the player or the NPC's seat, and OnHit and OnDie choose their path by which of the two
 * is set. The player takes his damage himself, while an NPC's is counted here.
 */
#include "game/npc/status/driver_status.h"

#include "engine/reflect/description.h"
#include "game/actors/factions/factions_manager.h"
#include "game/core/pools/pool_manager.h"
#include "game/npc/status/humanoid_status_npc.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"

namespace game {

ENGINE_TYPE(DriverStatus);

void DriverStatus::Init(Object& originalDriver, bool vulnerable) {
    Initialization(true, true);
    use_ = {.InArmoredVehicle = !vulnerable};
    use_.Player = originalDriver.Find<Player>();
    // One of the two has to be found, since the seat is used below without a test.
    if (!use_.Player) use_.Dummy = originalDriver.FindInParents<INpcAtWheel>();

    const HitEntity& driver = use_.Player ? *use_.Player : use_.Dummy->SeatedNpc()->Get<HitEntity>();
    Health.Max = driver.Health.Max;
    // An NPC driver's status is a template, which has not been given any health yet.
    Health.Current = use_.Player ? driver.Health.Current : driver.Health.Max;
    Defence = driver.Defence;
    Faction = driver.Faction;
}

void DriverStatus::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                         float defenceReduction) {
    const bool isTheVehicleItself = use_.Player && use_.Player->IsTransformer;
    // Armour stops everything but Instant damage, unless the player is a transformer, whose
    // vehicle is his own body. A stopped hit is not reported as an attack either.
    if (use_.InArmoredVehicle && damageType != DamageType::Instant && !isTheVehicleItself) return;

    if (!Dead && owner && owner->Faction == Faction::Player) FactionsManager::Instance()->PlayerAttackHuman(*this);
    if (use_.Player) {
        use_.Player->OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    } else {
        HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    }
}

void DriverStatus::OnDie() {
    if (Dead) return;
    HitEntity::OnDie();
    if (use_.Player) {
        PlayerInteractionsManager::Instance()->DieInCar();
    } else {
        use_.Dummy->DriverDie();
    }
    PoolManager::Instance()->ReturnToPool(this);
}

}  // namespace game
