#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

/// The kinds of help that a rewarded video can buy.
enum class HelpfullAdsType { None, Heal, Time, Stamina, VehicleRepair, Money, Ammo, FreeMoney, FreeGems, Ressurect };

/// A kind of help that a rewarded video buys. The game defines the kinds; where they are offered is up to the scene.
class HelpfulAds : public Component {
public:
    std::string Message;

    virtual HelpfullAdsType HelpType() const { return HelpfullAdsType::None; }
    /// Gives the help, once the video has been watched.
    virtual void HelpAccepted() {}
    /// Asks in the rewarded yes-or-no dialog, with `Message`, whether the player will watch a video for the help.
    void Offer();

    static void Describe(Description<HelpfulAds>& type);
};

}  // namespace game
