#pragma once

#include <string>

#include "game/core/shell/consent.h"
#include "game/prelude.h"

namespace game {

/// Runs the consent scene, which a player who has accepted never sees again.
class PrivacyPolicyManager : public Component {
public:
    /// Flags kept as the preference integers 1 and 0.
    struct PrivacyPolicyPrefs {
        static bool GetBool(std::string_view key);
        static void SetBool(std::string_view key, bool value);
    };

    /// The services look for the consent under the same key, so it is never changed alone.
    std::string privacyPolicyAcceptedKey{Consent::kAcceptedKey};
    std::string mainSceneName = "Menu";
    /// When empty, the settings file gives it.
    std::string policyLink;
    /// The policy's own page, shown when no address is given.
    Ref<Object> policyPage;

    void LoadMainScene();
    void ShowPrivatePolicyClicked();
    void AcceptButtonClicked();
    void CloseButtonClicked();

    static void Describe(Description<PrivacyPolicyManager>& type);

private:
    void OnCreate() override;
};

}  // namespace game
