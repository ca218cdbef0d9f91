#pragma once

#include <vector>

#include "engine/reflect/type_fwd.h"
#include "game/actors/damage/damage_type.h"

namespace game {

/// The fraction that is taken off damage of one kind.
struct DefencePrimitive {
    game::DamageType DamageType = game::DamageType::Instant;
    float DefenceMultiplier = 0;

    static void Describe(engine::Description<DefencePrimitive>& type);
};

/// How much of each kind of damage is taken off. A kind without an entry passes whole.
struct Defence {
    std::vector<DefencePrimitive> defencePrimitives;
    float MinLimit = 0;
    float MaxLimit = 1;

    float GetValue(DamageType kind) const;
    /// Clamps to the limits.
    void SetValue(DamageType kind, float value);

    /// Takes the other's limits and entries, keeping entries of other kinds.
    void Set(const Defence& other);
    /// Adds the limits too.
    void Add(const Defence& other);
    /// Keeps the limits.
    void Sub(const Defence& other);

    static void Describe(engine::Description<Defence>& type);
};

Defence operator+(const Defence& a, const Defence& b);
Defence operator-(const Defence& a, const Defence& b);
Defence operator*(const Defence& defence, float factor);

}  // namespace game
