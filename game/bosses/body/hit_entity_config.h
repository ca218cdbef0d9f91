#pragma once

#include "game/actors/damage/defence.h"
#include "game/prelude.h"

namespace game {

/// A boss's health, regeneration and defence.
class HitEntityConfig : public Asset {
public:
    float m_BaseHp = 100;
    float m_BaseHpRegen = 0;  ///< per second
    game::Defence m_BaseDefence;

    static void Describe(Description<HitEntityConfig>& type);
};

}  // namespace game
