#pragma once

#include "game/actors/damage/damage_type.h"
#include "sample/prelude.h"

namespace sample {

/// The figures of one kind of explosion, at its centre.
struct Blast {
    float Range = 8;  ///< metres
    float Damage = 120;
    /// The impulse before its multiplier for each kind of target. At 100 a person flies at 7 m/s and a car at 4.
    float Force = 130;
    game::DamageType Kind = game::DamageType::Explosion;
    bool Fiery = true;  ///< otherwise it only raises dust
};

/// An explosion that throws people, props and cars, and that walls shield from. A caller's figures stay with the
/// pooled instances, so each caller has a template of its own name.
Object& ExplosionTemplate(const std::string& name, const Blast& blast = {});

}  // namespace sample
