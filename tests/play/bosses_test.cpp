/*
 * Plays the boss missions and the arena's wave quest in the sample city from offer to outcome,
 * mostly through keys, taps and mouse moves, and reads the results from the screen and the
 * managers. Bosses walks the hero into a mission's start point, accepts the offer, which loads the
 * level and its boss, and fights by steering the crosshair. Waves builds on it for the arming and
 * the keys, and adds the quest's offer, its tides of raiders and its reward. The tests call Start
 * before any helper, since the helpers read objects of the running game. Where the outcome must
 * not depend on luck, they set the hero's health or place directly.
 */
#include "engine/reflect/enum.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/slider.h"
#include "game/bosses/ai/ai_graph.h"
#include "game/bosses/ai/state_controller.h"
#include "game/bosses/body/boss_animation_controller.h"
#include "game/bosses/body/boss_hit_entity.h"
#include "game/bosses/body/boss_manager.h"
#include "game/bosses/weapons/shot_weapon.h"
#include "game/core/globals/gameplay_utils.h"
#include "game/core/profile/base_profile.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/localization/localization_manager.h"
#include "game/missions/bosses/mission_config.h"
#include "game/missions/bosses/mission_manager.h"
#include "game/missions/bosses/mission_manager_variables.h"
#include "game/missions/bosses/mission_views.h"
#include "game/npc/status/base_status_npc.h"
#include "game/player/aiming/target_manager.h"
#include "game/player/stats/player_info_manager.h"
#include "game/quests/model/game_event_manager.h"
#include "game/quests/model/qwest.h"
#include "game/quests/waves/wave_manager.h"
#include "game/traffic/traffic_manager.h"
#include "sample/bosses/missions.h"
#include "sample/bosses/waves.h"
#include "sample/quests/quest_list.h"
#include "tests/support/city_play.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

constexpr Key kFire = Key::F;

class Bosses : public CityPlay {
protected:
    static MissionManagerVariables& Missions() { return *The<MissionManager>().m_Variables; }
    // Null while no mission has a boss in play, as after a defeat; callers that may run at such a
    // time have to check it.
    static Ref<BossManager> Boss() { return Missions().m_CurrentBoss; }
    static bool LevelLoaded(const sample::MissionPlace& place) {
        return std::ranges::any_of(Scene::All(), [&](const Ref<Scene>& scene) { return scene->Name() == place.Level; });
    }
    /// Whether the boss's state graph is in the state of that name.
    static bool InState(std::string_view state) {
        // Just the end of the name is compared, so a prefix on it does no harm. A controller
        // without a current state counts as not being in the state; a missing boss is not handled,
        // so call this during a fight.
        const Ref<game::State> current = Boss()->m_StateController->currentState;
        return current && current->Name().ends_with(state);
    }
    // Runs from 1 at full health down towards 0, so 0.8 means that a fifth of the health is gone.
    static float BossBar() { return FindObject("BossBar/Holder/Health")->Get<Slider>().Value(); }

    /// Puts the hero a few steps short of the start point, facing it, and walks in.
    bool WalkInto(const sample::MissionPlace& place) {
        // Six metres behind the start point along its own direction, so that holding W alone leads
        // onto it.
        Hero().Host().SetPose(place.Start.Ahead(-6), place.Start.Rotation());
        Wait(0.5f);
        KeyDown(Key::W);
        // The result is kept until W is released, so a missing offer does not leave the hero
        // walking.
        const bool offered = WaitUntil([] { return IsShown("MissionStart"); }, 6);
        KeyUp(Key::W);
        return offered;
    }

    /// Takes the mission on, and waits for the fight to begin.
    bool StartFight(const sample::MissionPlace& place) {
        Tap("StartMission");
        // The offer has to be open already. The waiting page must show straight after the tap,
        // without a frame being waited for; the boss bar and the Playing state get up to 8 s, and
        // the level's scene has to be loaded by then.
        if (!IsShown("MissionWait")) return false;
        return WaitUntil([] { return IsShown("BossBar") && Missions().Instance->State() == MissionState::Playing; },
                         8) &&
               LevelLoaded(place);
    }

