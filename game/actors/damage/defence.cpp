/*
 * Keeps a list of damage kinds with the fraction taken off each, and does arithmetic on such
 * lists. Writes go through SetValue, which holds a value within the list's own limits, so the
 * limits must be in place before the entries. The operators work on a normalised copy and leave
 * their operands unchanged.
 */
#include "game/actors/damage/defence.h"

#include "engine/math/scalar.h"
#include "engine/reflect/description.h"

namespace game {
namespace {

// Replaying the entries into an empty list clamps each one and folds repeated kinds into a single
// entry with the last value.
Defence Normalised(const Defence& defence) {
    Defence copy;
    copy.Set(defence);
    return copy;
}

}  // namespace

void DefencePrimitive::Describe(engine::Description<DefencePrimitive>& type) {
    type.Field("DamageType", &DefencePrimitive::DamageType)
        .Field("DefenceMultiplier", &DefencePrimitive::DefenceMultiplier);
}

void Defence::Describe(engine::Description<Defence>& type) {
    type.Field("defencePrimitives", &Defence::defencePrimitives)
        .Field("MinLimit", &Defence::MinLimit)
        .Field("MaxLimit", &Defence::MaxLimit);
}

float Defence::GetValue(DamageType kind) const {
    float value = 0;
    for (const DefencePrimitive& entry : defencePrimitives) {
        if (entry.DamageType == kind) value = entry.DefenceMultiplier;
    }
    return value;
}

void Defence::SetValue(DamageType kind, float value) {
    value = engine::Clamp(value, MinLimit, MaxLimit);
    const auto entry = std::ranges::find(defencePrimitives, kind, &DefencePrimitive::DamageType);
    if (entry == defencePrimitives.end()) {
        defencePrimitives.push_back({kind, value});
    } else {
        entry->DefenceMultiplier = value;
    }
}

void Defence::Set(const Defence& other) {
    MinLimit = other.MinLimit;
    MaxLimit = other.MaxLimit;
    for (const auto [kind, value] : other.defencePrimitives) SetValue(kind, value);
}

void Defence::Add(const Defence& other) {
    // The limits grow before the values are summed. With two ranges of 0 to 1, 0.6 plus 0.7 is
    // kept as 1.3 under the new maximum of 2, not cut to 1.
    MinLimit += other.MinLimit;
    MaxLimit += other.MaxLimit;
    for (const auto [kind, value] : other.defencePrimitives) SetValue(kind, GetValue(kind) + value);
}

void Defence::Sub(const Defence& other) {
    // A kind missing here counts as 0. With a minimum of 0, 0.2 less 0.5 ends at 0.
    for (const auto [kind, value] : other.defencePrimitives) SetValue(kind, GetValue(kind) - value);
}

Defence operator+(const Defence& a, const Defence& b) {
    Defence sum = Normalised(a);
    sum.Add(b);
    return sum;
}

Defence operator-(const Defence& a, const Defence& b) {
    Defence difference = Normalised(a);
    difference.Sub(b);
    return difference;
}

Defence operator*(const Defence& defence, float factor) {
    Defence product = Normalised(defence);
    // Each kind already has its entry in the copy, so SetValue overwrites it and never grows the
    // list during the loop.
    for (const auto [kind, value] : product.defencePrimitives) product.SetValue(kind, value * factor);
    return product;
}

}  // namespace game
