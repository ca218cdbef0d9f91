#pragma once

#include <vector>

#include "game/player/combos/combo_manager.h"

namespace game {

class BaseComboEffect;
class Weapon;

/// Starts combo effects as one of the two combos reaches their thresholds: the combo of its weapon, or the overall
/// one. A finisher among them ends its combos for its duration.
class SpecialWeaponComboController : public Component {
public:
    struct ComboEffectTrigger {
        int ComboTriggerMultiplier = 0;
        std::vector<Ref<BaseComboEffect>> ComboEffects;

        static void Describe(Description<ComboEffectTrigger>& type);
    };

    bool DebugLog = false;
    bool WeaponDependent = true;  ///< listens to the combo of LinkedWeapon, not the overall one
    Ref<Weapon> LinkedWeapon;
    std::vector<ComboEffectTrigger> comboEffectTriggers;

    bool ComboAllowed() const { return comboAllowed; }

    void OnCombo(const ComboManager::ComboInfo& info);
    void DisallowCombo(float duration);
    void StopAllEffects();

    static void Describe(Description<SpecialWeaponComboController>& type);

private:
    void OnStart() override;
    void OnFrame() override { AutoAllowCombo(); }
    void AutoAllowCombo();
    void OnPlayerDie(float) { StopAllEffects(); }
    void OnPlayerEnterVehicle(bool) { StopAllEffects(); }

    bool comboAllowed = true;
    float stopCDTime = 0;  ///< game time when a finisher's pause ends; 0 when none runs
};

}  // namespace game