    void ArmWithTheMinigun() {
        // Hands over all weapons in the item list, not the minigun alone, and then picks the
        // minigun by its slot on the weapon page.
        for (const auto& [id, item] : ItemsManager::Instance()->Items) {
            if (item->Type == ItemsTypes::Weapon) ShopManager::Instance()->Give(*item, false);
        }
        Wait(0.5f);
        ChooseOnTheWeaponPage(SlotOf("Minigun"));
    }

    /// Where the player aims at the boss.
    enum class Aim { Body, Head };

    /// Holds the trigger and keeps the crosshair on the boss with the mouse, against the kick, until the condition
    /// holds.
    bool FireAtTheBossUntil(const std::function<bool()>& condition, float seconds, Aim at = Aim::Body) {
        KeyDown(Key::MouseRight);
        KeyDown(kFire);
        // Aiming is a loop of small corrections: a tenth of the remaining miss is moved per check,
        // so a miss of 50 shrinks by moves of about 5, 4.5, 4 and so on. That follows a moving
        // boss and takes out the kick without overshooting.
        const bool held = WaitUntil(
            [&] {
                // The boss can go away while the trigger is held; the condition is still checked
                // then, so the wait can end.
                if (const Ref<BossManager> boss = Boss()) {
                    const Vec3 aim =
                        at == Aim::Head ? boss->Host().FindChild("Head")->Position() : boss->m_HitEntity->AimPoint();
                    const Vec2 miss = Camera::Main()->WorldToScreen(aim).XY() -
                                      TargetManager::Instance()->CurrCrosshairPosition().XY();
                    MoveMouse(miss * 0.1f);
                }
                return condition();
            },
            seconds);
        // Both buttons are released on success and on timeout alike, as the steps after this
        // expect free hands.
        KeyUp(kFire);
        KeyUp(Key::MouseRight);
        return held;
    }
};

TEST_F(Bosses, AStartPointOffersTheMissionPausedInEitherLanguageAndReArmsOnceThePlayerHasGoneAway) {
    struct Case {
        LanguageType language;
        const char* objective;
    };
    for (const Case& each : {Case{LanguageType::En, "Defeat the boss."}, Case{LanguageType::Ru, "Победите босса."}}) {
        // The language is stored before the game starts, as part of its arrangement, so that the
        // game comes up in it. The game is started anew for the second language.
        Start({.Arrange = [&] { BaseProfile::StoreValue(each.language, LocalizationManager::CurrentLanguageKey); }});
        Wait(1);
        ASSERT_TRUE(WalkInto(sample::kBruteMission));
        EXPECT_TRUE(GameplayUtils::OnPause());
        Wait(0.5f);
        EXPECT_TRUE(AnyLabelSays("Brute")) << "a boss's name is the same in every language";
        EXPECT_TRUE(AnyLabelSays("$1500"));
        EXPECT_TRUE(AnyLabelSays("300 XP"));
        EXPECT_TRUE(AnyLabelSays(each.objective));
        Screenshot(fmt::format("mission_start_{}", EnumName(each.language)));
    }

    // The offer still open here is the one from the last pass of the loop.
    Tap("NotNow");
    EXPECT_FALSE(IsShown("MissionStart"));
    EXPECT_FALSE(GameplayUtils::OnPause());
    // Standing on the point keeps it quiet; five metres away it re-arms within a few seconds.
    Wait(7);
    EXPECT_FALSE(IsShown("MissionStart"));
    // WalkInto first puts the hero six metres away, beyond the five at which the point re-arms,
    // and its waits give the point the time to do so.
    ASSERT_TRUE(WalkInto(sample::kBruteMission));
    Tap("NotNow");
}

