/*
 * Expands a short list of stat ranges into the upgrade table, one row per stat in the list's
 * order. The rows are filled inside the callback handed to SharedAsset, and callers get a
 * reference to that asset.
 */
#include "sample/hero/upgrades.h"

#include "sample/prelude.h"

namespace sample {
namespace {

// Counts the gaps, not the values: a row holds six, because no points spent is a value too.
constexpr int kSteps = 5;

/// A stat rises evenly from its first value to its best.
struct Progression {
    StatsList stat;
    float first;
    float best;
};

// Equal ends make a stat that points don't change; a best below the first makes one that falls, as
// ScatterBullets does.
constexpr Progression kProgressions[] = {
    {StatsList::Health, 200, 450},
    {StatsList::HealthRegeneration, 1, 6},  // a second
    {StatsList::Stamina, 100, 250},
    {StatsList::StaminaRegeneration, 1, 1},
    {StatsList::DrivingMaxSpeed, 1, 1.4f},
    {StatsList::CarAcceleration, 1, 1.5f},
    {StatsList::MeleeWeaponDamage, 1, 2.5f},
    {StatsList::MeleeWeaponAttackSpeed, 1, 1.5f},
    {StatsList::ScatterBullets, 1, 0.4f},
    {StatsList::SpecialWeaponDamage, 1, 1},
    {StatsList::SpecialWeaponStaminaCost, 1, 1},
    {StatsList::SuperFlySpeedMult, 1, 1.75f},
    {StatsList::SuperFlySprintStaminaCost, 20, 0},  // the least stamina that allows it
    {StatsList::ExplosionDamageMult, 1, 2},
    {StatsList::ExplosionForceMult, 1, 1.5f},
    {StatsList::BulletsDefence, 0, 0.5f},
    {StatsList::EnergyDefence, 0, 0.5f},
    {StatsList::ExplosionsDefence, 0, 0.5f},
    {StatsList::SpecialStat1, 1, 1},
    {StatsList::SpecialStat2, 1, 1},
    {StatsList::SpecialStat3, 1, 1},
    {StatsList::HealthPickupChance, 0.25f, 0.5f},
    {StatsList::BodyArmorPickupChance, 0.1f, 0.3f},
};

}  // namespace

UpgradeList& UpgradeTable() {
    return SharedAsset<UpgradeList>("Hero/Upgrades", [](UpgradeList& table) {
        for (const auto& [stat, first, best] : kProgressions) {
            StatsMas row{.name = EnumName(stat), .stat = stat, .values = {}};
            // Multiplying by the float range first keeps the division out of integers. Health
            // gives 200, 250, 300, 350, 400, 450.
            for (int step = 0; step <= kSteps; ++step) row.values.push_back(first + (best - first) * step / kSteps);
            table.Add(std::move(row));
        }
    });
}

}  // namespace sample
