#pragma once

#include "game/player/stats/character_stat.h"
#include "game/prelude.h"

namespace game {

class GameItem;

/// The player's body armour: a second bar in front of the health, refilled from the armour items it owns.
class BodyArmorManager : public Component {
public:
    static inline Ref<BodyArmorManager> instance;

    CharacterStat BodyArmor{"BodyArmor"};

    /// Empty in a scene without one.
    static Ref<BodyArmorManager> Instance();

    /// Uses up one of an item that is kept in stock, such as armour or a health kit. False when none is owned.
    static bool UseStockItem(GameItem& item);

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
