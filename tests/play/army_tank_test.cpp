#include "engine/render/camera.h"
#include "game/actors/factions/relation_rows.h"
#include "game/economy/shop/shop_manager.h"
#include "game/npc/status/driver_status.h"
#include "game/player/skills/skill_controller.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/ai/autopilot.h"
#include "game/vehicles/ai/dummy_driver.h"
#include "game/vehicles/tanks/auto_pilot_gun_controller.h"
#include "game/vehicles/tanks/drivable_tank.h"
#include "game/weapons/projectiles/range_weapon_projectile.h"
#include "sample/people/factions.h"
#include "tests/support/route_play.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

constexpr int kFirstSkillId = 500;
constexpr int kSlamsToWait = 10;
constexpr float kLookingDistance = 30;  ///< metres
/// Metres from the tank that a hero who walks up to it stops at: within the gun's range, but clear of the tank.
constexpr float kCloseIn = AutoPilotGunController::FiringRange - 3;
constexpr std::string_view kTakeReward = "RewardPanel/Card/Buttons/Accept";
constexpr float kSecondsBetweenSlams = 12;  ///< well within the police's attention after a crime
constexpr float kSecondsToGetUp = 10;       ///< for a hero whom the police have knocked down
constexpr int kSkills = 5;
/// The police relation at which every wanted star is lit.
constexpr float kTopWanted = -sample::kWantedStars * PlayerRelations::OneStarWeight;
/// The police relation at which only the first star is lit.
constexpr float kLastStar = -PlayerRelations::OneStarWeight;

class ArmyTank : public RoutePlay {
protected:
    static TrafficManager& Traffic() { return *TrafficManager::Instance(); }
    static Vec3 HeroPosition() { return PlayerInteractionsManager::Instance()->GetPlayerPosition(); }

    /// Uses one skill after another in the street, each of which is a crime, until every wanted star is lit.
    void RaiseTheAlarm() {
        for (const Key skill : {Key::T, Key::G, Key::K, Key::J}) {
            if (PoliceRelation() <= kTopWanted) return;
            ASSERT_TRUE(HeroIsReady());
            Wait(Hero().skillController->m_PressDelay);  // the buttons rest between two skills
            const float before = PoliceRelation();
            Press(skill);
            ASSERT_TRUE(WaitUntil([&] { return PoliceRelation() < before; }, 2)) << "no crime with a skill";
        }
        ASSERT_LE(PoliceRelation(), kTopWanted);
    }

    /// An immortal hero still loses health as a ragdoll that the shells throw about, and one that has lost it all
    /// stays down; so the hero is healed as often as a health kit would.
    static void KeepTheHeroAlive() {
        Player& hero = Hero();
        if (hero.Health.Current < hero.Health.Max / 2) hero.AddHealth(hero.Health.Max - hero.Health.Current);
    }

    /// Waits until the hero could use a skill, taking on its page, which rests play, any reward that the last earned.
    bool HeroIsReady() {
        for (int page = 0; page < 3; ++page) {
            if (!WaitUntil([] { return (IsIdle() && !Hero().CurrentRagdoll()) || IsShown(kTakeReward); }, 30))
                return false;
            if (!IsShown(kTakeReward)) return true;
            Tap(kTakeReward);
        }
        return false;
    }

    static bool IsIdle() { return Hero().skillController->playerState == SkillController::PlayerState::Idle; }
    static bool IsUp() { return IsIdle() && !Hero().CurrentRagdoll(); }

    /// The tank that the police have sent, once its crew has the gun armed.
    static Ref<DrivableTank> SentTank() {
        const std::vector<Ref<DrivableTank>> tanks = SentTanks();
        return tanks.empty() ? nullptr : tanks.front();
    }

    static std::vector<Ref<DrivableTank>> SentTanks() {
        std::vector<Ref<DrivableTank>> tanks;
        for (const Ref<DrivableVehicle>& vehicle : Traffic().SpawnedVehicles()) {
            const Ref<DrivableTank> tank = vehicle->Host().Find<DrivableTank>();
            const Ref<AutoPilotGunController> gun = tank ? GunOf(*tank) : nullptr;
            if (gun && gun->IsInitialized()) tanks.push_back(tank);
        }
        return tanks;
    }

