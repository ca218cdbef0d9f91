#include "sample/app_services.h"

#include "engine/services/remote_values.h"
#include "game/localization/localization_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/ads/ads_prefab_controller.h"
#include "game/services/analytics/tracker_controller.h"
#include "game/services/manager.h"
#include "game/services/remote_config_control.h"
#include "game/world/sound/background_music.h"
#include "sample/prelude.h"
#include "sample/sounds/sounds.h"

namespace sample {
namespace {

/// Every car door and pause is an occasion for an ad, and the game's own 20 s would take nearly all of them.
constexpr double kSecondsBetweenAds = 300;

}  // namespace

void AddAppServices() {
    Object& manager = Object::Create("Manager");
    manager.Add<Manager>();
    manager.Add<RemoteConfigControl>();
    SharedAsset<StockRemoteValues>(std::string(StockRemoteValues::kPath), [](StockRemoteValues& stock) {
        stock.Values = {{RemoteConfigControl::AdsIntervalKey, kSecondsBetweenAds}};
    });

    Object::Create("TrackerController").Add<TrackerController>();

    Object::Create("LocalizationManager").Add<LocalizationManager>();

    Object& ads = Object::Create("Ads");
    ads.Add<AdsPrefabController>();
    ads.Add<AdsManager>();

    Object& jukebox = Object::Create("BackgroundMusic");
    jukebox.Add<SoundSource>();
    auto& music = jukebox.Add<BackgroundMusic>();
    music.Clips = TakesOf(Sound::MenuMusic);
    music.WaitsForBenchmark = false;
    // The factor applies only from the first change of the volume on, so any other would make the music jump.
    music.MusicVolumeFactor = 1;
    music.TimeQuestClip = ClipOf(Sound::ChaseMusicLoop);
}

}  // namespace sample