TEST_F(Bosses, TheBossPatrolsChasesAttacksAndFallsToThePlayersFire) {
    Start();
    Wait(1);
    ArmWithTheMinigun();
    ASSERT_TRUE(WalkInto(sample::kBruteMission));
    ASSERT_TRUE(StartFight(sample::kBruteMission));
    // The hero has been moved from the city to the arena, not just shown the boss bar.
    EXPECT_LT(Distance(Hero().Host().Position(), sample::kBruteMission.Arena), 25);
    EXPECT_EQ(BossBar(), 1);
    Screenshot("mission_fight");

    const float health = Hero().Health.Current;
    // The hero does nothing here, so a loss of health means that the boss has found, chased and
    // attacked on its own.
    ASSERT_TRUE(WaitUntil([&] { return Hero().Health.Current < health; }, 20));
    Screenshot("boss_attack");
    // Measured before the first shot, while the bar is still at rest, to compare with once the
    // shaking is over.
    const Rect bar = ScreenRectOf("BossBar/Holder");
    ASSERT_TRUE(FireAtTheBossUntil([] { return BossBar() < 0.8f; }, 10));
    Screenshot("boss_hurt");
    // It shakes as the boss is hurt, and settles where it was.
    Wait(0.5f);
    EXPECT_EQ(ScreenRectOf("BossBar/Holder").Center(), bar.Center());

    // Close up it smashes the ground instead.
    EXPECT_EQ(Boss()->m_StateController->chaseTarget, Ref<Object>(Hero().Host()));
    // From here on the hero stands within reach of the boss, and must live through its blows until
    // the smash and the turn have been seen.
    Hero().Health.Max = Hero().Health.Current = 1e5f;
    KeyDown(Key::W);
    const bool near = WaitUntil([] { return Distance(Hero().Host().Position(), Boss()->Host().Position()) < 3; }, 10);
    KeyUp(Key::W);
    ASSERT_TRUE(near);
    ASSERT_TRUE(WaitUntil([] { return !FindAllInScenes<SmashShot>().empty(); }, 10));
    Screenshot("boss_smash");
    // And turns to face the hero before it runs on.
    EXPECT_TRUE(WaitUntil([] { return InState("Face"); }, 3));
    EXPECT_TRUE(WaitUntil([] { return !InState("Face"); }, 2));
}

TEST_F(Bosses, AShotAtTheHeadHurtsTwiceAsMuchAndBelowHalfItsHealthTheBossFiresWithoutWaiting) {
    Start();
    Wait(1);
    ArmWithTheMinigun();
    ASSERT_TRUE(WalkInto(sample::kBruteMission));
    ASSERT_TRUE(StartFight(sample::kBruteMission));
    Hero().Health.Max = Hero().Health.Current = 1e5f;
    // A reference into the boss itself, valid for as long as the boss exists; LastDamage changes
    // with the hits during the waits below.
    const HitEntity& health = *Boss()->m_HitEntity;
    ASSERT_TRUE(FireAtTheBossUntil([&] { return health.LastDamage > 0; }, 10));
    const float bodyShot = health.LastDamage;
    // Waits for a hit that hurts more than the body shot, not simply for the next one: bullets
    // that still strike the body while the aim moves up leave the value no higher than before.
    ASSERT_TRUE(FireAtTheBossUntil([&] { return health.LastDamage > bodyShot; }, 10, Aim::Head));
    EXPECT_FLOAT_EQ(health.LastDamage, 2 * bodyShot);

    // Goes a little below the half at which the behaviour changes, to be clear of the threshold.
    ASSERT_TRUE(FireAtTheBossUntil([] { return BossBar() < 0.45f; }, 20));
    // The states are told apart by their position in the graph's node list, so these tests depend
    // on its order; at() throws if the list is shorter.
    const std::vector<Ref<game::State>>& states = Boss()->m_StateController->m_AiGragh->nodes;
    const auto in = [&](std::size_t node) { return Boss()->m_StateController->currentState == states.at(node); };
    constexpr std::size_t kChase = 3;  // find, patrol, search, chase, ...
    // Past the smash and the ranged attack that may be under way, it chases again only for a moment.
    ASSERT_TRUE(WaitUntil([&] { return in(kChase); }, 5));
    // Half a second is the whole point of the check: the boss has to leave the chase for its next
    // attack almost at once.
    ASSERT_TRUE(WaitUntil([&] { return !in(kChase); }, 0.5f)) << "it waited to fire";
    Screenshot("boss_weak");
}

