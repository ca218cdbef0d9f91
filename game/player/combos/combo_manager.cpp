/*
 * Counts kills that follow each other within an allowed time and raises the overall and the weapon
 * combo as events. Kills arrive through the entity manager's event, while the frame update ends
 * combos that ran out and drives the meter. previousWeapon marks whether a combo runs and
 * previousKillTime is the start of the countdown; both are set before listeners are told.
 * Listeners write the meter text through UpdateComboMeter.
 */
#include "game/player/combos/combo_manager.h"

#include <algorithm>

#include "engine/reflect/description.h"
#include "engine/reflect/enum.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/player/death/player_die_manager.h"
#include "game/player/entity_manager.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/services/quality/quality_manager.h"
#include "game/vehicles/vehicle_status.h"
#include "game/weapons/holding/weapon_controller.h"
#include "game/weapons/weapon.h"

namespace game {
namespace {

constexpr float kMeterEmpty = 0.001f;  // seconds left at which the meter counts as run out

bool PlayerInVehicle() {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    // Without an interactions manager the player counts as being on foot.
    return interactions && interactions->inVehicle;
}

}  // namespace

ENGINE_TYPE(ComboManager);
ENGINE_TYPE(CombosPlaceholder);

void ComboManager::Describe(Description<ComboManager>& type) {
    type.Field("DebugLog", &ComboManager::DebugLog)
        .Field("MaxTimeBetweenKills", &ComboManager::MaxTimeBetweenKills)
        .Field("AutoCalculateMaxTime", &ComboManager::AutoCalculateMaxTime)
        .Field("AutoCalculateMult", &ComboManager::AutoCalculateMult)
        .Field("ComboPanel", &ComboManager::ComboPanel)
        .Field("ComboMeterText", &ComboManager::ComboMeterText)
        .Field("ComboMeterSlider", &ComboManager::ComboMeterSlider)
        .Field("ComboMeterUpdateCooldown", &ComboManager::ComboMeterUpdateCooldown);
}

float ComboManager::AllowedTimeFor(int pedestrians, float multiplier) {
    // More pedestrians mean less time: 30 of them at multiplier 1 allow 3 seconds. Zero or a
    // negative count is treated as one, which avoids a division by zero and gives 90 seconds.
    return kKillTimePerPedestrian / static_cast<float>(std::max(pedestrians, 1)) * multiplier;
}

void ComboManager::OnStart() {
    if (DebugLog) Log::Info("Combo manager started");
    EntityManager::Instance()->PlayerKillEvent.Add(this, &ComboManager::ComboCount);
    if (const Ref<PlayerDieManager> death = PlayerDieManager::Instance()) {
        death->PlayerDiedEvent.Add(this, &ComboManager::OnPlayerDie);
    }
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    player = interactions ? interactions->Player() : nullptr;
    weaponController = player ? player->WeaponController() : nullptr;
    if (AutoCalculateMaxTime)
        MaxTimeBetweenKills = AllowedTimeFor(QualityManager::CountPedestrians(), AutoCalculateMult);
    // The countdown uses this private copy, so changing the public field after the start has no
    // effect on it.
    maxTimeBetweenKills = MaxTimeBetweenKills;
    if (MeterIsSet()) {
        UpdateComboMeter(0, "", true);
    } else {
        Log::Warning("Some components of ComboManager was NOT be seted. It's may cause some problems.");
    }
}

void ComboManager::OnFrame() {
    // Only while a combo runs: clearing the meter each idle frame would hold off the first kill's update.
    if (previousWeapon != WeaponNameList::None && Time::Now() - previousKillTime > maxTimeBetweenKills) {
        ResetAllCombos();
    }
    // Runs after the expiry check, so the meter is handled with the combo state already up to
    // date.
    ManageComboMeter();
}

void ComboManager::ComboCount(Ref<HitEntity> victim) {
    // Destroyed vehicles do not count and do not prolong a running combo.
    if (!victim || victim.As<VehicleStatus>()) return;
    // A kill after the allowed time, before this frame's reset has run, begins a new combo.
    if (previousWeapon != WeaponNameList::None && Time::Now() - previousKillTime > maxTimeBetweenKills) {
        ResetAllCombos();
    }
    WeaponNameList id = victim->KilledByAbillity;
    // The ability that made the kill takes precedence; the weapon in hand is credited only when
    // the victim names none.
    if (id == WeaponNameList::None && weaponController && weaponController->CurrentWeapon()) {
        id = weaponController->CurrentWeapon()->WeaponNameInList;
    }
    overallComboInfo = {id, overallComboInfo.ComboMultiplier + 1, victim};
    // Compares with previousWeapon, so this must come before it is overwritten below. Kills with
    // weapons A, A, B give weapon multipliers 1, 2, 1 and overall multipliers 1, 2, 3.
    weaponComboInfo = {id, previousWeapon == id ? weaponComboInfo.ComboMultiplier + 1 : 1, victim};
    previousKillTime = Time::Now();
    previousWeapon = id;

    OverallComboEvent.Raise(overallComboInfo);
    if (!PlayerInVehicle()) WeaponComboEvent.Raise(weaponComboInfo);
    if (DebugLog) {
        Log::Info("{} killed. X{} overallCOMBO by {}", victim->Host().Name(), overallComboInfo.ComboMultiplier,
                  engine::EnumName(id));
        Log::Info("{} killed. X{} weaponCOMBO by {}", victim->Host().Name(), weaponComboInfo.ComboMultiplier,
                  engine::EnumName(id));
    }
}

void ComboManager::ResetAllCombos() {
    // Clearing goes through regardless of the meter's cooldown. The last victims are kept below;
    // just the weapons and counts start over.
    UpdateComboMeter(0, "", true);
    previousWeapon = WeaponNameList::None;
    weaponComboInfo = {WeaponNameList::None, 0, weaponComboInfo.LastVictim};
    overallComboInfo = {WeaponNameList::None, 0, overallComboInfo.LastVictim};
}

void ComboManager::ResetWeaponCombo() {
    // With no previous weapon, the next kill with a known weapon starts its streak at 1. The
    // overall multiplier is untouched.
    previousWeapon = WeaponNameList::None;
    weaponComboInfo = {WeaponNameList::None, 0, weaponComboInfo.LastVictim};
}

void ComboManager::ResetOverallCombo() {
    // Since previousWeapon is shared, the weapon streak also starts again at the next kill with a
    // known weapon.
    previousWeapon = WeaponNameList::None;
    overallComboInfo = {WeaponNameList::None, 0, overallComboInfo.LastVictim};
}

float ComboManager::TimeLeft() const {
    // A kill at 100 with 3 seconds allowed leaves 2 at 101 and 0 from 103 on.
    return std::max(0.0f, previousKillTime + maxTimeBetweenKills - Time::Now());
}

void ComboManager::UpdateComboMeter(int multiplier, std::string_view weaponName, bool clear) {
    if (!MeterIsSet()) return;
    if (DebugLog) Log::Info("Обновляю стату на экране.");
    // Clearing skips the cooldown but still restarts it at the end, so a text sent within the
    // cooldown after a clear is dropped.
    if (!clear && Time::Now() - previousComboMeterUpdateTime < ComboMeterUpdateCooldown) return;
    ComboPanel->SetActive(!clear);
    ComboMeterText->Host().SetActive(!clear);
    ComboMeterSlider->Host().SetActive(!clear);
    ComboMeterText->Text = clear ? "" : fmt::format("X{} COMBO with {}", multiplier, weaponName);
    previousComboMeterUpdateTime = Time::Now();
}

void ComboManager::ManageComboMeter() {
    const float left = TimeLeft();
    // Zeroing previousKillTime makes this clear happen once per run-out and not on each later
    // frame.
    if (left <= kMeterEmpty && previousKillTime != 0) {
        UpdateComboMeter(0, "", true);
        previousKillTime = 0;
    }
    // The slider gets the fraction left: 1.5 of 3 seconds is 0.5.
    if (ComboMeterSlider && ComboMeterSlider->Host().IsActive()) ComboMeterSlider->SetValue(left / maxTimeBetweenKills);
}

void CombosPlaceholder::Describe(Description<CombosPlaceholder>&) {}

void CombosPlaceholder::OnStart() {
    if (const Ref<ComboManager> manager = ComboManager::Instance()) Host().SetParent(manager->Host());
}

}  // namespace game
