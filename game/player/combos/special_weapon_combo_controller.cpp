/*
 * Listens to either the weapon combo or the overall combo and starts the effects whose thresholds
 * a kill has reached. For each report it first updates the meter, then walks the triggers in
 * order. A finisher stops the running effects and closes the controller until a game time that the
 * frame update checks. Death and getting in or out of a vehicle stop all effects.
 */
#include "game/player/combos/special_weapon_combo_controller.h"

#include "engine/reflect/description.h"
#include "engine/reflect/enum.h"
#include "game/player/combos/combo_effects.h"
#include "game/player/death/player_die_manager.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/weapons/weapon.h"

namespace game {

ENGINE_TYPE(SpecialWeaponComboController);

void SpecialWeaponComboController::ComboEffectTrigger::Describe(Description<ComboEffectTrigger>& type) {
    type.Field("ComboTriggerMultiplier", &ComboEffectTrigger::ComboTriggerMultiplier)
        .Field("ComboEffects", &ComboEffectTrigger::ComboEffects);
}

void SpecialWeaponComboController::Describe(Description<SpecialWeaponComboController>& type) {
    type.Field("DebugLog", &SpecialWeaponComboController::DebugLog)
        .Field("WeaponDependent", &SpecialWeaponComboController::WeaponDependent)
        .Field("LinkedWeapon", &SpecialWeaponComboController::LinkedWeapon)
        .Field("comboEffectTriggers", &SpecialWeaponComboController::comboEffectTriggers);
}

void SpecialWeaponComboController::OnStart() {
    if (const Ref<ComboManager> manager = ComboManager::Instance()) {
        (WeaponDependent ? manager->WeaponComboEvent : manager->OverallComboEvent)
            .Add(this, &SpecialWeaponComboController::OnCombo);
    }
    if (WeaponDependent && !LinkedWeapon) LinkedWeapon = Host().Find<Weapon>();
    if (WeaponDependent && !LinkedWeapon) {
        // stopCDTime is still 0, so AutoAllowCombo does not lift this block. It also keeps OnCombo
        // from reading the missing LinkedWeapon.
        comboAllowed = false;
        if (DebugLog) Log::Error("Не выставленно комбо-оружие! Комбо заблокированно!");
    }
    if (const Ref<PlayerDieManager> death = PlayerDieManager::Instance()) {
        death->PlayerDiedEvent.Add(this, &SpecialWeaponComboController::OnPlayerDie);
    }
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (const Ref<Player> player = interactions ? interactions->Player() : nullptr) {
        player->PlayerGetInOutVehicleEvent.Add(this, &SpecialWeaponComboController::OnPlayerEnterVehicle);
    }
}

void SpecialWeaponComboController::AutoAllowCombo() {
    // A finisher at 50 with a duration of 8 reopens the controller on the first frame at or after
    // 58.
    if (stopCDTime == 0 || Time::Now() < stopCDTime) return;
    stopCDTime = 0;
    comboAllowed = true;
    // Kills made during the pause must not count toward the thresholds, so the weapon streak
    // starts over.
    ComboManager::Instance()->ResetWeaponCombo();
    ComboManager::Instance()->UpdateComboMeter(0, "", true);
}

void SpecialWeaponComboController::DisallowCombo(float duration) {
    stopCDTime = Time::Now() + duration;
    comboAllowed = false;
}

void SpecialWeaponComboController::StopAllEffects() {
    for (const ComboEffectTrigger& trigger : comboEffectTriggers) {
        // Effects are stopped whether or not they run, so each must tolerate a stop without a
        // start.
        for (const Ref<BaseComboEffect>& effect : trigger.ComboEffects) effect->StopEffect();
    }
}

void SpecialWeaponComboController::OnCombo(const ComboManager::ComboInfo& info) {
    ComboManager& manager = *ComboManager::Instance();
    // The order matters: comboAllowed is tested before LinkedWeapon is dereferenced.
    if (!comboAllowed || (WeaponDependent && info.WeaponNameInList != LinkedWeapon->WeaponNameInList)) {
        return manager.UpdateComboMeter(0, "", true);
    }
    if (DebugLog) Log::Info("X{} COMBO with {}!", info.ComboMultiplier, engine::EnumName(info.WeaponNameInList));

    std::string name(engine::EnumName(info.WeaponNameInList));
    if (WeaponDependent)
        name = LinkedWeapon->Name.empty() ? engine::EnumName(LinkedWeapon->WeaponNameInList) : LinkedWeapon->Name;
    manager.UpdateComboMeter(info.ComboMultiplier, name, false);

    for (const ComboEffectTrigger& trigger : comboEffectTriggers) {
        // The threshold is a minimum, not an exact match. At multiplier 5, triggers for 3 and 5
        // both fire, and the one for 3 fires again on each further kill.
        if (trigger.ComboTriggerMultiplier > info.ComboMultiplier) continue;
        for (const Ref<BaseComboEffect>& effect : trigger.ComboEffects) {
            if (effect->IsFinisher) {
                // Must come before the finisher's own start below, or it would stop itself. The
                // loops go on, so effects listed after the finisher still start; the block takes
                // hold with the next report.
                StopAllEffects();
                DisallowCombo(effect->EffectDuration);
            }
            effect->StartEffect(info);
        }
    }
}

}  // namespace game
