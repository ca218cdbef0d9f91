#pragma once

#include "engine/content/scenes.h"
#include "engine/services/ads.h"
#include "engine/services/service_settings.h"
#include "engine/storage/preferences.h"
#include "engine/ui/label.h"
#include "game/core/shell/consent.h"
#include "game/player/stats/player_info_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/analytics/tracker_controller.h"
#include "game/services/manager.h"
#include "game/services/remote_config_control.h"
#include "tests/support/engine_test.h"

namespace game {

/// A game scene with the wallet and the ad services of a player who has consented, in which a rewarded video can be
/// watched or closed.
class RewardFixture : public test::EngineTest {
protected:
    void Boot(engine::AdOutcome outcome = engine::AdOutcome::Ready) {
        Restart();
        engine::Preferences::SetInt(Consent::kAcceptedKey, 1);
        engine::ServiceSettings::Current().Ads.Outcome = outcome;
        engine::Scene& scene = engine::Scenes::StartEmpty("Game");
        Make<Manager>().Host().Add<RemoteConfigControl>();
        Make<TrackerController>();
        Make<AdsManager>();
        Make<PlayerInfoManager>();
        engine::Scenes::Loaded().Raise(scene);
        RunSeconds(1.2f);
    }

    /// Waits out a video that a click asked for, and the moment until it pays.
    static void WatchVideo() {
        RunUntil([] { return !engine::Ads::CoversGame(); });
        RunSeconds(0.5f);
    }

    static engine::Label& AddLabel(engine::Object& parent, const std::string& name) {
        engine::Object& object = engine::Object::Create(name);
        object.SetParent(parent);
        return object.Add<engine::Label>();
    }
};

}  // namespace game