TEST_F(Bosses, OnItsRoundTheBossTurnsToSearchOnceItIsHurtEvenWithNobodyToBlame) {
    Start();
    Wait(1);
    ASSERT_TRUE(WalkInto(sample::kBruteMission));
    ASSERT_TRUE(StartFight(sample::kBruteMission));
    // Back on its round with the hero out of its sight, so that only its health can take it off the round.
    StateController& ai = *Boss()->m_StateController;
    constexpr std::size_t kPatrol = 1;  // find, patrol, ...
    // Twenty metres straight behind the boss's back.
    Hero().Host().SetPosition(Boss()->Host().Position() - Boss()->Host().Forward() * 20);
    // Forces the state instead of waiting for the boss to lose the hero by itself.
    ai.TransitionToState(ai.m_AiGragh->nodes.at(kPatrol));
    Wait(1);
    // Still patrolling after a second, so the boss has not noticed the hero, and the change below
    // can come from the hit alone.
    ASSERT_TRUE(InState("Patrol"));

    HitEntity& health = *Boss()->m_HitEntity;
    // A collision worth a single point of damage with nobody named as its cause, so the boss is
    // hurt but learns of no one to chase.
    health.OnHit(DamageType::Collision, {}, 1, Boss()->Host().Position(), {}, 0);
    EXPECT_TRUE(WaitUntil([] { return InState("Search"); }, 0.5f));
}

TEST_F(Bosses, AWinPaysTheRewardsAtOnceBringsThePlayerBackAndIsCountedForGood) {
    Start();
    Wait(1);
    ArmWithTheMinigun();
    ASSERT_TRUE(WalkInto(sample::kGunnerMission));
    ASSERT_TRUE(StartFight(sample::kGunnerMission));
    Hero().Health.Max = Hero().Health.Current = 1e5f;  // outlasts the rockets, whatever the aim

    // The rockets fly to where the hero stood.
    ASSERT_TRUE(WaitUntil([] { return !FindAllInScenes<RocketShot>().empty(); }, 20));
    Wait(0.3f);
    Screenshot("boss_rockets");

    // Both sums are read before the kill and compared right after it, with no wait between, which
    // is what shows that the rewards are paid at once.
    const int money = PlayerInfoManager::Get(PlayerInfoType::Money);
    const int gems = PlayerInfoManager::Get(PlayerInfoType::Gems);
    ASSERT_TRUE(FireAtTheBossUntil([] { return Boss()->m_HitEntity->IsDead(); }, 30));
    EXPECT_EQ(PlayerInfoManager::Get(PlayerInfoType::Money), money + 2000);
    EXPECT_EQ(PlayerInfoManager::Get(PlayerInfoType::Gems), gems + 5) << "paid with the money, and told after it";
    // The dead boss must no longer think, while its animation controller has been told to play the
    // death.
    EXPECT_TRUE(Boss()->m_StateController->IsEnabled() == false);
    EXPECT_TRUE(FindAllInScenes<BossAnimationController>().front()->m_Die);
    Wait(0.5f);
    Screenshot("boss_down");
    ASSERT_TRUE(WaitUntil([] { return IsShown("MissionComplete"); }, 6.5f)) << "once both rewards are told";
    Screenshot("mission_complete");
    // Waits for the mission to be wound up; the bar, the level and the hero's place are checked
    // after that, since they change on the way.
    ASSERT_TRUE(WaitUntil([] { return Missions().Instance->MissionInactive(); }, 6));
    EXPECT_FALSE(IsShown("BossBar"));
    EXPECT_FALSE(LevelLoaded(sample::kGunnerMission));
    EXPECT_LT(Distance(Hero().Host().Position(), sample::kGunnerMission.Start.Position), 12);
    EXPECT_EQ(Missions().m_CurrentMission->CompleteCount, 1);

    // Starts the game again, so the count below has to come from what was saved and not from
    // memory. The other mission's count stays at 0, which shows that the win went to the right
    // one.
    Start();
    const auto& list = *The<MissionManager>().m_MissionsConfigs;
    EXPECT_EQ(list.GetDefinition(sample::kGunnerMission.Id)->CompleteCount, 1);
    EXPECT_EQ(list.GetDefinition(sample::kBruteMission.Id)->CompleteCount, 0);
}

