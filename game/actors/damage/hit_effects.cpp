/*
 * Plays the small effects of a hit by moving one shared emitter object to the point of impact.
 * Particle effects then emit a burst from there, while the blood splash takes a random prefab from
 * the pool.
 */
#include "game/actors/damage/hit_effects.h"

#include "engine/reflect/description.h"
#include "engine/render/particle_emitter.h"
#include "game/core/pools/pool_manager.h"

namespace game {
namespace {

constexpr float kSplashSeconds = 5;

}  // namespace

ENGINE_TYPE(BloodHitEffect);
ENGINE_TYPE(SparksHitEffect);
ENGINE_TYPE(BloodSFX);
ENGINE_TYPE(SparksSFX);
ENGINE_TYPE(WaterSpraySFX);

void BaseHitEffect::Describe(Description<BaseHitEffect>& type) {
    type.Field("m_Particles", &BaseHitEffect::m_Particles).Field("countEmit", &BaseHitEffect::countEmit);
}

void BaseHitEffect::Emit(Vec3 pos) {
    Host().SetPosition(pos);
    for (const Ref<engine::ParticleEmitter>& particles : m_Particles) particles->Emit(countEmit);
}

void BloodSFX::Describe(Description<BloodSFX>& type) {
    type.Field("BloodSFXPrefabs", &BloodSFX::BloodSFXPrefabs);
}

void BloodSFX::Emit(Vec3 pos) {
    Host().SetPosition(pos);
    if (BloodSFXPrefabs.empty()) return;
    PoolManager& pools = *PoolManager::Instance();
    // The splash is booked for return as soon as it is taken, so nothing here has to keep track of
    // it.
    pools.ReturnToPoolWithDelay(pools.GetFromPool(Random().Pick(BloodSFXPrefabs), pos), kSplashSeconds);
}

}  // namespace game
