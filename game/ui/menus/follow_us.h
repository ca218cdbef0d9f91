#pragma once

#include <string>

#include "game/prelude.h"

namespace engine {
class Font;
class Label;
}  // namespace engine

namespace game {

/// Three buttons to the game's social pages, the first press of any of which pays a bonus once.
class FollowUs : public Component {
public:
    static constexpr std::string_view kSocialBonusKey = "SocialBonus";
    static constexpr std::string_view kFollowed = "Follow us";
    static constexpr std::string_view kOffer = "Follow us to get bonuses 15000 money";

    int bonus = 15000;  ///< money
    Ref<engine::Label> bonusText;
    std::string keyString;  ///< the text now shown, before translation
    // The names under which the settings give the pages' addresses.
    std::string vkPage = "SocialPage1";
    std::string fbPage = "SocialPage2";
    std::string youTubePage = "SocialPage3";

    static bool BonusUsed();
    static void SetBonusUsed(bool used);

    void openVkPage() { OpenPage(vkPage); }
    void openFBPage() { OpenPage(fbPage); }
    void openYouTubePage() { OpenPage(youTubePage); }
    void ChangeText();
    void TranslateText();
    void SetTextAndFont(std::string text, Ref<engine::Font> font);

    static void Describe(Description<FollowUs>& type);

private:
    void OnStart() override { ChangeText(); }
    void OnEnable() override;
    void OnDisable() override;
    void OpenPage(const std::string& linkName);
};

}  // namespace game
