// The pop-ups that open over other pages, and the keys and taps that they must keep from the pages under them.
#include "engine/base/date_time.h"
#include "engine/services/service_settings.h"
#include "engine/storage/preferences.h"
#include "engine/ui/scroll_view.h"
#include "game/core/globals/gameplay_utils.h"
#include "game/core/globals/time_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/core/shell/consent.h"
#include "game/core/shell/privacy_view_controller.h"
#include "game/ui/daily/rate_game_panel.h"
#include "game/ui/menus/ui_menu.h"
#include "tests/support/playthrough.h"

namespace game {
namespace {

using engine::Calendar;
using engine::Key;
using engine::Preferences;

class PopUps : public test::Playthrough {
protected:
    // Handed to Start as Arrange, which puts the session number in place for the game that the
    // test then plays.
    static void InTheSecondSession() { Preferences::SetInt("Session", UIMenu::kRateSession); }
    /// Whether the game scene has begun to load, as Play begins it.
    static bool PlayStarted() { return IsShown("Loading"); }
};

TEST_F(PopUps, EscapeBacksOutOfTheRatePromptStoringNothingAndThenOpensThePauseMenu) {
    // Both ways out, the back key and the card's Close button, must leave the same result, so each
    // gets a fresh Start and the same checks. The flag goes into the failure messages and tells
    // the two passes apart.
    for (const bool byKey : {true, false}) {
        Start({.RatePrompt = true, .Arrange = InTheSecondSession});
        Wait(0.5f);
        ASSERT_TRUE(IsShown("RatePrompt/PopUp"));
        if (byKey) {
            ShootInBothLanguages("rate-prompt");
            Press(Key::Escape);
        } else {
            Tap("RatePrompt/PopUp/Card/Close");
        }
        Wait(0.5f);
        EXPECT_FALSE(IsShown("RatePrompt/PopUp")) << byKey;
        EXPECT_FALSE(IsShown("PausePage") || GameplayUtils::OnPause()) << "the same press opens nothing under it";
        EXPECT_EQ(Preferences::GetInt("Rate_Game"), 0) << "nothing is stored";
        // The second press proves that Escape does open the pause menu here. Without it, the check
        // above would also pass in a scene where the key does nothing.
        Press(Key::Escape);
        EXPECT_TRUE(IsShown("PausePage") && GameplayUtils::OnPause()) << byKey;
    }
    // Neither way out left an answer in Rate_Game, so one more start with the same session number
    // has to show the prompt again.
    Start({.RatePrompt = true, .Arrange = InTheSecondSession});
    Wait(0.5f);
    EXPECT_TRUE(IsShown("RatePrompt/PopUp")) << "a prompt backed out of asks again";
}

TEST_F(PopUps, EnterWorksTheTopmostPageAlone) {
    // The privacy card over the news of an update, over the menu: Enter confirms it, and works nothing under it.
    Start({.Scene = "Menu", .News = true, .Privacy = true});
    Wait(0.5f);
    // Both cards have to be up together. With either one missing, the checks after the first Enter
    // would pass without testing which page takes the key.
    ASSERT_TRUE(IsShown("PrivacyConfirmation/Card/Confirm") && IsShown("News/Card/Next"));
    // The reference is read after each of the two presses: page 0 while the privacy card takes the
    // key, then page 1 once the news takes it.
    const engine::ScrollView& news = engine::FindObject("News/Card/Pages")->Get<engine::ScrollView>();
    Press(Key::Return);
    Wait(0.5f);
    // The fallback is false, so this holds only if Enter has stored the confirmation as true.
    EXPECT_TRUE(BaseProfile::ResolveValue(PrivacyViewController::kConfirmedKey, false));
    EXPECT_EQ(news.Page(), 0) << "the news under the card turned a page";
    EXPECT_FALSE(PlayStarted());
    Press(Key::Return);
    Wait(0.5f);
    EXPECT_EQ(news.Page(), 1) << "with the card gone, Enter is the news'";

    // Enjoying Uptown? over the menu: Enter puts it off, and does not start play under it.
    Start({.Scene = "Menu", .Arrange = InTheSecondSession});
    Wait(0.5f);
    ASSERT_TRUE(IsShown("RatePage"));
    ShootInBothLanguages("menu-rate");
    Press(Key::Return);
    Wait(0.5f);
    EXPECT_FALSE(IsShown("RatePage"));
    EXPECT_FALSE(PlayStarted());
    // The same key now does reach the menu. This is what gives the earlier checks on PlayStarted
    // their meaning, as they would hold just as well if Enter did not work Play at all.
    Press(Key::Return);
    EXPECT_TRUE(WaitUntil(PlayStarted, 1)) << "with the question gone, Enter is Play's";
}

TEST_F(PopUps, EnjoyingUptownIsAskedAtEachVisitOfTheMenuInTheSecondSessionAndTakesOnlyItsOwnAnswer) {
    Start({.Scene = "Menu", .Arrange = InTheSecondSession});
    Wait(0.5f);
    ASSERT_TRUE(IsShown("RatePage"));
    Tap("RatePage/Card/Later");
    // One full round trip: out of the menu into play, then back through the pause page. The
    // question was put off with Later and still has to come up again on the return.
    Tap("Menu/Play");
    ASSERT_TRUE(WaitUntil([] { return IsShown("MenuButtons/Pause"); }));
    Tap("MenuButtons/Pause");
    Tap("PausePage/Leave");
    ASSERT_TRUE(WaitUntil([] { return IsShown("Menu/Play"); }));
    Wait(0.5f);
    ASSERT_TRUE(IsShown("RatePage")) << "asked again at the next visit";
    Press(Key::Escape);
    Wait(0.5f);
    EXPECT_FALSE(IsShown("RatePage"));
    EXPECT_TRUE(IsShown("Menu/Play")) << "the back key answers the question alone";
    // Opening the settings shows that the menu takes taps again and that nothing of the question
    // is left lying over it.
    Tap("Menu/Settings");
    EXPECT_TRUE(IsShown("SettingsPage"));
}

TEST_F(PopUps, WithoutAnAddressThePrivacyPolicyShowsItsOwnPageAndTheOtherLinksHide) {
    // With an address, the policy opens it.
    Start({.Scene = "Menu", .Privacy = true, .Arrange = [] {
               engine::ServiceSettings::Current().Links["privacy"] = "https://uptown.example/privacy";
           }});
    Tap("PrivacyConfirmation/Card/Policy");
    // The log stands in for a browser: exactly one line with this address means that the tap
    // opened the link once.
    EXPECT_EQ(log_.Take(engine::LogLevel::Info, "opening https://uptown.example/privacy").size(), 1u);
    EXPECT_FALSE(IsShown("PrivacyPolicy"));

    // Over the menu's privacy card, and over the consent page, whose back key would close the game.
    struct Card {
        Setup setup;
        std::string policy, under;
    };
    // Each case names the way to the card, the button that opens the policy, and a button under
    // it. The last one must still be showing after Escape, which tells closing the policy from
    // closing the page below as well.
    const Card cards[] = {
        {{.Scene = "Menu", .Privacy = true}, "PrivacyConfirmation/Card/Policy", "PrivacyConfirmation/Card/Confirm"},
        {{.Scene = "Consent",
          .Consent = true,
          .Arrange = [] { engine::Preferences::Remove(game::Consent::kAcceptedKey); }},
         "Consent/Policy",
         "Consent/Accept"},
    };
    for (const Card& card : cards) {
        SCOPED_TRACE(card.policy);
        Start(card.setup);
        Wait(0.5f);
        Tap(card.policy);
        Wait(0.5f);
        ASSERT_TRUE(IsShown("PrivacyPolicy/Card/Text")) << "without an address";
        // A policy without an address is an ordinary case with a page of its own, so it must not
        // log a warning.
        EXPECT_THAT(log_.Take(engine::LogLevel::Warning), testing::IsEmpty());
        ShootInBothLanguages("privacy-policy-" + card.setup.Scene);
        Press(Key::Escape);
        Wait(0.5f);
        EXPECT_FALSE(IsShown("PrivacyPolicy"));
        EXPECT_TRUE(IsShown(card.under)) << "the back key closes the policy alone";
    }

    // The rating's and the social pages' buttons lead nowhere without an address, and only then hide.
    const auto rateUsShown = [this](bool linked) {
        Start({.Arrange = [=] {
            // Puts the first game 48 hours before now, counted in ticks, as though the player had
            // begun two days ago.
            TimeManager::SaveDateOfTheFirstGame({Calendar::LocalNow().Ticks - 48 * engine::DateTime::kTicksPerHour});
            BaseProfile::StoreValue(false, RateGamePanel::StringKey);
            if (linked) engine::ServiceSettings::Current().Links["rate"] = "https://uptown.example/store";
        }});
        Wait(0.5f);
        EXPECT_TRUE(IsShown("RateGamePanel/Card/Later"));
        return IsShown("RateGamePanel/Card/Rate");
    };
    // The order matters. The picture has to be taken while the panel without a link is still up,
    // and the tap on Rate below needs the linked panel that the second call leaves on the screen.
    EXPECT_FALSE(rateUsShown(false));
    ShootInBothLanguages("rate-without-store");
    EXPECT_TRUE(rateUsShown(true));
    Tap("RateGamePanel/Card/Rate");
    EXPECT_EQ(log_.Take(engine::LogLevel::Info, "opening https://uptown.example/store").size(), 1u);

    // With an address for SocialPage2 and none given here for the other social pages, Fb stays on
    // the page while Vk and YouTube hide.
    Start({.Arrange = [] { engine::ServiceSettings::Current().Links["SocialPage2"] = "https://uptown.example/news"; }});
    Tap("MenuButtons/Pause");
    Tap("PausePage/Progress");
    Tap("ProgressPage/Card/FollowUs");
    EXPECT_FALSE(IsShown("FollowUsPage/Card/Vk") || IsShown("FollowUsPage/Card/YouTube"));
    EXPECT_TRUE(IsShown("FollowUsPage/Card/Fb") && IsShown("FollowUsPage/Card/RateUs"));
    ShootInBothLanguages("follow-us-one-link");
}

}  // namespace
}  // namespace game
