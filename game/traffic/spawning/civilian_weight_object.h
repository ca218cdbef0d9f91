#pragma once

#include "game/traffic/spawning/prefab_distribution.h"

namespace game {

/// Marks a neighbourhood with the kinds of people who walk there.
class CivilianWeightObject : public Component {
public:
    PrefabDistribution Distribution;

    static void Describe(Description<CivilianWeightObject>& type);
};

}  // namespace game