    /// Each shot so far was at a hero in range and in front of the barrel, while the police wanted the hero.
    void ExpectFairShots() const {
        for (const Shot& shot : shots_) {
            EXPECT_LT(shot.Range, AutoPilotGunController::FiringRange + 1) << "the hero moves on while a shell leaves";
            EXPECT_LT(shot.OffBarrel, AutoPilotGunController::FiringCone + 5) << "the tower turned onto the hero";
            EXPECT_LT(shot.PoliceRelation, 0);
        }
    }

    static Ref<AutoPilotGunController> GunOf(const DrivableTank& tank) {
        return tank.Host().FindInChildren<AutoPilotGunController>();
    }

    static std::vector<Ref<RangeWeaponProjectile>> CannonsOf(const DrivableTank& tank) {
        return tank.MainGunOut->FindAllInChildren<RangeWeaponProjectile>();
    }

    /// Runs frames for that long, or until the condition holds, counting the cannon's shots: each one spends its round.
    bool CountShots(
        const DrivableTank& tank, float seconds, const std::function<bool()>& until = [] { return false; }) {
        int rounds = -1;
        return WaitUntil(
            [&] {
                const std::vector<Ref<RangeWeaponProjectile>> cannons = CannonsOf(tank);
                const int now = cannons.size() == 1 ? cannons[0]->AmmoInCartridgeCount() : -1;
                if (now >= 0 && now < rounds) OnShot(*cannons[0]);
                rounds = now;
                KeepTheHeroAlive();
                // A shell can throw the hero onto a shop's entrance, whose page rests play until the hero backs out.
                if (OutOfPlay() && !IsShown(kTakeReward)) BackIntoPlay();
                return until();
            },
            seconds);
    }

    /// Runs frames until the condition holds, keeping the heat on with a slam now and then: the police stay after a
    /// hero who does not stop. A hero whom they have knocked down slams once back on its feet. Shots of the tank, if
    /// there is one, are counted.
    bool WithTheHeatOn(const DrivableTank* tank, const std::function<bool()>& condition) {
        const auto run = [&](float seconds, const std::function<bool()>& until) {
            return tank ? CountShots(*tank, seconds, until) : WaitUntil(until, seconds);
        };
        // Once the tank has come, the heat cools to its last star before the next slam: fewer police then crowd the
        // hero, whose blows keep it down and so out of the gun's sights.
        const auto cooled = [&] { return tank && PoliceRelation() > kLastStar; };
        for (int slam = 0; slam < kSlamsToWait; ++slam) {
            static_cast<void>(
                run(kSecondsBetweenSlams, [&] { return condition() || IsShown(kTakeReward) || cooled(); }));
            if (condition()) return true;
            // What the slams earn is paid on a page that rests play.
            if (IsShown(kTakeReward)) Tap(kTakeReward);
            if (tank && !cooled()) continue;
            static_cast<void>(run(kSecondsToGetUp, [&] { return condition() || IsUp(); }));
            if (condition()) return true;
            LetGo();
            if (IsUp()) Press(Key::T);
        }
        return false;
    }

    /// Waits for the tank's next shot. Once the tank is near, the hero faces it, so that the shot is in the picture,
    /// and walks up to it: a tank can stop short of its range where its road ends.
    bool AwaitAShot(const DrivableTank& tank) {
        const std::size_t before = shots_.size();
        const auto fired = [&] { return shots_.size() > before; };
        const auto near = [&] { return Distance(tank.Host().Position(), HeroPosition()) < kLookingDistance; };
        if (!WithTheHeatOn(&tank, [&] { return fired() || near(); })) return false;
        const bool shot = WithTheHeatOn(&tank, [&] {
            WalkUpTo(tank);
            return fired();
        });
        LetGo();
        return shot;
    }

    /// Walks toward the tank for a frame while the hero is on its feet and short of it, and otherwise stands.
    void WalkUpTo(const DrivableTank& tank) {
        const Vec3 offset = tank.Host().Position() - HeroPosition();
        if (IsUp() && offset.XZ().Length() > kCloseIn) {
            StepToward(offset);
        } else {
            LetGo();
        }
    }

