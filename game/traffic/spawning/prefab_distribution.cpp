/*
 * Draws templates at random by their percents, and mixes several distributions into one. Mixing by
 * distance first brings every distribution to a sum of 100, then scales it by its share of the
 * total closeness, and leaves the merging of equal templates to the plain average.
 */
#include "game/traffic/spawning/prefab_distribution.h"

#include "engine/reflect/description.h"

namespace game {
namespace {

constexpr float kNegligiblePercent = 0.1f;

float TotalOf(const PrefabDistribution& distribution) {
    float total = 0;
    for (const auto& chance : distribution.Chances) total += chance.Percent;
    return total;
}

}  // namespace

void PrefabDistribution::Chance::Describe(Description<Chance>& type) {
    type.Field("Prefab", &Chance::Prefab).Field("Percent", &Chance::Percent);
}

void PrefabDistribution::Describe(Description<PrefabDistribution>& type) {
    type.Field("Chances", &PrefabDistribution::Chances);
}

Ref<Object> PrefabDistribution::GetRandomPrefab() const {
    if (Chances.empty()) return {};
    // The draw is over the actual sum, so the percents need not add up to 100. With 30, 50 and 20,
    // a draw of 60 passes the first (30) and picks the second (80).
    const float drawn = Random().Range(0.0f, TotalOf(*this));
    float passed = 0;
    for (const Chance& chance : Chances) {
        passed += chance.Percent;
        // The comparison is strict, so that an entry of 0 percent is not picked here, even by a
        // draw of 0.
        if (passed > drawn) return chance.Prefab;
    }
    // Reached when the draw equals the sum, as it does when all percents are 0.
    return Chances.back().Prefab;
}

PrefabDistribution& PrefabDistribution::Normalize() {
    const float total = TotalOf(*this);
    if (total == 0) return *this;
    // Percents of 1 and 2 become 33.33 and 66.67. Rounding can leave the sum slightly off: three
    // equal chances add up to 99.99.
    for (Chance& chance : Chances) chance.Percent = std::nearbyint(100 / total * chance.Percent * 100) / 100;
    return *this;
}

std::string PrefabDistribution::GetStatusForLog() const {
    std::string status;
    for (const Chance& chance : Chances) status += fmt::format("{}% - {}\n", chance.Percent, chance.Prefab->Name());
    return status;
}

PrefabDistribution PrefabDistribution::AverageDistribution(std::span<const PrefabDistribution> distributions) {
    PrefabDistribution average;
    for (const PrefabDistribution& distribution : distributions) {
        for (const Chance& chance : distribution.Chances) {
            const auto known = std::ranges::find(average.Chances, chance.Prefab, &Chance::Prefab);
            if (known == average.Chances.end()) {
                average.Chances.push_back(chance);
            } else {
                // Percents are summed first and scaled at the end, so a distribution with a larger
                // sum weighs more unless it was normalized before.
                known->Percent += chance.Percent;
            }
        }
    }
    return average.Normalize();
}

PrefabDistribution PrefabDistribution::AverageDistanceDistribution(
    std::span<const std::pair<PrefabDistribution, float>> distributionToDistance) {
    float totalWeight = 0;
    for (const auto& [distribution, distance] : distributionToDistance) totalWeight += 1 / distance;

    std::vector<PrefabDistribution> weighted;
    for (const auto& [distribution, distance] : distributionToDistance) {
        // At distances of 10 and 30 the inverses are 0.1 and 0.033, so the nearer distribution
        // gets 75 percent of the whole and the farther 25.
        for (Chance& chance : weighted.emplace_back(distribution).Normalize().Chances) {
            const float share = 1 / distance * (chance.Percent / totalWeight);
            // A negligible entry stays in the list with a chance of 0.
            chance.Percent = share < kNegligiblePercent ? 0 : share;
        }
    }
    return AverageDistribution(weighted).Normalize();
}

}  // namespace game
