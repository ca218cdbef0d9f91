// What costs the player stamina, and when it comes back.

#include "engine/audio/sound_source.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/player.h"
#include "game/player/stat_displays/stat_bar.h"
#include "game/weapons/holding/weapon_controller.h"
#include "game/weapons/ranged/energy_ammo_ranged_weapon.h"

namespace game {
namespace {

constexpr float kRestingForwardAmount = 0.5f;
constexpr float kOutOfBreathShare = 0.15f;

}  // namespace

// Has to run after ReadInputs and before the inputs are used, because it may cancel the sprint or
// force the stick forward.
void Player::ProceedStamina() {
    CharacterStat& stamina = stats.stamina;
    const float forward = animController->GetForwardAmount();

    StaminaRefillDelay -= Time::Delta();
    const bool resting = !inputs.sprint && !inputs.jump && forward < kRestingForwardAmount && !IsSwiming;
    if (resting && StaminaRefillDelay <= 0) stamina.DoFixedUpdate();
    if (IsSwiming) stamina.Change(-StaminaPerSwim * Time::Delta());

    const float sprintCost = IsFlying() ? StaminaPerFlySprint : StaminaPerSprint;
    // The sprint's cost is a threshold here and is not deducted: with a cost of 5, a stamina of 4
    // ends the sprint for this step.
    if (inputs.sprint && stamina.Current < sprintCost) {
        inputs.sprint = false;
        if (stamina.StatDisplay) stamina.StatDisplay->OnChanged(sprintCost);
    }
    if (inputs.sprint) {
        // A sprint runs straight ahead whatever the stick says. As the input is then no longer
        // zero, it also breaks off a walk to a car.
        inputs.moveInput.y = 1;
        if (forward > 0) StaminaRefillDelay = kStaminaRefillDelay;
    }

    PantWhenSpent();
    // An energy weapon's ammunition is the stamina.
    if (weaponController->CurrentWeapon().As<EnergyAmmoRangedWeapon>()) weaponController->UpdateAmmoText();
}

void Player::PantWhenSpent() {
    // With a maximum of 100 the panting starts below 15; at exactly 15 it stops.
    if (stats.stamina.Current >= kOutOfBreathShare * stats.stamina.Max) return StaminaAduioSource->Stop();

    // The timer starts over whenever the sprint pauses, so only an unbroken sprint of
    // TimeForStaminaSound brings the sound on.
    if (!inputs.sprint || StaminaAduioSource->IsPlaying()) {
        timerForStaminaSound = TimeForStaminaSound;
    } else if ((timerForStaminaSound -= Time::kStep) <= 0) {
        StaminaAduioSource->Play();
    }
    if (const auto bar = stats.stamina.StatDisplay.As<StatBar>()) bar->BlinkRed();
}

void Player::ChangeStaminaForJump() {
    stats.stamina.Change(-StaminaPerJump);
    StaminaRefillDelay = kStaminaRefillDelay;
}

}  // namespace game
