#include <filesystem>

#include "engine/base/files.h"
#include "engine/scene/runtime.h"
#include "engine/services/ads.h"
#include "tests/support/playthrough.h"

namespace game {
namespace {

using engine::AdFormat;
using engine::Ads;
using engine::Key;
using engine::Runtime;
using testing::HasSubstr;
using testing::IsEmpty;

/// Seconds by which a started ad service has loaded all three formats.
constexpr float kAdsLoaded = 3;

/// Until the player accepts on the consent card, the game records nothing about them and loads no ad.
class ConsentCard : public test::Playthrough {
protected:
    std::string AnalyticsLog() const { return engine::ReadFile(data_ / "analytics.log").value_or(""); }

    static bool AnAdIsLoaded() {
        return Ads::IsReady(AdFormat::Interstitial) || Ads::IsReady(AdFormat::Rewarded) || Ads::IsBannerVisible();
    }
};

TEST_F(ConsentCard, LeftUnansweredNothingIsRecordedAndNoAdLoadsAndAcceptingStartsBoth) {
    Start({.Scene = "", .Ads = true, .Consent = true});
    Wait(kAdsLoaded);
    ASSERT_TRUE(IsShown("Consent/Accept"));
    EXPECT_THAT(AnalyticsLog(), IsEmpty());
    EXPECT_FALSE(AnAdIsLoaded());

    Tap("Consent/Accept");
    ASSERT_TRUE(WaitUntil([] { return IsShown("Menu/Play"); }));
    Wait(kAdsLoaded);
    EXPECT_THAT(AnalyticsLog(), HasSubstr("user_id"));
    EXPECT_THAT(AnalyticsLog(), HasSubstr("InterstitialAdLoadedEvent"));
    EXPECT_TRUE(Ads::IsReady(AdFormat::Interstitial));
    EXPECT_TRUE(Ads::IsReady(AdFormat::Rewarded));

    // The next start finds the consent stored, and starts both at once.
    std::filesystem::remove(data_ / "analytics.log");
    Start({.Scene = "", .Ads = true, .Consent = true});
    Wait(kAdsLoaded);
    EXPECT_TRUE(IsShown("Menu/Play"));
    EXPECT_THAT(AnalyticsLog(), HasSubstr("user_id"));
    EXPECT_TRUE(Ads::IsReady(AdFormat::Interstitial));
}

// Play before the consent, as after a start straight in the city, goes unrecorded and meets no ad: neither a jump nor
// a trip to the background and back, which otherwise offers an interstitial.
TEST_F(ConsentCard, PlayBeforeTheConsentIsNotRecordedAndShowsNoAd) {
    Start({.Ads = true, .Consent = true});
    Wait(kAdsLoaded);
    Press(Key::Space);
    Runtime::Pause();
    Runtime::Resume();
    Wait(1);
    EXPECT_FALSE(Ads::CoversGame());
    EXPECT_FALSE(AnAdIsLoaded());
    EXPECT_THAT(AnalyticsLog(), IsEmpty());

    Start({.Ads = true});
    Wait(kAdsLoaded);
    Press(Key::Space);
    EXPECT_THAT(AnalyticsLog(), HasSubstr("movement action_name=_jump"));
}

}  // namespace
}  // namespace game
