#pragma once

#include "game/prelude.h"

namespace game {

enum class RespawnedObjectType { None = -1, Entity, Pickup, CollectionItem };

/// Keeps one pooled object alive at its place. It looks only when it is switched on, which its sector does.
class ObjectRespawner : public Component {
public:
    Ref<Object> ObjectPrefab;
    RespawnedObjectType ObjectType = RespawnedObjectType::Entity;
    float RespawnTime = 60;  ///< seconds after a kill or a take
    bool SpawnGuardNpc = false;
    bool SpawnManiacNpc = false;
    bool DebugVal = false;

    /// Empty while the object is away.
    Ref<Object> GetControlledObject() const { return controlledObject; }
    void SetCollectionRespawner() { ObjectType = RespawnedObjectType::CollectionItem; }
    /// A collection item that is taken never comes back.
    void SetIsTaken(bool taken) { isTaken = taken; }

    static void Describe(Description<ObjectRespawner>& type);

protected:
    void OnEnable() override;

    Ref<Object> controlledObject;
    float lostControllTime = 0;  ///< the game time from which the object may come back

private:
    void SetUpOnce();
    void Spawn();
    void SetUpNpc() const;
    void OnObjectReturned(Object& object);

    bool awaked = false;
    bool isTaken = false;
};

/// A respawn point whose object can be exchanged in play.
class ControlableObjectRespawner : public ObjectRespawner {
public:
    /// The type `None` keeps the present one.
    void SetNewObject(Ref<Object> prefab, RespawnedObjectType type, bool returnOldObject);
};

}  // namespace game
