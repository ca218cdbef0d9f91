#pragma once

#include <string_view>

#include "game/prelude.h"

namespace game {

/// The player's acceptance of the privacy policy. Until it is given, nothing about them is recorded and no ad is
/// loaded, so the services start their work through WhenGiven.
class Consent {
public:
    /// The preference integer that is 1 once the player has accepted.
    static constexpr std::string_view kAcceptedKey = "PrivacyPolicyAcceptedKey";

    static bool IsGiven();
    /// Runs the start at once when the consent is stored, and otherwise when the player gives it.
    static void WhenGiven(engine::Action start);
    /// Starts, once, whatever waited for the consent, which the consent scene has just stored.
    static void Give();
};

}  // namespace game
