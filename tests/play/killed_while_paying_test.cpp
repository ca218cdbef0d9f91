#include <csignal>
#include <filesystem>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/child_process.h"
#include "engine/render/camera.h"
#include "engine/scene/lifecycle.h"
#include "engine/services/service_settings.h"
#include "engine/storage/preferences.h"
#include "engine/storage/store_file.h"
#include "engine/ui/widget.h"
#include "game/bosses/body/boss_hit_entity.h"
#include "game/bosses/body/boss_manager.h"
#include "game/core/shell/constants.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/simple_items.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/shop/shop_manager.h"
#include "game/marks/map/mini_map.h"
#include "game/marks/map/touch_pad_for_user_mark.h"
#include "game/missions/bosses/mission_manager.h"
#include "game/missions/bosses/mission_manager_variables.h"
#include "game/player/player.h"
#include "game/player/stats/player_info_manager.h"
#include "game/quests/achievements/achievement.h"
#include "game/quests/jobs/job_manager.h"
#include "game/quests/model/game_event_manager.h"
#include "game/quests/model/qwest.h"
#include "game/traffic/traffic_manager.h"
#include "game/ui/menus/upgrade_manager.h"
#include "sample/bosses/missions.h"
#include "sample/city/places.h"
#include "sample/quests/quest_list.h"
#include "tests/support/city_play.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::StoredValue;
using engine::StoredValues;

/// The stored values of some keys; an absent key has none.
using Projection = std::map<std::string, std::optional<StoredValue>>;

/// How far a child of the test plays a flow.
enum class Until { ItsStart, ThePauseAfterIt, TheKill };

/// A child ends with this when the flow could not be played as its row says.
constexpr int kUnplayable = 3;
/// No flow commits more often than this; a sweep past it has lost count.
constexpr int kMostCommits = 40;
constexpr float kFirstVideoLoads = 1.5f;  ///< seconds after the start
constexpr int kCollectionSpot = 8;        ///< of the city's pick-ups, where a star of a collection lies
constexpr int kFirstSkillId = 500;        ///< of the shop's skills, those that side jobs count
constexpr int kSkillsUsedByJobs = 4;
constexpr int kPressesForAUse = 5;
/// Stored values that no payment touches: the play-time record, and the ads' revenue that analytics report.
constexpr std::string_view kNotPayments[] = {"DATABASE", "TaichiTroasCache", Constants::Total_Revenue};

class KilledWhilePaying;

/// One flow that pays or charges: what comes before it, and the taps through which a player makes it pay.
struct PayingFlow {
    const char* Name;  ///< of its test
    std::function<void(KilledWhilePaying&)> Arrange;
    std::function<void(KilledWhilePaying&)> Act;
    /// Whether the wallet keeps the change in memory by its save step, as it does for bets, so that a kill right
    /// after the flow may still undo it whole.
    bool KeptLater = false;
    /// Set up before the game starts.
    std::function<void()> BeforeStart = [] {};
    /// For a flow that keeps a record outside the store: what a restarted game makes of it, which must be whole too.
    std::function<std::string()> AfterARestart;
};

/// Where a flow's record outside the store is listed among the stored values.
constexpr char kAfterARestart[] = "(what a restart finds)";

void PrintTo(const PayingFlow& flow, std::ostream* out) {
    *out << flow.Name;
}

/// Each flow is played in a child of the test from an empty data folder, once up to the flow, once through it and a
/// pause of the app, and then killed after its first commit, its second, and so on until it ends unkilled. Each time
/// the values that the flow changes must be stored as they were before it or as it left them, never in between, and
/// once it has shown the player what it paid, as it left them.
class KilledWhilePaying : public test::CityPlay, public testing::WithParamInterface<PayingFlow> {
public:
    static std::vector<PayingFlow> Flows();

protected:
    struct Played {
        StoredValues Stored;
        bool Killed = false;
    };