TEST_F(Bosses, ADeathInTheFightShowsTheDefeatAndTheMissionCanBeTriedAgain) {
    Start();
    Wait(1);
    ASSERT_TRUE(WalkInto(sample::kBruteMission));
    ASSERT_TRUE(StartFight(sample::kBruteMission));
    // One point of health left, so the first blow that lands ends the fight.
    Hero().Health.Current = 1;
    // The boss finds the hero and knocks the last life out; the hero wakes in the city.
    ASSERT_TRUE(WaitUntil([] { return IsShown("MissionDefeat"); }, 40));
    Wait(0.5f);
    EXPECT_TRUE(GameplayUtils::OnPause());
    EXPECT_FALSE(IsShown("BossBar"));
    EXPECT_FALSE(LevelLoaded(sample::kBruteMission));
    // No boss may be left over from the lost fight, or the next try could pick it up.
    EXPECT_FALSE(Boss());
    Screenshot("mission_defeat");

    // Leads straight back to the offer, without the hero walking into the start point again.
    Tap("TryAgain");
    ASSERT_TRUE(IsShown("MissionStart"));
    ASSERT_TRUE(StartFight(sample::kBruteMission));
    // A new boss at full health: nothing of the first fight carries over.
    EXPECT_TRUE(Boss());
    EXPECT_EQ(BossBar(), 1);
}

class Waves : public Bosses {
protected:
    static WaveManager& Manager() { return *WaveManager::instance; }
    // Looks the quest up by name in the list of all quests, whatever its state, and throws if it
    // is not there, so that a test stops with a clear message.
    static Qwest& Arena() {
        for (const auto& quest : GameEventManager::instance->allQwests) {
            if (quest->Name == sample::quests::kArenaFight) return *quest;
        }
        throw Error("no arena quest");
    }
    // Tells whether the quest stands in the city to be walked into. That is separate from being
    // active: a declined quest is neither for a while, and then is placed again.
    static bool ArenaPlaced() {
        const auto& placed = GameEventManager::instance->availableQwests;
        return std::ranges::find(placed, Ref<Qwest>(Arena())) != placed.end();
    }
    static bool ArenaActive() { return GameEventManager::instance->IsActive(Arena()); }
    static bool Offered() { return IsShown("Question/Card/Yes"); }
    static int Living() {
        return static_cast<int>(
            std::ranges::count_if(Manager().npcs, [](const Ref<BaseStatusNPC>& npc) { return npc && !npc->IsDead(); }));
    }

    /// The wave's NPCs in play, the living and the dead.
    static int Raiders() {
        // Searches the scenes by name and not the manager's list, which is emptied when the wave
        // fails while the raiders themselves may still be standing.
        return static_cast<int>(std::ranges::count_if(
            FindAllInScenes<BaseStatusNPC>(),
            [](const Ref<BaseStatusNPC>& npc) { return npc->Host().Name().starts_with("Raider"); }));
    }

