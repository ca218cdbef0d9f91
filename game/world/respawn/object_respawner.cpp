#include "game/world/respawn/object_respawner.h"

#include "engine/reflect/description.h"
#include "game/core/pools/pool_manager.h"
#include "game/npc/body/base_npc.h"
#include "game/npc/combat/smart_humanoid_controller.h"
#include "game/player/damage/hit_entity.h"
#include "game/player/entity_manager.h"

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
    // A child is only a preview for whoever edits the scene.
    if (isFirstTime && Host().ChildCount() > 0) Host().Child(0).Destroy();

    if (!controlledObject && Time::Now() >= lostControllTime) Spawn();
    if (!controlledObject) return;
    // Beside the point, so that it is not switched off with it.
    controlledObject->SetParent(Host().Parent());
    controlledObject->SetActive(true);
    if (DebugVal) Log::Info("controlledObject = {}\nrespawner = {}", controlledObject->Name(), Host().Name());
}

void ObjectRespawner::Spawn() {
    PoolManager& pools = *PoolManager::Instance();
    controlledObject = pools.GetFromPool(ObjectPrefab, Host().Position(), Host().Rotation());
    if (ObjectType == RespawnedObjectType::Entity) SetUpNpc();
    pools.AddBeforeReturnEvent(controlledObject, {this, &ObjectRespawner::OnObjectReturned});
}

void ObjectRespawner::SetUpNpc() const {
    using Kind = BaseNPC::NPCControllerType;
    const Ref<BaseNPC> npc = controlledObject->FindInChildren<BaseNPC>();
    if (!npc) return;
    npc->QuietControllerType = Kind::Simple;
    const auto smart = npc->ChangeController(SpawnGuardNpc ? Kind::Smart : Kind::Simple).As<SmartHumanoidController>();
    if (!smart) return;
    if (!SpawnGuardNpc) smart->InitBackToDummyLogic();
    smart->IsFCKingManiac = SpawnManiacNpc || SpawnGuardNpc;
}

void ObjectRespawner::OnObjectReturned(Object& object) {
    if (controlledObject != object) return;
    controlledObject = nullptr;
    const Ref<HitEntity> entity = object.FindInChildren<HitEntity>();
    if (entity && EntityManager::Instance()->EntityWasKilled(entity)) lostControllTime = Time::Now() + RespawnTime;
}

void ControlableObjectRespawner::SetNewObject(Ref<Object> prefab, RespawnedObjectType type, bool returnOldObject) {
    if (!prefab) return;
    if (controlledObject && returnOldObject) PoolManager::Instance()->ReturnToPool(controlledObject);
    ObjectPrefab = prefab;
    if (type != RespawnedObjectType::None) ObjectType = type;
    lostControllTime = Time::Now() - 2 * RespawnTime;
    if (IsLive()) OnEnable();
}

}  // namespace game
