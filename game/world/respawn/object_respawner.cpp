/*
 * Puts a pooled object in its place when the point is switched on, holds none and has no wait
 * left. Spawn takes the object from the pool and subscribes to its return; OnObjectReturned then
 * lets go of it, and starts the wait if it was killed or taken. No timer runs: the end of the wait
 * is noticed at the next OnEnable, which SetNewObject also calls itself.
 */
#include "game/world/respawn/object_respawner.h"

#include "engine/reflect/description.h"
#include "game/actors/damage/hit_entity.h"
#include "game/core/pools/pool_manager.h"
#include "game/player/entity_manager.h"
#include "game/world/pick_ups/pick_up_kinds.h"
#include "game/world/respawn/placed_npc.h"

namespace game {

ENGINE_TYPE(ObjectRespawner);
ENGINE_TYPE(ControlableObjectRespawner);

void ObjectRespawner::Describe(Description<ObjectRespawner>& type) {
    type.Field("ObjectPrefab", &ObjectRespawner::ObjectPrefab)
        .Field("ObjectType", &ObjectRespawner::ObjectType)
        .Field("RespawnTime", &ObjectRespawner::RespawnTime)
        .Field("SpawnGuardNpc", &ObjectRespawner::SpawnGuardNpc)
        .Field("SpawnManiacNpc", &ObjectRespawner::SpawnManiacNpc)
        .Field("DebugVal", &ObjectRespawner::DebugVal);
}

void ObjectRespawner::OnEnable() {
    const bool isFirstTime = !std::exchange(awaked, true);
    if (!ObjectPrefab) return;
    if (isFirstTime) SetUpOnce();

    // Read only after SetUpOnce, which may have changed the type.
    const bool holdsCollectionItem = ObjectType == RespawnedObjectType::CollectionItem;
    if (!controlledObject && !(holdsCollectionItem && isTaken) && Time::Now() >= lostControllTime) Spawn();
    if (!controlledObject) return;
    // Beside the point, so that it is not switched off with it.
    controlledObject->SetParent(Host().Parent());
    controlledObject->SetActive(true);
    // With no manager there yet, nothing is reported; the manager looks for such points in its own
    // OnCreate.
    if (const auto collections = holdsCollectionItem ? CollectionPickUpsManager::Instance() : nullptr) {
        collections->OnPickupCreate(*this);
    }
    if (DebugVal) Log::Info("controlledObject = {}\nrespawner = {}", controlledObject->Name(), Host().Name());
}

void ObjectRespawner::SetUpOnce() {
    // A child is only a preview for whoever edits the scene.
    if (Host().ChildCount() > 0) Host().Child(0).Destroy();
    if (!ObjectPrefab->Find<CollectionPickup>()) return;
    SetCollectionRespawner();
    if (DebugVal) Log::Info("isTaken = {}", isTaken);
}

void ObjectRespawner::Spawn() {
    PoolManager& pools = *PoolManager::Instance();
    controlledObject = pools.GetFromPool(ObjectPrefab, Host().Position(), Host().Rotation());
    if (ObjectType == RespawnedObjectType::Entity) SetUpNpc();
    // The pool may hand out an instance that was taken before. If it kept that mark, its next
    // return would start the wait even when nobody had taken it.
    if (const auto pickUp = controlledObject->Find<PickUp>()) PickUpManager::Instance()->ForgetTaken(pickUp);
    pools.AddBeforeReturnEvent(controlledObject, {this, &ObjectRespawner::OnObjectReturned});
}

void ObjectRespawner::SetUpNpc() const {
    if (const auto npc = controlledObject->FindInChildren<IPlacedNpc>()) npc->ComeBack(SpawnGuardNpc, SpawnManiacNpc);
}

void ObjectRespawner::OnObjectReturned(Object& object) {
    // The return of an object that the point no longer holds must not make it drop its present
    // one.
    if (controlledObject != object) return;
    controlledObject = nullptr;
    const Ref<HitEntity> entity = object.FindInChildren<HitEntity>();
    const Ref<PickUp> pickUp = object.Find<PickUp>();
    const bool killed = entity && EntityManager::Instance()->EntityWasKilled(entity);
    const bool taken = pickUp && PickUpManager::Instance()->PickupWasTaked(pickUp);
    // Taken at 100 s with a RespawnTime of 60, the object may come back from 160 s on. After any
    // other return the old time stands, so the next switching on can bring it back without a new
    // wait.
    if (killed || taken) lostControllTime = Time::Now() + RespawnTime;
}

void ControlableObjectRespawner::SetNewObject(Ref<Object> prefab, RespawnedObjectType type, bool returnOldObject) {
    if (!prefab) return;
    if (controlledObject && returnOldObject) PoolManager::Instance()->ReturnToPool(controlledObject);
    ObjectPrefab = prefab;
    if (type != RespawnedObjectType::None) ObjectType = type;
    // Set after the return above, which may itself have started a wait.
    lostControllTime = Time::Now();  // the new object need not wait
    if (IsLive()) OnEnable();
}

}  // namespace game
