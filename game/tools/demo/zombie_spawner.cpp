/*
 * Clones the two prefabs with the host's rotation, at a given place or at the host's own.
 * SpawnHell makes kHorde pairs, 20 objects in all, at the host's position.
 */
#include "game/tools/demo/zombie_spawner.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(ZombieSpawner);

void ZombieSpawner::Describe(Description<ZombieSpawner>& type) {
    type.Field("ZombiePrefab", &ZombieSpawner::ZombiePrefab)
        .Field("WormPrefab", &ZombieSpawner::WormPrefab)
        .Method("SpawnHell", &ZombieSpawner::SpawnHell)
        .Method("SpawnHellOnce", &ZombieSpawner::SpawnHellOnce);
}

Object& ZombieSpawner::SpawnZombie(Vec3 position) {
    return ZombiePrefab->Clone(position, Host().Rotation());
}

Object& ZombieSpawner::SpawnWorm(Vec3 position) {
    return WormPrefab->Clone(position, Host().Rotation());
}

void ZombieSpawner::SpawnHell() {
    for (int i = 0; i < kHorde; ++i) {
        SpawnZombie();
        SpawnWorm();
    }
}

void ZombieSpawner::SpawnHellOnce() {
    // The flag is set before the horde comes, and calling SpawnHell directly does not use it up.
    if (std::exchange(spawnHell_, true)) return;
    SpawnHell();
}

}  // namespace game
