/*
 * Creates camera effects by type, lists them and updates the ones that are playing. Creation by
 * type ends in the template, which finds or adds the component on this object and registers it. A
 * stopped effect stays in the list, ready for the next Play, until Delete takes it out.
 */
#include "game/camera_input/effects/effect_manager.h"

#include "engine/base/checked.h"
#include "engine/reflect/description.h"
#include "game/camera_input/effects/fall.h"
#include "game/camera_input/effects/fire_kick.h"
#include "game/camera_input/effects/head_swings.h"
#include "game/camera_input/effects/rumbles.h"
#include "game/camera_input/effects/spring_effects.h"

namespace game {
namespace {

Ref<EffectManager> instance;

}  // namespace

ENGINE_TYPE(EffectManager);

Ref<EffectManager> EffectManager::Instance() {
    return instance;
}

void EffectManager::OnCreate() {
    instance = this;
}

Ref<CameraEffect> EffectManager::Create(CameraEffects::Type type) {
    using Kind = CameraEffects::Type;
    switch (type) {
        case Kind::Explosion: return Create<ExplosionCFX>();
        case Kind::Stomp: return Create<Stomp>();
        case Kind::Earthquake: return Create<Earthquake>();
        case Kind::Yes: return Create<Yes>();
        case Kind::No: return Create<No>();
        case Kind::FireKick: return Create<FireKick>();
        case Kind::SprintShake: return Create<SprintShake>();
    }
    return {};
}

void EffectManager::Register(Ref<CameraEffect> effect) {
    // An effect can arrive here twice, from Create and from its own OnStart; a duplicate entry
    // would update it twice a frame.
    if (effect) engine::AddUnique(effects_, effect);
}

void EffectManager::StopAll() {
    for (const auto& effect : effects_) {
        if (effect) effect->Stop();
    }
}

void EffectManager::PostUpdate() {
    // OnUpdate must not add or delete effects, since changing the vector would break this loop.
    for (const auto& effect : effects_) {
        if (effect && effect->Playing()) effect->PostUpdate();
    }
}

}  // namespace game
