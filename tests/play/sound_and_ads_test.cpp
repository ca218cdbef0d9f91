#include "engine/audio/sound_source.h"
#include "engine/services/ads.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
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

    float Listen() {
        Wait(0.2f);
        engine::Audio::TakeMix();
        Wait(1);
        return Loudness::Take().Both();
    }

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
    EXPECT_LT(VolumeOf("CityAmbience"), 0.1f);
    EXPECT_GT(VolumeOf("ParkAmbience"), 0.5f);
    EXPECT_GT(Listen(), 0.005f);

    Press(Key::Escape);
    Wait(0.5f);
    EXPECT_LT(Listen(), 1e-4f);
}

TEST_F(SoundAndAds, GettingIntoACarShowsAnAdAndGoesOnWhenEscapeSkipsIt) {
    Start({.Ads = true});
    Wait(1);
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

}  // namespace
