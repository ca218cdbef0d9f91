/*
 * Opens a social page and pays a money bonus on the first press, remembered by a flag in the
 * profile. The label follows that flag: ChangeText picks the key, and TranslateText writes it in
 * the current language, again on each localization event while the component is enabled.
 */
#include "game/ui/menus/follow_us.h"

#include "engine/reflect/description.h"
#include "engine/services/device.h"
#include "engine/ui/label.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/profile_transaction.h"
#include "game/localization/localization_manager.h"
#include "game/player/stats/player_info_manager.h"

namespace game {

ENGINE_TYPE(FollowUs);

void FollowUs::Describe(Description<FollowUs>& type) {
    type.Field("bonus", &FollowUs::bonus)
        .Field("bonusText", &FollowUs::bonusText)
        .Field("vkPage", &FollowUs::vkPage)
        .Field("fbPage", &FollowUs::fbPage)
        .Field("youTubePage", &FollowUs::youTubePage)
        .Method("openVkPage", &FollowUs::openVkPage)
        .Method("openFBPage", &FollowUs::openFBPage)
        .Method("openYouTubePage", &FollowUs::openYouTubePage);
}

bool FollowUs::BonusUsed() {
    // A profile with nothing stored under the key falls back to false, so the bonus is still open.
    return BaseProfile::ResolveValue(kSocialBonusKey, false);
}

void FollowUs::SetBonusUsed(bool used) {
    BaseProfile::StoreValue(used, kSocialBonusKey);
}

void FollowUs::OnEnable() {
    LocalizationManager::OnLocalizationIsReady().Add({this, &FollowUs::TranslateText});
}

void FollowUs::OnDisable() {
    // Names the same object and method as OnEnable did, since that pair is what identifies the
    // handler to remove.
    LocalizationManager::OnLocalizationIsReady().Remove({this, &FollowUs::TranslateText});
}

void FollowUs::ChangeText() {
    keyString = BonusUsed() ? kFollowed : kOffer;
    // Before the languages are ready only the key is kept, and the localization event writes the
    // text later.
    if (const Ref<LocalizationManager> languages = LocalizationManager::instance; languages && languages->IsReady()) {
        TranslateText();
    }
}

void FollowUs::TranslateText() {
    const Ref<LocalizationManager> languages = LocalizationManager::instance;
    // The key is empty until ChangeText first runs, and the event may come before that.
    if (keyString.empty() || !languages) return;
    SetTextAndFont(languages->Translate(keyString), languages->GetFontForCurrentLanguage());
}

void FollowUs::SetTextAndFont(std::string text, Ref<engine::Font> font) {
    bonusText->Text = std::move(text);
    bonusText->Font = font;
}

void FollowUs::OpenPage(const std::string& linkName) {
    const std::string address = engine::Device::Link(linkName);
    if (address.empty()) {
        Log::Warning("the settings give no address for {}", linkName);
    } else {
        engine::Device::OpenLink(address);
    }
    if (!BonusUsed()) {
        // Lives to the end of the block, so it spans both the flag and the payment.
        const ProfileTransaction bonusPaid;
        SetBonusUsed(true);
        PlayerInfoManager::Instance()->ChangeInfoValue(PlayerInfoType::Money, bonus, false);
    }
    // After the first press the flag is set, so the label changes from kOffer to kFollowed.
    ChangeText();
}

}  // namespace game
