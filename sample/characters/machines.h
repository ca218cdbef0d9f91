// The state machines of the sample's people.
#pragma once

#include "engine/animation/state_machine.h"
#include "game/actors/combat/attack_state.h"
#include "sample/characters/clips/getting_up_clips.h"

namespace sample {

/// For the AnimationController; it must run in the physics step.
StateMachine& HeroMachine();

/// Stands, or strolls on "Walk".
StateMachine& QuietNpcMachine();
/// Runs, strafes, fights and leaves cars. "Forward" is 1 for a chase and 2.5 for a flight.
StateMachine& CombatNpcMachine();

/// For ragdolls: lies while "GetUpFromBack" or "GetUpFromChest" is set, and then rises in kGetUpSeconds.
StateMachine& GetUpMachine();
inline constexpr float kGetUpSeconds = clips::kRiseSeconds;

/// The length of a blow's clip.
float MeleeSeconds(MeleeAttackState attack);

}  // namespace sample