    /// Puts the hero a few steps south of the quest's start, and walks in until the offer shows.
    bool WalkIntoTheQuest() {
        // Four metres short of the start along z and unrotated, so that W leads onto it.
        Hero().Host().SetPose(sample::waves::kQuestStart - Vec3{0, 0, 4}, Quat{});
        Wait(0.3f);
        KeyDown(Key::W);
        const bool offered = WaitUntil(Offered, 6);
        KeyUp(Key::W);
        return offered;
    }

    /// Says yes, and waits through the cut-scenes for the first tide.
    bool AcceptAndWaitForTheFight() {
        Tap("Question/Card/Yes");
        // Fighting() turns true once the cut-scenes are over, so 20 s has to cover them as well as
        // the first tide's arrival.
        return WaitUntil([] { return Manager().Fighting(); }, 20);
    }

    /// Fights on until the condition holds, taking whatever reward pops up on the way, as a player would.
    bool FightUntil(const std::function<bool()>& condition, float seconds) {
        constexpr std::string_view kTake = "RewardPanel/Card/Buttons/Accept";
        constexpr float kRound = 5;
        // The time is spent in rounds of 5 s, so 40 s gives at most eight. A round cut short by a
        // reward still counts in full, which keeps the loop bounded however many rewards appear.
        for (float left = seconds; left > 0; left -= kRound) {
            FireAtRaidersUntil([&] { return condition() || IsShown(kTake); }, kRound);
            // The reward is taken before the condition is checked, so its page does not stay open
            // over the game when this returns.
            if (IsShown(kTake)) Tap(kTake);
            if (condition()) return true;
        }
        return false;
    }

    /// Keeps the crosshair on the nearest raider of the tide with the mouse and the trigger held, until the
    /// condition holds.
    bool FireAtRaidersUntil(const std::function<bool()>& condition, float seconds) {
        KeyDown(Key::MouseRight);
        KeyDown(kFire);
        const bool held = WaitUntil(
            [&] {
                Ref<BaseStatusNPC> nearest;
                // The nearest raider is chosen anew at each check, since raiders move and die
                // meanwhile; empty entries and the dead are passed over.
                for (const Ref<BaseStatusNPC>& npc : Manager().npcs) {
                    if (!npc || npc->IsDead()) continue;
                    if (!nearest || Distance(npc->Host().Position(), Hero().Host().Position()) <
                                        Distance(nearest->Host().Position(), Hero().Host().Position())) {
                        nearest = npc;
                    }
                }
                // Too close, the camera looks past a raider: the hero steps back to keep it in sight.
                const bool close = nearest && Distance(nearest->Host().Position(), Hero().Host().Position()) < 6;
                // With no living raider, close is false and S is released, so the hero does not go
                // on backing away between tides.
                close ? KeyDown(Key::S) : KeyUp(Key::S);
                if (nearest) {
                    const Vec2 miss = Camera::Main()->WorldToScreen(nearest->AimPoint()).XY() -
                                      TargetManager::Instance()->CurrCrosshairPosition().XY();
                    MoveMouse(miss * 0.1f);
                }
                return condition();
            },
            seconds);
        // The wait can end while the hero is stepping back, so S is released here too.
        KeyUp(Key::S);
        KeyUp(kFire);
        KeyUp(Key::MouseRight);
        return held;
    }
};

