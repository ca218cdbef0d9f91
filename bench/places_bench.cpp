// Walking into the club and out again: the interior is a scene of its own, loaded beside the city.

#include <algorithm>

#include "bench/figures.h"
#include "engine/app/app.h"
#include "engine/input/input_feed.h"
#include "engine/ui/image.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/services/remote_config_control.h"
#include "game/world/locations/locations_manager.h"
#include "sample/places/club.h"

namespace bench {
namespace {

using namespace engine;
using namespace game;
namespace places = sample::places;

constexpr float kSettleSeconds = 3;
constexpr float kPatience = 15;  ///< seconds for each passage

class ClubRun {
public:
    double LongestFrame = 0;  ///< seconds, of those from the door's touch to the end of the fade

    ClubRun() : app_(Options()) {
        AsAReturningPlayer();
        app_.LoadFirstScene();
        app_.RunFrame();
        RemoteConfigControl::Instance()->fullads_enable = 0;
        // Straight away, so that the camera comes round behind the hero at the door.
        Hero().Host().SetPose(places::kClubApproach.Position, places::kClubApproach.Rotation());
        Play(1);
        Pass(Key::W, true);
        Play(kSettleSeconds);
        Pass(Key::S, false);
    }

private:
    static AppOptions Options() {
        const char* const arguments[] = {"uptown-bench", "--headless", "--scene=Game", "--seed=1"};
        AppOptions options = *AppOptions::Parse("Uptown", std::size(arguments), arguments);
        options.DataFolder = FreshDataFolder("places");
        return options;
    }

    static Player& Hero() { return *PlayerInteractionsManager::Instance()->Player(); }
    static LocationsManager& Locations() { return *LocationsManager::Instance(); }
    static bool Dark() { return Locations().blackScreen->Host().IsActive(); }

    void Play(float seconds) {
        for (int left = RoundToInt(seconds / Runtime::kFrameSeconds); left > 0; --left) app_.RunFrame();
    }

    /// Walks with the key until the screen goes dark, and times every frame until it is light again.
    void Pass(Key key, bool inward) {
        InputFeed::SetKey(key, true);
        for (float waited = 0; !Dark(); waited += Runtime::kFrameSeconds) {
            if (waited > kPatience) {
                const Vec3 at = Hero().Host().Position();
                throw Error("the hero never reached the club's door, and stands at {} {} {}", at.x, at.y, at.z);
            }
            app_.RunFrame();
        }
        InputFeed::SetKey(key, false);
        for (float waited = 0; Dark() || Locations().playerIsInLocation != inward; waited += Runtime::kFrameSeconds) {
            if (waited > kPatience) throw Error("the passage through the club's door never ended");
            LongestFrame = std::max(LongestFrame, SecondsOf([&] { app_.RunFrame(); }));
        }
    }

    App app_;
};

Figures MeasureClub() {
    return {{"interior_enter_ms", 1000 * ClubRun().LongestFrame}};
}

const Measurement kClub({"interior_enter_ms"}, MeasureClub);

}  // namespace
}  // namespace bench
