#pragma once

#include "game/core/bases/scene_instance.h"

namespace game {

/// Sends zombies and worms into the camera demo, one at a time or a horde.
class ZombieSpawner : public Component, public SceneInstance<ZombieSpawner> {
public:
    static constexpr int kHorde = 10;  ///< of each kind

    Ref<Object> ZombiePrefab;
    Ref<Object> WormPrefab;

    Object& SpawnZombie(Vec3 position);
    Object& SpawnZombie() { return SpawnZombie(Host().Position()); }
    Object& SpawnWorm(Vec3 position);
    Object& SpawnWorm() { return SpawnWorm(Host().Position()); }
    void SpawnHell();
    void SpawnHellOnce();

    static void Describe(Description<ZombieSpawner>& type);

private:
    void OnCreate() override { Register(); }
    bool spawnHell_ = false;
};

}  // namespace game