TEST_F(Waves, ADeclinedFightComesBackAndAnAcceptedOneRunsItsTidesAndPaysByTheTime) {
    Start();
    Wait(1);
    ArmWithTheMinigun();
    ASSERT_TRUE(ArenaPlaced());
    ASSERT_TRUE(WalkIntoTheQuest());
    EXPECT_TRUE(AnyLabelSays("Are you sure you want to start the quest?"));
    Wait(0.5f);
    Screenshot("wave_offer");
    Tap("Question/Card/No");
    EXPECT_FALSE(ArenaActive());
    Wait(1);
    // Declining takes the quest out of the city; within the next 11 s it has to be placed again by
    // itself.
    EXPECT_FALSE(ArenaPlaced());
    ASSERT_TRUE(WaitUntil(ArenaPlaced, 11));

    ASSERT_TRUE(WalkIntoTheQuest());
    Tap("Question/Card/Yes");
    ASSERT_TRUE(WaitUntil([] { return IsShown("CutscenePanel"); }, 3));
    Wait(1);
    Screenshot("wave_cutscene");
    ASSERT_TRUE(WaitUntil([] { return Manager().Fighting(); }, 20));
    Hero().Health.Max = Hero().Health.Current = 1e5f;  // outlasts the raiders' fire, whatever the aim
    EXPECT_LT(Distance(Hero().Host().Position(), sample::waves::kArena), 15);
    // While the fight lasts, traffic is held back and the arena's borders are up; both are checked
    // again at the end.
    EXPECT_FALSE(TrafficManager::instance->trafficSpawnEnabled);
    EXPECT_TRUE(FindObject("Waves/Borders")->Child(0).IsActive());
    ASSERT_EQ(Manager().npcs.size(), static_cast<size_t>(sample::waves::kRaidersPerTide));
    const Vec3 target = Manager().GetCurrentWave()->GetStartPoint()->Position();
    for (int slot = 0; slot < sample::waves::kRaidersPerTide; ++slot) {
        // The raiders line up along x from the wave's start point: slot 0 one metre from it, slot
        // 1 two metres, and so on. The 1.5 m allows for their first steps.
        EXPECT_LT(Distance(Manager().npcs[slot]->Host().Position(), target + Vec3(slot + 1.0f, 0, 0)), 1.5f);
    }
    Wait(0.5f);
    Screenshot("wave_tide");

    ASSERT_TRUE(FightUntil([] { return Manager().currentTideNumber == 2; }, 40));
    Screenshot("wave_second_tide");
    // Read during the second tide, before the quest pays, so that the reward falls into the
    // difference.
    const int money = PlayerInfoManager::Get(PlayerInfoType::Money);
    ASSERT_TRUE(FightUntil([] { return !ArenaActive(); }, 40));
    EXPECT_EQ(Manager().currentBeatingWaveState, BeatingWaveState::Finish);
    // The raiders drop money of their own, besides.
    const int paid = Manager().GetCurrentWave()->GetReward(Manager().time).MoneyReward;
    EXPECT_GT(paid, 0);
    EXPECT_EQ(Arena().Rewards.MoneyReward, paid);
    // At least, not exactly, because of the money that raiders drop.
    EXPECT_GE(PlayerInfoManager::Get(PlayerInfoType::Money), money + paid);
    Wait(0.5f);
    EXPECT_FALSE(FindObject("Waves/Borders")->Child(0).IsActive());
    EXPECT_TRUE(TrafficManager::instance->trafficSpawnEnabled);
}

TEST_F(Waves, ADeathInTheArenaEndsTheWaveForGoodAndTheFightCanBeStartedAgain) {
    Start();
    Wait(1);
    ASSERT_TRUE(WalkIntoTheQuest());
    ASSERT_TRUE(AcceptAndWaitForTheFight());
    Hero().Health.Current = 1;
    ASSERT_TRUE(WaitUntil([] { return !ArenaActive(); }, 40));
    EXPECT_EQ(Manager().currentBeatingWaveState, BeatingWaveState::Failed);
    EXPECT_TRUE(Manager().npcs.empty());
    // Counted after the manager has let go of its list, as the number that must not grow from here
    // on.
    const int raiders = Raiders();

    // The hero wakes where the quest starts, which offers the fight again.
    ASSERT_TRUE(WaitUntil(Offered, 15));
    Screenshot("wave_again");
    Tap("Question/Card/No");
    // Long enough for a further tide to show itself if the failed wave were still running.
    Wait(8);
    EXPECT_TRUE(Manager().npcs.empty());
    EXPECT_LE(Raiders(), raiders) << "the survivors stay where they are, and nobody comes to join them";
}

}  // namespace
}  // namespace test
