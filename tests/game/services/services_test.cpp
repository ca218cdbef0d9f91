/*
 * Runs the ad, analytics and remote value services together, with each test choosing how ads turn
 * out and what the remote values file holds. Boot builds the managers in a fixed order and lets
 * time pass for the first ad load, so a remote file has to be written before Boot is called.
 * Results are read from a counter of continuations, the recent analytics events, stored
 * preferences and the captured log. Stored values and the data folder carry over from one Boot to
 * the next inside a test, which some tests rely on.
 */
#include "engine/audio/audio.h"
#include "engine/base/files.h"
#include "engine/input/input_feed.h"
#include "engine/services/ads.h"
#include "engine/services/analytics.h"
#include "engine/services/remote_values.h"
#include "engine/services/service_settings.h"
#include "engine/services/toast.h"
#include "engine/storage/preferences.h"
#include "game/core/shell/consent.h"
#include "game/services/ads/ad_reports.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/analytics/app_event_tracker.h"
#include "game/services/analytics/tracker_controller.h"
#include "game/services/manager.h"
#include "game/services/remote_config_control.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;
using namespace game;
using testing::ElementsAre;

class ServicesTest : public test::EngineTest {
protected:
    /// Starts the services for a player who has consented, and lets the ads load.
    void Boot(AdOutcome outcome = AdOutcome::Ready) {
        // Restart comes first because some tests boot several times. Consent and the ad outcome
        // are then put in place before any manager exists, so the managers find them when they
        // start.
        Restart();
        Preferences::SetInt(Consent::kAcceptedKey, 1);
        ServiceSettings::Current().Ads.Outcome = outcome;
        Make<Manager>().Host().Add<RemoteConfigControl>();
        Make<TrackerController>();
        ads_ = Make<AdsManager>();
        RunSeconds(1.2f);
    }

    // Call this after Boot, since it takes the current ads_ pointer. Counting the calls lets a
    // test tell a continuation that never ran from one that ran twice.
    Action Continuation() {
        return {ads_.Get(), [this] { ++continued_; }};
    }

    // Matches the exact event name and ignores the parameters.
    static int Sent(std::string_view name) {
        return static_cast<int>(std::ranges::count(Analytics::Recent(), name, &AnalyticsEvent::Name));
    }

    Ref<AdsManager> ads_;
    int continued_ = 0;
};

TEST_F(ServicesTest, AnInterstitialHoldsPlayThenContinuesAndStartsTheInterval) {
    Boot();
    ads_->ShowAdUnit(Continuation(), "FA_Die");
    // The two frames let the ad come up and stop the game clock before the time is noted.
    RunFrames(2);
    const float heldAt = Time::Now();
    RunSeconds(1);
    EXPECT_TRUE(Ads::OnScreen());
    EXPECT_EQ(Time::Now(), heldAt);
    EXPECT_EQ(Audio::ListenerVolume(), 0);
    EXPECT_EQ(continued_, 0);

    ASSERT_TRUE(RunUntil([] { return !Ads::CoversGame(); }));
    EXPECT_EQ(continued_, 1);
    EXPECT_EQ(Audio::ListenerVolume(), 1);
    EXPECT_EQ(Sent("InterstitialAdClosedEvent_FA_Die"), 1);

    // 19 seconds fall short of the interval, so the continuation runs inside the call and no frame
    // is needed. The 1.1 seconds below bring the total to 20.1, past the interval, and the return
    // from the background then brings up an ad.
    RunSeconds(19);
    ads_->ShowAdUnit(Continuation(), "FA_Die");
    EXPECT_EQ(continued_, 2);

    RunSeconds(1.1f);
    Runtime::Pause();
    Runtime::Resume();
    EXPECT_TRUE(Ads::CoversGame()) << "coming back from the background offers one";
}

TEST_F(ServicesTest, TheInterstitialGateNeverBlocks) {
    for (const AdOutcome outcome : {AdOutcome::NoFill, AdOutcome::DisplayFailure, AdOutcome::ClosedEarly}) {
        Boot(outcome);
        // Boot leaves the counter alone, so it is cleared by hand for each outcome.
        continued_ = 0;
        ads_->ShowAdUnit(Continuation(), "FA_Die");
        RunSeconds(2);
        EXPECT_EQ(continued_, 1);
        EXPECT_FALSE(Runtime::IsPaused());
    }

    WriteFile(data_ / "remote.json", R"({"fullads_enable": 0})");
    Boot();
    ads_->ShowAdUnit(Continuation(), "FA_Die");
    // The count is still 1 from the last outcome above, so 2 means one more call, made at once
    // with ads switched off.
    EXPECT_EQ(continued_, 2);
    EXPECT_FALSE(Ads::CoversGame());
}

TEST_F(ServicesTest, ARewardedVideoPaysOnlyWhenWatchedToItsEndAlsoWhilePaused) {
    Boot();
    // With game time at scale 0, the video and its reward delay can only finish if they run on
    // real time.
    Time::SetScale(0);
    ads_->ShowRewardVideo(Continuation(), "RW_SPIN");
    RunSeconds(1);
    // Escape one second in closes the video early, so even five more seconds bring no reward.
    InputFeed::SetKey(Key::Escape, true);
    RunSeconds(5);
    EXPECT_EQ(continued_, 0);
    EXPECT_TRUE(ads_->doneAdsInterval);

    ads_->ShowRewardVideo(Continuation(), "RW_SPIN");
    ASSERT_TRUE(RunUntil([] { return !Ads::CoversGame(); }));
    // The reward follows the closing by a short delay: not yet paid after 0.25 seconds, paid by
    // 0.35.
    RunSeconds(0.25f);
    EXPECT_EQ(continued_, 0);
    RunSeconds(0.1f);
    EXPECT_EQ(continued_, 1);
}

