// Robot cars come into the fast-spawn area, stand up beside the hero and fight, and keep the police away.

#include "game/actors/body/transformer.h"
#include "game/actors/factions/factions_manager.h"
#include "game/npc/body/base_npc.h"
#include "game/npc/combat/smart_humanoid_controller.h"
#include "game/npc/status/humanoid_status_npc.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/traffic/spawning/fast_spawn_area.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/ai/transformer_autopilot.h"
#include "game/vehicles/drivable_vehicle.h"
#include "sample/city/places.h"
#include "tests/support/city_play.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
namespace places = sample::places;

// Shares the queries of both tests: the manager gives access to the live vehicle counts, while the
// robots on foot are searched for in the scenes.
class RobotTraffic : public CityPlay {
protected:
    static TrafficManager& Manager() { return *TrafficManager::Instance(); }

    static int RobotCars() {
        return static_cast<int>(std::ranges::count_if(Manager().SpawnedVehicles(), [](const Ref<DrivableVehicle>& car) {
            return static_cast<bool>(car->Host().FindInChildren<TransformerAutopilot>());
        }));
    }

    // The order of the checks matters: the NPC is looked up and dereferenced just for a body that
    // isn't the player's and has finished changing into a robot. A car that is halfway through
    // standing up is left out, as is a robot under a controller other than the smart one.
    static std::vector<Ref<Transformer>> StandingRobots() {
        std::vector<Ref<Transformer>> robots;
        for (const Ref<Transformer>& each : FindAllInScenes<Transformer>()) {
            if (!each->isPlayer && each->currentForm == TransformerForm::Robot && !each->transformating &&
                each->Host().Find<BaseNPC>()->CurrentControllerType() == BaseNPC::NPCControllerType::Smart) {
                robots.push_back(each);
            }
        }
        return robots;
    }
};

TEST_F(RobotTraffic, OutsideTheAreaNoRobotComes) {
    Start();
    Wait(20);
    EXPECT_EQ(Manager().TransformersCount(), 0) << "their pause is below a second, which keeps them in the area";
}

TEST_F(RobotTraffic, InTheAreaUpToThreeCarsComeStandUpAndFightWhileThePoliceStayAway) {
    Start();
    // The robots fight the hero, who has to outlast two waits of up to 60 seconds each.
    Hero().Immortal = true;
    PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(places::kCarPark.Position,
                                                                    places::kCarPark.Rotation());
    // Bad relations make the zero counts of police cars below mean more than a hero at peace with
    // them would.
    FactionsManager::Instance()->ChangePlayerRelations(Faction::Police, -6.0f);
    ASSERT_TRUE(WaitUntil(FastSpawnArea::PlayerInArea, 2));

    int most = 0;
    // Each poll also records the highest count so far, so a fourth car that comes and goes between
    // the assertions still shows in the last check, if a poll met it.
    const auto watch = [&] {
        most = std::max(most, Manager().TransformersCount());
        return Manager().TransformersCount() >= 3;
    };
    ASSERT_TRUE(WaitUntil(watch, 60)) << "a wave of three";
    EXPECT_EQ(Manager().CopsVehicleCount(), 0) << "no police while robots live";
    Screenshot("robot-traffic-cars");

    const auto robotStands = [&] {
        // Called for its effect on the highest count; its result is dropped, since this wait ends
        // on a standing robot.
        watch();
        return !StandingRobots().empty();
    };
    ASSERT_TRUE(WaitUntil(robotStands, 60)) << "a car stands up beside the standing hero, as a robot that fights";
    const Ref<Transformer> robot = StandingRobots().front();
    Wait(1);
    Screenshot("robot-traffic-robot");
    EXPECT_LT(Distance(robot->Host().Position(), PlayerInteractionsManager::Instance()->GetPlayerPosition()), 25);
    EXPECT_TRUE(robot->Host().Get<HumanoidStatusNPC>().IsTransformer);
    EXPECT_LE(most, 3);
    EXPECT_EQ(Manager().CopsVehicleCount(), 0);
}

}  // namespace
}  // namespace test