    void OnShot(const RangeWeaponProjectile& cannon) {
        const Vec3 toHero = HeroPosition() - cannon.Host().Position();
        shots_.push_back({toHero.Length(), Angle(toHero, cannon.Host().Forward()), PoliceRelation()});
        if (shots_.size() == 1) Screenshot(fmt::format("army-tank-fires-{}", ++screenshots_));
    }

    struct Shot {
        float Range = 0;      ///< metres from the muzzle to the hero
        float OffBarrel = 0;  ///< degrees
        float PoliceRelation = 0;
    };
    std::vector<Shot> shots_;
    int screenshots_ = 0;
};

TEST_F(ArmyTank, AtTheTopWantedLevelItChasesTheHeroAndFiresUntilThePoliceCalmDownAndComesBackAsNew) {
    // The hero owns the skills, as bought in the shop.
    Start({.Arrange = [] {
        for (int skill = 0; skill < kSkills; ++skill) ShopManager::SetBIValue(kFirstSkillId + skill, 1, false);
    }});
    Hero().Immortal = true;
    Wait(0.5f);
    ASSERT_NO_FATAL_FAILURE(RaiseTheAlarm());
    Ref<DrivableTank> tank;
    ASSERT_TRUE(WithTheHeatOn(nullptr, [&] { return static_cast<bool>(tank = SentTank()); })) << "no tank came";
    EXPECT_EQ(CannonsOf(*tank).size(), 1u);
    EXPECT_EQ(CannonsOf(*tank)[0]->WeaponOwner.Get(), tank->DummyDriver->DriverStatus.Get());
    const Ref<AutoPilotGunController> gun = GunOf(*tank);

    ASSERT_TRUE(AwaitAShot(*tank)) << "the tank never fired";
    ASSERT_TRUE(AwaitAShot(*tank));
    ExpectFairShots();

    // The heat cools a while after the last crime; from then on the gun stays silent, the tank close as it is.
    shots_.clear();
    ASSERT_TRUE(CountShots(*tank, 90, [] { return PoliceRelation() >= 0; }));
    shots_.clear();
    float nearest = kInfinity;
    static_cast<void>(CountShots(*tank, 6, [&] {
        nearest = std::min(nearest, Distance(tank->Host().Position(), HeroPosition()));
        return false;
    }));
    EXPECT_TRUE(shots_.empty()) << shots_.size() << " shots once the police were calm";
    EXPECT_LT(nearest, kLookingDistance + 10) << "the tank kept after the hero, only not firing";
    EXPECT_TRUE(gun->IsInitialized());
    Screenshot("army-tank-calm");

    // Back in the pool the crew has put the cannon away and rests the barrel up; taken again, it starts over.
    const std::vector<Ref<DrivableTank>> used = SentTanks();
    Traffic().ClearTraffic();
    Wait(0.2f);
    EXPECT_FALSE(tank->Host().IsActive());
    EXPECT_FALSE(gun->IsInitialized());
    EXPECT_TRUE(CannonsOf(*tank).empty());
    EXPECT_NEAR(tank->MainGun->Rotation().EulerAngles().x, 360 - gun->Laying.MaxElevationLimit, 0.5f);
    ASSERT_NO_FATAL_FAILURE(RaiseTheAlarm());
    Ref<DrivableTank> again;
    ASSERT_TRUE(WithTheHeatOn(nullptr, [&] { return static_cast<bool>(again = SentTank()); })) << "no tank came again";
    EXPECT_TRUE(engine::Contains(used, again)) << "the pool gives back a tank that it had";
    EXPECT_EQ(CannonsOf(*again).size(), 1u);
    EXPECT_EQ(CannonsOf(*again)[0]->WeaponOwner.Get(), again->DummyDriver->DriverStatus.Get());
    EXPECT_EQ(again->Host().FindInChildren<Autopilot>()->Vehicle().Get(), again.Get());
    ASSERT_TRUE(AwaitAShot(*again)) << "the tank taken again never fired";
    ExpectFairShots();
}

}  // namespace
}  // namespace test
