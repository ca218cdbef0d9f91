#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/prelude.h"

namespace game {

/// Templates, each with its chance of being chosen.
struct PrefabDistribution {
    struct Chance {
        Ref<Object> Prefab;
        float Percent = 0;

        static void Describe(Description<Chance>& type);
    };

    std::vector<Chance> Chances;

    /// Empty when there are no chances.
    Ref<Object> GetRandomPrefab() const;
    /// Scales the percents to a sum of 100, in hundredths.
    PrefabDistribution& Normalize();
    std::string GetStatusForLog() const;

    static PrefabDistribution AverageDistribution(std::span<const PrefabDistribution> distributions);
    /// Each counts by the inverse of its distance, which must be above 0.
    static PrefabDistribution AverageDistanceDistribution(
        std::span<const std::pair<PrefabDistribution, float>> distributionToDistance);

    static void Describe(Description<PrefabDistribution>& type);
};

}  // namespace game
