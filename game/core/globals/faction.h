#pragma once

namespace game {

/// The side that a damageable entity is on. The numbers are stored in the save profile.
enum class Faction {
    NoneFaction,
    Player,
    Civilian,
    Gang,
    Police,
    Military,
    Rednecks,
    Mafia,
    Yakuza,
    Transformer,
    BossMafia,
    Tutorial,
};

/// How two factions stand to each other.
enum class Relations { Friendly, Neutral, Hostile };

}  // namespace game
