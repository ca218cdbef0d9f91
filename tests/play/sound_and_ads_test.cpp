/*
 * Plays the game through to check what the player hears and how advertisements interrupt play. The
 * sound tests start with the audio in loopback and judge either the loudness of the mix or the
 * volume of a single ambient source, while the hero is moved between zones. The ad tests start
 * with ads switched on and reach one by getting into a parked car, then check that skipping or
 * watching it sets time running again. Waits matter throughout, because volumes fade and the offer
 * of gems comes from a countdown.
 */
#include "engine/audio/sound_source.h"
#include "engine/services/ads.h"
#include "engine/services/toast.h"
#include "engine/storage/preferences.h"
#include "game/localization/localization_manager.h"
#include "game/player/stats/player_info_manager.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/services/ads/ads_in_game.h"
#include "game/services/remote_config_control.h"
#include "game/world/sound/ambient_sound_point.h"
#include "sample/city/places.h"
#include "tests/support/hearing.h"
#include "tests/support/playthrough.h"

namespace {

using namespace game;
using engine::Ads;
using engine::Key;
using test::Loudness;

class SoundAndAds : public test::Playthrough {
protected:
    void StandAt(Vec3 position) {
        PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(position);
        Wait(0.6f);
    }

    // The mix gathered up to now is taken and thrown away, so the result covers only the second
    // that follows. Without that, sound from before a teleport or a pause would count too.
    float Listen() {
        Wait(0.2f);
        engine::Audio::TakeMix();
        Wait(1);
        return Loudness::Take().Both();
    }

