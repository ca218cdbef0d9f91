#pragma once

#include "game/actors/stats/stats_list.h"

namespace game {

class CharacterStat;
class Human;

/// What the folders below the player ask of the hero: its upgraded stats, its stamina and its body. The player fills
/// it, so that a weapon finds it as this interface of its owner, and an entity that is not one is not the hero.
class IHero {
public:
    /// The upgraded value of a stat; 0 when the upgrades have no row for it.
    virtual float Stat(StatsList stat) const = 0;
    /// What energy weapons and jumps spend, and driving refills.
    virtual CharacterStat& Stamina() = 0;
    virtual Human& Body() = 0;

protected:
    ~IHero() = default;
};

}  // namespace game
