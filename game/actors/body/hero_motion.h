#pragma once

#include "game/actors/body/locomotion_input.h"

namespace game {

/// What the folders below the player ask of the hero's locomotion: a cut-scene walks the hero, a car's guard waits
/// for it to stand, a wake-up and a transformation hand its motion back. The player's animation controller fills it.
class IHeroMotion {
public:
    /// One physics step.
    virtual void Move(LocomotionInput controllerInput) = 0;
    virtual bool IsOnGround() const = 0;
    /// What the hero climbs over, which also blocks an NPC's way.
    virtual LayerMask Obstacles() const = 0;
    /// Forgets the wall or slope that it last leant on.
    virtual void ResetCollisionNormal() = 0;
    /// The start and the end of a getting in or out, which switch the hero's own control off and back on.
    virtual void ExitAnimStart() = 0;
    virtual void ExitAnimEnd() = 0;

protected:
    ~IHeroMotion() = default;
};

}  // namespace game