    // A source that has stopped reads as 0 whatever its volume field still holds. Only the zone's
    // first ambient point is read, so the zone must have at least one.
    static float VolumeOf(const char* zone) {
        const engine::SoundSource& source =
            *engine::FindObject(zone)->Get<AmbientSoundPoint>().AmbientPoints.front().AudioSource;
        return source.IsPlaying() ? source.Volume : 0;
    }
};

TEST_F(SoundAndAds, TheMenuHasMusic) {
    Start({.Scene = "Menu", .Arrange = engine::Audio::UseLoopback});
    EXPECT_GT(Listen(), 0.02f);
}

TEST_F(SoundAndAds, TheParksBirdsReplaceTheCitysHumAndAPauseSilencesBoth) {
    Start({.Arrange = engine::Audio::UseLoopback});
    Wait(4);
    EXPECT_GT(VolumeOf("CityAmbience"), 0.25f);
    EXPECT_EQ(VolumeOf("ParkAmbience"), 0);

    StandAt(sample::places::kPark.Position);
    Wait(4);
    // The limits leave room for the tail of a fade: the hum has to be faint by now, not gone.
    EXPECT_LT(VolumeOf("CityAmbience"), 0.1f);
    EXPECT_GT(VolumeOf("ParkAmbience"), 0.5f);
    EXPECT_GT(Listen(), 0.005f);

    Press(Key::Escape);
    Wait(0.5f);
    EXPECT_LT(Listen(), 1e-4f);
}

TEST_F(SoundAndAds, ADraughtBlowsUpTheMetroStairsForWhoeverGoesDownAndFadesBehindThem) {
    Start({.Arrange = engine::Audio::UseLoopback});
    const engine::Object& pit = *engine::FindObject("AirfieldSouth/Pit");
    const AmbientSoundPoint& draught = engine::FindObject("AirfieldSouth/Pit/WindLoop")->Get<AmbientSoundPoint>();
    // On the deck at the head of the stairs, facing down them.
    PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(pit.PointToWorld({0, 1.4f, 3.6f}),
                                                                    pit.Rotation() * Quat::Euler(0, 180, 0));
    Wait(1);
    EXPECT_EQ(VolumeOf("AirfieldSouth/Pit/WindLoop"), 0);

    KeyDown(Key::W);
    // The outcome is kept and the key released before it is asserted, since a failed ASSERT leaves
    // the test at once and W would stay down.
    const bool down = WaitUntil([&] { return draught.IsPlaing; }, 4);
    KeyUp(Key::W);
    ASSERT_TRUE(down) << "the stairs lead into the draught";
    Wait(2);
    EXPECT_GT(VolumeOf("AirfieldSouth/Pit/WindLoop"), 0.3f);

    // The hero still faces down the stairs, so walking backwards takes it up again.
    KeyDown(Key::S);
    const bool up = WaitUntil([&] { return !draught.IsPlaing; }, 4);
    KeyUp(Key::S);
    ASSERT_TRUE(up);
    // The flag drops first and the volume follows, hence a separate wait of up to eight seconds
    // for the fade.
    EXPECT_TRUE(WaitUntil([] { return VolumeOf("AirfieldSouth/Pit/WindLoop") < 0.05f; }, 8))
        << "it dies away on the deck";
}

TEST_F(SoundAndAds, GettingIntoACarShowsAnAdAndGoesOnWhenEscapeSkipsIt) {
    Start({.Ads = true});
    Wait(1);
    // Two units to the side of the first parking place puts the hero within reach of the car
    // there.
    StandAt(sample::places::KerbsideParking(0).Position + Vec3{-2, 0.1f, 0});
    Press(Key::E);
    Wait(0.5f);
    ASSERT_TRUE(Ads::OnScreen());
    Screenshot("ad");

    Press(Key::Escape);
    EXPECT_FALSE(Ads::CoversGame());
    EXPECT_EQ(Time::Scale(), 1) << "the same Escape must not open the pause page";
    EXPECT_TRUE(WaitUntil([] { return PlayerInteractionsManager::Instance()->sitInVehicle; }));
    EXPECT_EQ(RemoteConfigControl::Instance()->ads_interval, 300) << "the content answers when there is no remote file";
}

TEST_F(SoundAndAds, AfterAnAdTheOfferOfGemsStopsPlayInTimeAndAWatchedVideoPaysAndGoesOn) {
    Start({.Ads = true, .Arrange = [] { engine::Preferences::SetInt("showedTutorialShopPanel", 1); }});
    // The offer is due after 3 seconds. Two seconds after the ad it must still be hidden, and
    // within the next three it must appear, which shows that time spent before or during the ad
    // did not count.
    RemoteConfigControl::Instance()->time_showPopup = 3;
    Wait(1);
    StandAt(sample::places::KerbsideParking(0).Position + Vec3{-2, 0.1f, 0});
    Press(Key::E);
    Wait(0.5f);
    ASSERT_TRUE(Ads::OnScreen());
    Press(Key::Escape);
    Wait(2);
    EXPECT_FALSE(IsShown("AdsInGame/Card/Watch")) << "the countdown starts again after the ad";
    ASSERT_TRUE(WaitUntil([] { return IsShown("AdsInGame/Card/Watch"); }, 3));
    EXPECT_EQ(Time::Scale(), 0);
    Wait(0.5f);
    Screenshot("ads-in-game");
    LocalizationManager::Instance()->ChangeLanguage(LanguageType::Ru);
    Wait(0.1f);
    Screenshot("ads-in-game-ru");
    // English has to be back before the end, as the toast is compared with its English words.
    LocalizationManager::Instance()->ChangeLanguage(LanguageType::En);

    // Counted before the video, so that the reward is checked as a difference: 10 gems must become
    // 35.
    const int gems = PlayerInfoManager::Gems();
    ASSERT_TRUE(WaitUntil([] { return Ads::IsReady(engine::AdFormat::Rewarded); }, 10)) << "a video has come";
    Tap("AdsInGame/Card/Watch");
    ASSERT_TRUE(WaitUntil([] { return Ads::OnScreen().has_value(); }, 2));
    ASSERT_TRUE(WaitUntil([] { return !Ads::CoversGame(); }, 40));
    ASSERT_TRUE(WaitUntil([&] { return PlayerInfoManager::Gems() == gems + 25; }, 2));
    EXPECT_EQ(engine::Toast::Current(), "Claim 25 Gem");
    EXPECT_FALSE(IsShown("AdsInGame/Card"));
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
