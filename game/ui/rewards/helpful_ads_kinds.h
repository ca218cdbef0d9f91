// The kinds of help that a rewarded video buys.
#pragma once

#include "game/ui/rewards/helpful_ads.h"

namespace game {

/// Heals part of the player's health, and brings back a player at none first.
class HealingAds : public HelpfulAds {
public:
    float HealProcent = 0.25f;  ///< of the maximum

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Heal; }
    void HelpAccepted() override;

    static void Describe(Description<HealingAds>& type);
};

/// Adds part of its whole time to the quest that is being timed.
class TimeAds : public HelpfulAds {
public:
    float ProcentTime = 0.25f;  ///< of the quest's whole time

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Time; }
    void HelpAccepted() override;

    static void Describe(Description<TimeAds>& type);
};

/// Gives back part of the player's stamina.
class SecondBreathAds : public HelpfulAds {
public:
    float RecoveryProcent = 0.5f;  ///< of the maximum

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Stamina; }
    void HelpAccepted() override;

    static void Describe(Description<SecondBreathAds>& type);
};

/// Repairs part of the vehicle that the player last drove.
class RepairAds : public HelpfulAds {
public:
    float RepairProcent = 0.5f;  ///< of the vehicle's maximum health

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::VehicleRepair; }
    void HelpAccepted() override;

    static void Describe(Description<RepairAds>& type);
};

/// Gives money, or gems.
class MoneyAds : public HelpfulAds {
public:
    HelpfullAdsType AdsType = HelpfullAdsType::Money;
    bool ByGems = false;
    int AddedMoney = 300;

    HelpfullAdsType HelpType() const override { return AdsType; }
    void HelpAccepted() override;

    static void Describe(Description<MoneyAds>& type);
};

/// Fills up the ammunition of the weapon in the player's hands.
class AmmoAds : public HelpfulAds {
public:
    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Ammo; }
    void HelpAccepted() override;

    static void Describe(Description<AmmoAds>& type);
};

/// Stands for bringing the player back; the death sequence itself does that.
class RessurectAds : public HelpfulAds {
public:
    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Ressurect; }

    static void Describe(Description<RessurectAds>& type);
};

}  // namespace game
