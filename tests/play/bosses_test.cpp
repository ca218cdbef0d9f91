#include "engine/scene/scene.h"
#include "engine/ui/slider.h"
#include "game/bosses/ai/state_controller.h"
#include "game/bosses/body/boss_animation_controller.h"
#include "game/bosses/body/boss_hit_entity.h"
#include "game/bosses/body/boss_manager.h"
#include "game/core/globals/gameplay_utils.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/missions/bosses/mission_config.h"
#include "game/missions/bosses/mission_manager.h"
#include "game/missions/bosses/mission_manager_variables.h"
#include "game/missions/bosses/mission_views.h"
#include "game/player/stats/player_info_manager.h"
#include "sample/bosses/missions.h"
#include "tests/support/city_play.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

constexpr Key kFire = Key::F;

class Bosses : public CityPlay {
protected:
    static MissionManagerVariables& Missions() { return *The<MissionManager>().m_Variables; }
    static Ref<BossManager> Boss() { return Missions().m_CurrentBoss; }
    static bool LevelLoaded(const sample::MissionPlace& place) {
        return std::ranges::any_of(Scene::All(), [&](const Ref<Scene>& scene) { return scene->Name() == place.Level; });
    }
    static float BossBar() { return FindObject("BossBar/Holder/Health")->Get<Slider>().Value(); }

    /// Puts the hero a few steps short of the start point, facing it, and walks in.
    bool WalkInto(const sample::MissionPlace& place) {
        Hero().Host().SetPose(place.Start.Ahead(-6), place.Start.Rotation());
        Wait(0.5f);
        KeyDown(Key::W);
        const bool offered = WaitUntil([] { return IsShown("MissionStart"); }, 6);
        KeyUp(Key::W);
        return offered;
    }

    /// Takes the mission on, and waits for the fight to begin.
    bool StartFight(const sample::MissionPlace& place) {
        Tap("StartMission");
        if (!IsShown("MissionWait")) return false;
        return WaitUntil([] { return IsShown("BossBar") && Missions().Instance->State() == MissionState::Playing; },
                         8) &&
               LevelLoaded(place);
    }

    void ArmWithTheMinigun() {
        for (const auto& [id, item] : ItemsManager::Instance()->Items) {
            if (item->Type == ItemsTypes::Weapon) ShopManager::Instance()->Give(*item, false);
        }
        Wait(0.5f);
        ChooseOnTheWeaponPage(SlotOf("Minigun"));
    }

    /// Turns the hero to the boss, and fires until the condition holds.
    bool FireAtTheBossUntil(const std::function<bool()>& condition, float seconds) {
        KeyDown(kFire);
        const bool held = WaitUntil(
            [&] {
                if (Boss()) {
                    const Vec3 boss = Boss()->Host().Position();
                    Hero().Host().LookAt({boss.x, Hero().Host().Position().y, boss.z});
                }
                return condition();
            },
            seconds);
        KeyUp(kFire);
        return held;
    }
};

TEST_F(Bosses, AStartPointOffersTheMissionPausedAndReArmsOnceThePlayerHasGoneAway) {
    Start();
    Wait(1);
    ASSERT_TRUE(WalkInto(sample::kBruteMission));
    EXPECT_TRUE(GameplayUtils::OnPause());
    Wait(0.5f);
    EXPECT_TRUE(AnyLabelSays("Brute"));
    EXPECT_TRUE(AnyLabelSays("$1500"));
    EXPECT_TRUE(AnyLabelSays("300 XP"));
    EXPECT_TRUE(AnyLabelSays("Defeat the boss."));
    Screenshot("mission_start");

    Tap("NotNow");
    EXPECT_FALSE(IsShown("MissionStart"));
    EXPECT_FALSE(GameplayUtils::OnPause());
    // Standing on the point keeps it quiet; five metres away it re-arms within a few seconds.
    Wait(7);
    EXPECT_FALSE(IsShown("MissionStart"));
    ASSERT_TRUE(WalkInto(sample::kBruteMission));
    Tap("NotNow");
}

TEST_F(Bosses, TheBossPatrolsChasesAttacksAndFallsToThePlayersFire) {
    Start();
    Wait(1);
    ArmWithTheMinigun();
    ASSERT_TRUE(WalkInto(sample::kBruteMission));
    ASSERT_TRUE(StartFight(sample::kBruteMission));
    EXPECT_LT(Distance(Hero().Host().Position(), sample::kBruteMission.Arena), 25);
    EXPECT_EQ(BossBar(), 1);
    Screenshot("mission_fight");

    const float health = Hero().Health.Current;
    ASSERT_TRUE(WaitUntil([&] { return Hero().Health.Current < health; }, 20));
    Screenshot("boss_attack");
    ASSERT_TRUE(FireAtTheBossUntil([] { return BossBar() < 0.8f; }, 10));
    Screenshot("boss_hurt");
}

}  // namespace
}  // namespace test
