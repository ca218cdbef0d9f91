#pragma once

#include "game/actors/damage/damage_type.h"
#include "game/core/bases/found_instance.h"

namespace game {

/// What play below the player asks of the sequence after the hero's death: a cut-scene stops as it begins, and an
/// NPC killed in some ways leaves a ragdoll of its own. The death sequence fills it.
class HeroDeath : public FoundInstance<HeroDeath> {
public:
    /// Raised with the game time as the sequence begins.
    virtual engine::Event<float>& DiedEvent() = 0;
    /// The template of the ragdoll for that kind of death, if it has one of its own.
    virtual Ref<Object> GetSpecificRagdoll(DamageType lastDamageType) const = 0;

protected:
    ~HeroDeath() = default;
};

}  // namespace game