TEST_F(ServicesTest, FailedLoadsBackOffAndAMissingVideoSaysSo) {
    Boot(AdOutcome::NoFill);
    // The first load fails during Boot and the retries wait 2, 4 and 8 seconds, which makes 1 + 3
    // = 4 failures.
    RunSeconds(2 + 4 + 8);
    EXPECT_EQ(Sent("InterstitialAdLoadFailedEvent"), 4);

    ads_->ShowRewardVideo(Continuation(), "RW_SPIN");
    EXPECT_EQ(Toast::Current(), "No internet connection!");
    EXPECT_EQ(continued_, 0);
}

TEST_F(ServicesTest, RevenueIsReportedWhenItReachesTheThreshold) {
    Boot();
    ServiceSettings::Current().Ads.SelfReportingNetworks = {"own"};
    // 0.004 + 0.004 + 0.004 = 0.012 crosses the threshold on the third impression only. The cache
    // then returns to 0 while the total keeps growing. The "own" network reports for itself, so
    // ad_impression is sent for two of the three.
    for (const char* network : {"own", "other", "other"})
        ImpressionSuccessEvent({.Network = network, .Revenue = 0.004});
    EXPECT_EQ(Sent("ad_revenue_with_threshold"), 1);
    EXPECT_EQ(Sent("paid_ad_impression"), 3);
    EXPECT_EQ(Sent("ad_impression"), 2);
    EXPECT_EQ(Preferences::GetFloat("TaichiTroasCache"), 0);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("Total_Revenue"), 0.012f);
}

TEST_F(ServicesTest, RemoteValuesAreTakenSafelyAndOutlastAMalformedFile) {
    // One value for each conversion: 45.9 is cut to 45, the quoted "0.05" is parsed, 1e30 is
    // clamped to the largest int, and "many" leaves the default of 3.
    WriteFile(data_ / "remote.json", R"({"ads_interval": 45.9, "taichi_threshold": "0.05", "time_RewardItem": 1e30,
                                         "star_point": "many"})");
    // The first pass reads the good file, then replaces it with a broken one for the second. The
    // same numbers must come back from storage, with isDataFetched false and a single warning over
    // both passes.
    for (int run = 0; run < 2; ++run) {
        Boot();
        const RemoteConfigControl& remote = *RemoteConfigControl::Instance();
        EXPECT_EQ(remote.ads_interval, 45);
        EXPECT_FLOAT_EQ(remote.taichi_threshold, 0.05f);
        EXPECT_EQ(remote.time_Countdown_RewardItem, std::numeric_limits<int>::max());
        EXPECT_EQ(remote.star_point, 3);
        EXPECT_EQ(remote.time_load_startapp, 6);
        EXPECT_EQ(remote.isDataFetched, run == 0);
        WriteFile(data_ / "remote.json", "{ oops");
    }
    EXPECT_THAT(log_.Take(LogLevel::Warning), ElementsAre(testing::HasSubstr("remote.json")));
}

TEST_F(ServicesTest, WithoutTheRemoteServiceTheFieldsKeepTheirDefaultsAndAnalyticsStayOff) {
    WriteFile(data_ / "remote.json", R"({"ads_interval": 45})");
    Restart();
    // A stored 9 must not reach the field while the service is off, so star_point is expected to
    // stay 3.
    Preferences::SetInt("star_point", 9);
    ServiceSettings::Current().RemoteValues = false;
    Manager& manager = Make<Manager>();
    const RemoteConfigControl& remote = manager.Host().Add<RemoteConfigControl>();
    RunSeconds(0.5f);
    EXPECT_EQ(remote.dependencyStatus, DependencyStatus::UnavailableDisabled);
    EXPECT_EQ(remote.ads_interval, 20);
    EXPECT_EQ(remote.star_point, 3);
    EXPECT_EQ(remote.time_load_startapp, 7);
    EXPECT_FALSE(remote.isRemoteConfigInitialized || remote.isDataFetched);
    EXPECT_FALSE(manager.analyticsIsReady);
    EXPECT_THAT(log_.Take(LogLevel::Error), ElementsAre(testing::HasSubstr("UnavailableDisabled")));
}

TEST_F(ServicesTest, ARecordBecomesAnEventWithoutItsUnsetFields) {
    Boot();
    // "Jump_3" is split at the underscore into the step name "Jump" and the step order "3".
    AppEventTracker::PushEvenTutorial("Jump_3", Feature_TUTORIAL::ACTION_NAME::_start);
    EXPECT_EQ(
        Analytics::Recent().back(),
        (AnalyticsEvent{
            "tutorial",
            {{"tutorial_name", "TUTORIAL"}, {"step_order", "3"}, {"step_name", "Jump"}, {"action_name", "_start"}}}));

    // Clearing this flag makes the tracker drop events instead of sending them.
    TrackerController::Instance()->analyticsIsReady = false;
    AppEventTracker::Push_MovementEvent(Feature_MOVEMENT::ACTION_NAME::_jump);
    EXPECT_EQ(Sent("movement"), 0);
}

}  // namespace
