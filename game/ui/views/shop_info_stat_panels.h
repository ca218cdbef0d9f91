#pragma once

#include "game/economy/shop/info/shop_info_panel.h"

namespace game {

class StatIconList;
class StatView;

/// A power-up's panel: what is left of its time and of its cool-down, as bars.
class ShopInfoPanelPowerUp : public ShopInfoPanel {
public:
    Ref<StatView> DurationBar;
    Ref<StatView> CooldownBar;

    void ShowInfo(const GameItem& incItem) override;
    static void Describe(engine::Description<ShopInfoPanelPowerUp>& type);
};

/// A weapon's panel: damage and speed of attack against the best of the shop, and how it hurts.
class ShopInfoPanelWeapons : public ShopInfoPanel {
public:
    Ref<StatView> DamageBar;
    Ref<StatView> AttackSpeedBar;
    Ref<engine::Label> InfoText;

    void ShowInfo(const GameItem& incItem) override;
    static void Describe(engine::Description<ShopInfoPanelWeapons>& type);
};

/// A vehicle's panel: its top speed and acceleration against the fastest of the shop.
class ShopInfoPanelVehicle : public ShopInfoPanel {
public:
    Ref<StatView> SpeedBar;
    Ref<StatView> AccelerationBar;

    void ShowInfo(const GameItem& incItem) override;
    static void Describe(engine::Description<ShopInfoPanelVehicle>& type);
};

/// A skill's panel: its damage and speed.
class ShopInfoPanelSkill : public ShopInfoPanel {
public:
    static constexpr float kMaxAttackSpeed = 1000;

    Ref<StatView> DamageBar;
    Ref<StatView> AttackSpeedBar;
    Ref<engine::Label> InfoText;

    void ShowInfo(const GameItem& incItem) override;
    static void Describe(engine::Description<ShopInfoPanelSkill>& type);
};

/// Clothes' and accessories' panel: a row for each stat that they raise.
class ShopInfoPanelSkin : public ShopInfoPanel {
public:
    Ref<StatIconList> StatIcons;
    std::vector<Ref<StatView>> StatRows;  ///< as many as an item may have stats

    void ShowInfo(const GameItem& incItem) override;
    static void Describe(engine::Description<ShopInfoPanelSkin>& type);
};

}  // namespace game
