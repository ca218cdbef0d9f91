#pragma once

#include "game/prelude.h"

namespace game {

/// The button that trades a rewarded video for an upgrade point.
class UpgradePointsAdButton : public Component {
public:
    void Ads_UPgrade();

    static void Describe(Description<UpgradePointsAdButton>& type);
};

}  // namespace game
