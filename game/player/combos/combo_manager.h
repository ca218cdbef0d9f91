#pragma once

#include <string_view>

#include "game/actors/combat/weapon_types.h"
#include "game/core/bases/found_instance.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace game {

class HitEntity;
class Player;
class WeaponController;

/// Counts the player's kills in quick succession: in all, and with one weapon in a row. Each counted kill is told to
/// the combo controllers, and the meter on the HUD shows the multiplier and the time left for the next kill.
class ComboManager : public Component, public FoundInstance<ComboManager> {
public:
    /// A combo as it stands after a kill.
    struct ComboInfo {
        WeaponNameList WeaponNameInList = WeaponNameList::None;
        int ComboMultiplier = 0;
        Ref<HitEntity> LastVictim;
    };
    using ComboDelegate = engine::Event<const ComboInfo&>;

    /// The time that a given pedestrian density allows, before the multiplier.
    static constexpr float kKillTimePerPedestrian = 90;  ///< seconds × pedestrians

    bool DebugLog = false;
    float MaxTimeBetweenKills = 3;  ///< seconds; overwritten when it is computed
    bool AutoCalculateMaxTime = true;
    float AutoCalculateMult = 1;
    Ref<Object> ComboPanel;
    Ref<engine::Label> ComboMeterText;
    Ref<engine::Slider> ComboMeterSlider;
    float ComboMeterUpdateCooldown = 0.01f;  ///< seconds

    ComboDelegate OverallComboEvent;
    /// Not raised for kills made from a vehicle.
    ComboDelegate WeaponComboEvent;

    const ComboInfo& WeaponComboInfo() const { return weaponComboInfo; }
    const ComboInfo& OverallComboInfo() const { return overallComboInfo; }
    float AllowedTime() const { return maxTimeBetweenKills; }

    /// The allowed time for that many pedestrians.
    static float AllowedTimeFor(int pedestrians, float multiplier);

    void ComboCount(Ref<HitEntity> victim);
    void ResetAllCombos();
    void ResetWeaponCombo();
    void ResetOverallCombo();
    /// Game seconds since the last counted kill.
    float KillingDellay() const { return Time::Now() - previousKillTime; }
    float TimeLeft() const;
    void UpdateComboMeter(int multiplier, std::string_view weaponName, bool clear);

    static void Describe(Description<ComboManager>& type);

private:
    void OnCreate() override { Register(); }
    void OnStart() override;
    void OnFrame() override;

    void ManageComboMeter();
    void OnPlayerDie(float) { ResetAllCombos(); }
    bool MeterIsSet() const { return ComboPanel && ComboMeterText && ComboMeterSlider; }

    Ref<Player> player;
    Ref<WeaponController> weaponController;
    WeaponNameList previousWeapon = WeaponNameList::None;  ///< of the last counted kill; None while no combo runs
    float maxTimeBetweenKills = 3;
    float previousKillTime = 0;  ///< game time; 0 once the meter has run out
    float previousComboMeterUpdateTime = 0;
    ComboInfo weaponComboInfo;
    ComboInfo overallComboInfo;
};

/// Moves its object below the combo manager's when it starts, so that combo controllers authored elsewhere live there.
class CombosPlaceholder : public Component {
public:
    static void Describe(Description<CombosPlaceholder>& type);

private:
    void OnStart() override;
};

}  // namespace game
