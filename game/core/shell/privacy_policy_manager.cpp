/*
 * Holds the player at the consent scene until the policy is accepted. OnCreate goes straight on to
 * the main scene when the flag is already stored; otherwise the buttons show the policy, accept it
 * or leave. Accepting stores the flag, starts the actions that wait in Consent, and loads the main
 * scene, in that order.
 */
#include "game/core/shell/privacy_policy_manager.h"

#include "engine/content/scenes.h"
#include "engine/reflect/description.h"
#include "engine/scene/runtime.h"
#include "engine/services/device.h"
#include "engine/storage/preferences.h"
#include "game/core/shell/privacy_policy.h"

namespace game {
namespace {

constexpr int kLastSdkLevelThatQuits = 25;

}  // namespace

ENGINE_TYPE(PrivacyPolicyManager);

void PrivacyPolicyManager::Describe(Description<PrivacyPolicyManager>& type) {
    type.Field("privacyPolicyAcceptedKey", &PrivacyPolicyManager::privacyPolicyAcceptedKey)
        .Field("mainSceneName", &PrivacyPolicyManager::mainSceneName)
        .Field("policyLink", &PrivacyPolicyManager::policyLink)
        .Field("policyPage", &PrivacyPolicyManager::policyPage)
        .Method("ShowPrivatePolicyClicked", &PrivacyPolicyManager::ShowPrivatePolicyClicked)
        .Method("AcceptButtonClicked", &PrivacyPolicyManager::AcceptButtonClicked)
        .Method("CloseButtonClicked", &PrivacyPolicyManager::CloseButtonClicked);
}

bool PrivacyPolicyManager::PrivacyPolicyPrefs::GetBool(std::string_view key) {
    // Any number but 1 counts as false, the same test that Consent::IsGiven makes.
    return engine::Preferences::GetInt(key) == 1;
}

void PrivacyPolicyManager::PrivacyPolicyPrefs::SetBool(std::string_view key, bool value) {
    engine::Preferences::SetInt(key, value ? 1 : 0);
    // Saved at once, so that the acceptance does not depend on a later save.
    engine::Preferences::Save();
}

void PrivacyPolicyManager::OnCreate() {
    if (PrivacyPolicyPrefs::GetBool(privacyPolicyAcceptedKey)) LoadMainScene();
}

void PrivacyPolicyManager::LoadMainScene() {
    engine::Scenes::Load(mainSceneName);
}

void PrivacyPolicyManager::ShowPrivatePolicyClicked() {
    privacy_policy::Open(policyLink, policyPage);
}

void PrivacyPolicyManager::AcceptButtonClicked() {
    // Stored before Give, so that an action which asks Consent::IsGiven as it starts already gets
    // true. That holds as long as this key equals Consent::kAcceptedKey.
    PrivacyPolicyPrefs::SetBool(privacyPolicyAcceptedKey, true);
    Consent::Give();
    LoadMainScene();
}

void PrivacyPolicyManager::CloseButtonClicked() {
    // The limit itself still quits: level 25 requests a quit, and level 26 moves the app to the
    // background.
    if (engine::Device::SdkLevel() > kLastSdkLevelThatQuits) {
        engine::Device::MoveToBackground();
    } else {
        engine::Runtime::RequestQuit();
    }
}

}  // namespace game
