#pragma once

#include "game/actors/stats/character_stat.h"
#include "game/core/bases/found_instance.h"

namespace game {

class Player;

/// The player's body armour: a second bar in front of the health, refilled from the armour items it owns.
class BodyArmorManager : public Component, public FoundInstance<BodyArmorManager> {
public:
    CharacterStat BodyArmor{"BodyArmor"};

    /// Uses up one of the player's health kits to heal it fully. False when it owns none.
    static bool UseHealthKit(Player& player);

    /// Showing the bar uses an owned item to fill it.
    void EnableSlider(bool value);
    /// At 0 an owned item refills the armour; without one the bar hides.
    void Change(float amount);

    /// For the HUD's buttons: each uses an owned item if that would help.
    void ResurrectBodyArmor();
    void ResurrectHealth();

    static void Describe(Description<BodyArmorManager>& type);

private:
    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { Save(); }
    void OnAppPause(bool /*paused*/) override { Save(); }

    bool Refill();
    void Save() const;
};

}  // namespace game