    /// Plays the flow in a child, which ends as a kill would, and reads what it stored.
    Played Play(const PayingFlow& flow, Until until, int killedAfterCommit = 0) {
        const pid_t child = fork();
        if (child == 0) {
            const int partsBefore = Parts();
            for (const auto& entry : fs::directory_iterator(data_.Path())) fs::remove_all(entry.path());
            Start({.Arrange = [&] {
                flow.BeforeStart();
                engine::ServiceSettings::Current().Ads.RewardedSeconds = 1;
                // A follow-us button with nowhere to go is hidden.
                engine::ServiceSettings::Current().Links["SocialPage1"] = "https://uptown.example/community";
            }});
            if (const auto traffic = engine::FindInScenes<TrafficManager>()) traffic->Host().SetActive(false);
            Wait(kFirstVideoLoads);
            flow.Arrange(*this);
            // What the game keeps in memory for later is stored, as a pause would, without leaving play.
            PlayerInfoManager::Instance()->SaveAllInfoValues();
            ShopManager::SaveBI();
            GameEventManager::Instance()->SaveAchievements();
            The<JobManager>().SaveProgress();
            engine::Preferences::Save();
            if (FailedSince(partsBefore)) std::_Exit(kUnplayable);
            if (until == Until::ItsStart) std::_Exit(0);
            int commits = 0;
            if (until == Until::TheKill) {
                engine::Preferences::WatchCommits([&] {
                    if (++commits == killedAfterCommit) std::raise(SIGKILL);
                });
            }
            flow.Act(*this);
            if (until == Until::ThePauseAfterIt) engine::Lifecycle::SendAppPause(true);
            // Nothing more is saved, as after a kill.
            std::_Exit(FailedSince(partsBefore) ? kUnplayable : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        EXPECT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
            << "the flow could not be played: " << (WIFSIGNALED(status) ? "signal " : "exit ")
            << (WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
        Played played{engine::StoreFile(StorePath()).ReadAll(), killed};
        if (flow.AfterARestart) {
            played.Stored[kAfterARestart] = engine::RunInChildProcess([&] {
                Start();
                return flow.AfterARestart();
            });
        }
        return played;
    }

    std::string StorePath() const { return data_ / "preferences.db"; }

    /// What the test has reported so far, of which a child's own failures are the part after its start.
    static int Parts() { return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count(); }
    static bool FailedSince(int part) {
        const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        for (int index = part; index < result.total_part_count(); ++index) {
            if (result.GetTestPartResult(index).failed()) return true;
        }
        return false;
    }

    static Projection Project(const StoredValues& values, const std::vector<std::string>& keys) {
        Projection projection;
        for (const std::string& key : keys) {
            const auto found = values.find(key);
            projection[key] = found == values.end() ? std::nullopt : std::optional(found->second);
        }
        return projection;
    }

    /// Progress toward an achievement not yet won is kept in memory until the app pauses, as the game means to.
    static bool IsKeptForThePause(const StoredValue& value) {
        const auto* text = std::get_if<std::string>(&value);
        return text && text->find("SaveLoadAchievmentStruct") != std::string::npos &&
               text->find(R"("isDone":false)") != std::string::npos;
    }

    static std::vector<std::string> ChangedKeys(const StoredValues& before, const StoredValues& after) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : after) {
            const auto old = before.find(key);
            if ((old == before.end() || old->second != value) && !IsKeptForThePause(value)) keys.push_back(key);
        }
        for (const auto& [key, value] : before) {
            if (!after.contains(key)) keys.push_back(key);
        }
        std::erase_if(keys, [](const std::string& key) { return engine::Contains(kNotPayments, key); });
        return keys;
    }

    static std::string Describe(const Projection& projection) {
        std::string text;
        for (const auto& [key, value] : projection) {
            text += fmt::format("\n  {} = {}", key,
                                value ? std::visit([](const auto& v) { return fmt::format("{}", v); }, *value)
                                      : std::string("(absent)"));
        }
        return text;
    }

    void Sweep(const PayingFlow& flow) {
        const StoredValues before = Play(flow, Until::ItsStart).Stored;
        const StoredValues after = Play(flow, Until::ThePauseAfterIt).Stored;
        const std::vector<std::string> keys = ChangedKeys(before, after);
        ASSERT_FALSE(keys.empty()) << "the flow changed nothing";
        const Projection whole[] = {Project(before, keys), Project(after, keys)};
        for (int commit = 1; commit <= kMostCommits; ++commit) {
            const Played played = Play(flow, Until::TheKill, commit);
            const Projection stored = Project(played.Stored, keys);
            const bool isWhole = stored == whole[0] || stored == whole[1];
            if (played.Killed) {
                EXPECT_TRUE(isWhole) << "killed after commit " << commit << ", the store holds" << Describe(stored)
                                     << "\nbefore the flow:" << Describe(whole[0])
                                     << "\nafter it:" << Describe(whole[1]);
                continue;
            }
            EXPECT_TRUE(flow.KeptLater ? isWhole : stored == whole[1])
                << "killed once it had shown what it paid, the store holds" << Describe(stored)
                << "\nafter it:" << Describe(whole[1]);
            return;
        }
        ADD_FAILURE() << "the flow commits more than " << kMostCommits << " times";
    }

    template <class T>
    static Ref<T> FirstItemOf() {
        for (const auto& [id, item] : ItemsManager::Instance()->Items) {
            if (const Ref<T> found = item.template As<T>()) return found;
        }
        throw engine::Error("the shop sells no such item");
    }

    static GameItem& Item(std::string_view path) {
        return *ItemsManager::Instance()->Host().FindChild(path)->Find<GameItem>();
    }

    void OpenProgressPage(std::string_view button) {
        Tap("MenuButtons/Pause");
        Tap("PausePage/Progress");
        Tap(std::string("ProgressPage/Card/") + std::string(button));
    }

    static bool IsActive(std::string_view name) {
        const GameEventManager& quests = *GameEventManager::instance;
        return std::ranges::any_of(quests.ActiveQwests, [&](const Ref<Qwest>& quest) { return quest->Name == name; });
    }

    /// Walks into a mini-game's zone, opens the game from the HUD, and chooses its smallest bet.
    void OpenMiniGame(std::string_view game) {
        PlayerInfoManager::SetMoney(1000);
        const engine::Vec3 zone = engine::FindObject(fmt::format("GambleZones/{}", game))->Position();
        Hero().Host().SetPose(zone + engine::Vec3::Back() * 2.5f, {});
        KeyDown(engine::Key::W);
        const bool shown = WaitUntil([&] { return IsShown(fmt::format("GambleButtons/{}", game)); }, 3);
        KeyUp(engine::Key::W);
        ASSERT_TRUE(shown);
        Tap(fmt::format("GambleButtons/{}", game));
        Tap(fmt::format("{}Page/BetStep", game));
    }

    /// The job of the set on offer that counts uses of a skill; four of the six are such, so a set of three has one.
    static const Job& SkillJob() {
        const std::vector<Job*>& jobs = The<JobManager>().CurrentJobs();
        const auto found = std::ranges::find_if(jobs, [](const Job* job) { return job->codeJob.starts_with("Use_"); });
        if (found == jobs.end()) throw engine::Error("no skill job is on offer");
        return **found;
    }

    /// Uses the job's skill once, from its key.
    void UseSkillFor(const Job& job) {
        const std::map<std::string, engine::Key> keys{{"Use_Slam", engine::Key::T},
                                                      {"Use_GroundSlam", engine::Key::G},
                                                      {"Use_Kamejoko", engine::Key::K},
                                                      {"Use_Genki", engine::Key::J}};
        const int before = job.currentPart;
        // A skill takes the next press only once it is over and the camera is back.
        for (int press = 0; press < kPressesForAUse && job.currentPart == before; ++press) {
            Press(keys.at(job.codeJob));
            static_cast<void>(WaitUntil([&] { return job.currentPart > before; }, 4));
        }
        ASSERT_GT(job.currentPart, before) << job.codeJob;
    }

    /// Taps the full map where it shows that place.
    void TapOnFullMap(engine::Vec3 place) {
        const auto& pad = The<TouchPadForUserMark>();
        const MiniMap& map = *pad.miniMap;
        const engine::Vec3 offset = place - map.Target->Position();
        const float span = 2 * map.MiniMapCamera->OrthographicSize;
        const engine::Rect rect = pad.MainRect->ScreenRect();
        Touch(0, rect.Center() + engine::Vec2{offset.x / span * rect.width, offset.z / span * rect.height});
        Wait(0.05f);
        Lift(0);
        Wait(0.1f);
    }

    /// Puts the hero a few steps south of a place, facing it, and walks it there.
    [[nodiscard]] bool WalkInto(engine::Vec3 place, const std::function<bool()>& arrived) {
        Hero().Host().SetPose(place - engine::Vec3{0, 0, 4}, engine::Quat::Euler(0, 0, 0));
        Wait(0.3f);
        KeyDown(engine::Key::W);
        const bool done = WaitUntil(arrived, 6);
        KeyUp(engine::Key::W);
        return done;
    }
};

std::vector<PayingFlow> KilledWhilePaying::Flows() {
    const auto rich = [](KilledWhilePaying&) {
        PlayerInfoManager::SetMoney(100'000);
        PlayerInfoManager::SetGems(100);
    };
    return {
        {"HealthKit", rich, [](KilledWhilePaying&) { ShopManager::Instance()->Buy(Item("Health/Health kit"), 0); }},
        {"Ammunition", rich, [](KilledWhilePaying&) { ShopManager::Instance()->Buy(FirstItemOf<GameItemAmmo>(), 0); }},
        {"BodyArmour", rich,
         [](KilledWhilePaying&) { ShopManager::Instance()->Buy(FirstItemOf<GameItemBodyArmor>(), 0); }},
        {"DailyReward",
         [](KilledWhilePaying& play) {
             engine::Preferences::SetInt("claimed", 0);
             play.Tap("MenuButtons/Pause");
             play.Tap("PausePage/Daily");
             ASSERT_TRUE(play.WaitUntil([] { return IsShown("DailyPage/Card/Claim"); }, 3));
         },
         [](KilledWhilePaying& play) { play.Tap("DailyPage/Card/Claim"); }},
        {"GemExchange",
         [](KilledWhilePaying& play) {
             PlayerInfoManager::SetGems(10);
             play.OpenProgressPage("Exchange");
             for (int step = 0; step < 3; ++step) play.Tap("ExchangePage/Card/Plus");
         },
         [](KilledWhilePaying& play) { play.Tap("ExchangePage/Card/Exchange"); }},
        {"Level",
         [rich](KilledWhilePaying& play) {
             rich(play);
             play.OpenProgressPage("Level");
         },
         [](KilledWhilePaying& play) { play.Tap("LevelPage/Card/Buy/Upgrade"); }},
        {"VipLevel",
         [rich](KilledWhilePaying& play) {
             rich(play);
             play.OpenProgressPage("Vip");
         },
         [](KilledWhilePaying& play) { play.Tap("VipPage/Card/Buy/Upgrade"); }},
        {"StatUpgrade",
         [](KilledWhilePaying& play) {
             PlayerInfoManager::SetUpgradePoints(1);
             play.Tap("MenuButtons/Pause");
             play.Tap("PausePage/Upgrades");
         },
         [](KilledWhilePaying&) { The<UpgradeManager>().RaiseStat(StatsList::Stamina); }},
        {"QuestReward",
         [](KilledWhilePaying& play) {
             ASSERT_TRUE(play.WalkInto(sample::quests::kErrandStart, [] { return IsActive(sample::quests::kErrand); }));
             for (int tap = 0; tap < 12 && play.WaitUntil([] { return IsShown("DialogPanel/Card/Continue"); }, 2);
                  ++tap) {
                 play.Tap("DialogPanel/Card/Continue");
                 play.Wait(0.2f);
             }
             ASSERT_TRUE(play.WaitUntil([] { return !IsShown("DialogPanel/Card"); }, 2));
         },
         [](KilledWhilePaying& play) {
             ASSERT_TRUE(play.WalkInto(sample::quests::kErrandGoal, [] { return !IsActive(sample::quests::kErrand); }));
             ASSERT_TRUE(play.WaitUntil([] { return IsShown("QuestComplete/Panel/Card/Buttons/Continue"); }, 4));
         }},
        {"AchievementReward", [](KilledWhilePaying&) {},
         [](KilledWhilePaying&) {
             for (const Ref<Achievement>& achievement : GameEventManager::Instance()->allAchievements) {
                 if (achievement->Rewards.MoneyReward > 0 && !achievement->achiveParams.isDone) {
                     return achievement->AchievComplite();
                 }
             }
             ADD_FAILURE() << "no achievement pays money";
         }},
        {"CollectionPiece", [](KilledWhilePaying&) {},
         [](KilledWhilePaying& play) {
             const int money = PlayerInfoManager::Money();
             Hero().Host().SetPose(sample::places::PickUpSpot(kCollectionSpot).Position + engine::Vec3::Back() * 2.5f,
                                   {});
             KeyDown(engine::Key::W);
             const bool paid = play.WaitUntil([&] { return PlayerInfoManager::Money() > money; }, 3);
             KeyUp(engine::Key::W);
             ASSERT_TRUE(paid);
         }},
        {"LuckyWheel", [](KilledWhilePaying& play) { play.Tap("OpenSpin"); },
         [](KilledWhilePaying& play) {
             play.Tap("SpinPage/Card/VideoSpin");
             ASSERT_NO_FATAL_FAILURE(play.WatchVideo());
             ASSERT_TRUE(play.WaitUntil([] { return IsShown("RewardPanel/Card/Buttons/Accept"); }, 10));
         }},
        {"FreeGemsLadder", [](KilledWhilePaying& play) { play.Tap("OpenFreeGems"); },
         [](KilledWhilePaying& play) { play.Tap("FreeGemsPage/Card/Take25"); }},
        {"DoubledReward",
         [](KilledWhilePaying& play) {
             play.Tap("OpenFreeGems");
             play.Tap("FreeGemsPage/Card/Video");
             ASSERT_NO_FATAL_FAILURE(play.WatchVideo());
             ASSERT_TRUE(IsShown("RewardPanel/Card/Buttons/Double"));
         },
         [](KilledWhilePaying& play) {
             play.Tap("RewardPanel/Card/Buttons/Double");
             ASSERT_NO_FATAL_FAILURE(play.WatchVideo());
         }},
        {"FollowUsBonus", [](KilledWhilePaying& play) { play.OpenProgressPage("FollowUs"); },
         [](KilledWhilePaying& play) { play.Tap("FollowUsPage/Card/Vk"); }},
        {"HelpPageMoney", [](KilledWhilePaying& play) { play.OpenProgressPage("Help"); },
         [](KilledWhilePaying& play) {
             play.Tap("HelpPage/Card/Money/Watch");
             play.Tap("RewardedYesNo/Question/Card/Yes");
             ASSERT_NO_FATAL_FAILURE(play.WatchVideo());
         }},
        {"PropertyIncome",
         [](KilledWhilePaying& play) {
             PlayerInfoManager::SetMoney(6000);
             play.Tap("MenuButtons/Pause");
             play.Tap("PausePage/Map");
             play.TapOnFullMap(engine::FindObject("Map/Properties/Corner shop")->Position());
             play.Tap("Property/Card/PricePanel/Buy");
             ASSERT_TRUE(play.WaitUntil([] { return IsShown("Property/Card/Collect"); }, 40));
         },
         [](KilledWhilePaying& play) {
             const int money = PlayerInfoManager::Money();
             play.Tap("Property/Card/Collect");
             ASSERT_TRUE(play.WaitUntil([&] { return PlayerInfoManager::Money() > money; }, 3));
         }},
        {"MissionRewards",
         [](KilledWhilePaying& play) {
             const sample::MissionPlace& place = sample::kGunnerMission;
             Hero().Host().SetPose(place.Start.Ahead(-6), place.Start.Rotation());
             play.Wait(0.5f);
             KeyDown(engine::Key::W);
             const bool offered = play.WaitUntil([] { return IsShown("MissionStart"); }, 6);
             KeyUp(engine::Key::W);
             ASSERT_TRUE(offered);
             play.Tap("StartMission");
             ASSERT_TRUE(play.WaitUntil([] { return IsShown("BossBar"); }, 8));
         },
         [](KilledWhilePaying&) {
             const MissionManagerVariables& mission = *The<MissionManager>().m_Variables;
             mission.m_CurrentBoss->m_HitEntity->OnHit(DamageType::Bullet, nullptr, 1e6f, {}, {}, 0);
         }},
        {"SideJob",
         [](KilledWhilePaying& play) {
             const Job& job = SkillJob();
             while (job.currentPart + 1 < job.maxPart) ASSERT_NO_FATAL_FAILURE(play.UseSkillFor(job));
         },
         [](KilledWhilePaying& play) {
             const Job& job = SkillJob();
             ASSERT_NO_FATAL_FAILURE(play.UseSkillFor(job));
             ASSERT_EQ(job.currentPart, job.maxPart);
             ASSERT_TRUE(play.WaitUntil([] { return IsShown("RewardPanel/Card/Buttons/Accept"); }, 2));
         },
         false,
         [] {
             for (int skill = 0; skill < kSkillsUsedByJobs; ++skill)
                 ShopManager::SetBIValue(kFirstSkillId + skill, 1, false);
         },
         [] {
             const JobManager& jobs = The<JobManager>();
             std::string found = fmt::format("{} done:", jobs.FinishedJobs());
             for (const Job* job : jobs.CurrentJobs())
                 found += fmt::format(" {} {}/{}", job->codeJob, job->currentPart, job->maxPart);
             return found;
         }},
        {"SlotMachine", [](KilledWhilePaying& play) { play.OpenMiniGame("Slots"); },
         [](KilledWhilePaying& play) {
             play.Tap("SlotsPage/Spin");
             ASSERT_TRUE(play.WaitUntil([] { return IsShown("SlotsPage/Result"); }, 5));
         },
         true},
        {"VideoPoker", [](KilledWhilePaying& play) { play.OpenMiniGame("Poker"); },
         [](KilledWhilePaying& play) {
             play.Tap("PokerPage/Spin");
             ASSERT_TRUE(play.WaitUntil([] { return !IsShown("PokerPage/Table/Card0/Back"); }, 2));
             play.Tap("PokerPage/Spin");
             ASSERT_TRUE(play.WaitUntil([] { return IsShown("PokerPage/Result"); }, 3));
         },
         true},
    };
}

TEST_P(KilledWhilePaying, AfterEachCommitTheStoreHoldsTheFlowWholeOrNotAtAll) {
    Sweep(GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryFlowThatPaysOrCharges, KilledWhilePaying, testing::ValuesIn(KilledWhilePaying::Flows()),
                         [](const testing::TestParamInfo<PayingFlow>& flow) { return flow.param.Name; });

}  // namespace
}  // namespace game
