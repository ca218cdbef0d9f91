#include <csignal>
#include <filesystem>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "engine/scene/lifecycle.h"
#include "engine/services/service_settings.h"
#include "engine/storage/preferences.h"
#include "engine/storage/store_file.h"
#include "engine/ui/button.h"
#include "engine/services/ads.h"
#include "game/core/profile/base_profile.h"
#include "game/core/shell/constants.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/simple_items.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/shop/shop_manager.h"
#include "game/player/player.h"
#include "game/player/stats/player_info_manager.h"
#include "game/quests/achievements/achievement.h"
#include "game/quests/model/game_event_manager.h"
#include "game/quests/model/qwest.h"
#include "game/traffic/traffic_manager.h"
#include "sample/quests/quest_list.h"
#include "tests/support/city_play.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::StoredValue;
using engine::StoredValues;

/// The stored values of some keys; an absent key has none.
using Projection = std::map<std::string, std::optional<StoredValue>>;

/// How a child that played a flow ended.
enum class Ending { Finished, Killed };

/// A child ends with this when the flow could not be played as its row says.
constexpr int kUnplayable = 3;
/// No flow commits more often than this; a sweep past it has lost count.
constexpr int kMostCommits = 40;
/// Stored values that no payment touches: the play-time record, and the ads' revenue that analytics report.
constexpr std::string_view kNotPayments[] = {"DATABASE", "TaichiTroasCache", Constants::Total_Revenue};

/// One flow that pays or charges: what comes before it, and the taps through which a player makes it pay.
struct PayingFlow {
    const char* Name;
    std::function<void()> Arrange;
    std::function<void()> Act;
    /// Whether the wallet keeps the change in memory by its save step, as it does for bets, so that a kill right
    /// after the flow may still undo it whole.
    bool KeptLater = false;
};

/// Each flow is played in a child of the test from an empty data folder, once up to the flow, once through it and a
/// pause of the app, and then killed after its first commit, its second, and so on until it ends unkilled. Each time
/// the values that the flow changes must be stored as they were before it or as it left them, never in between, and
/// once it has shown the player what it paid, as it left them.
class KilledWhilePaying : public test::CityPlay {
protected:
    StoredValues Play(const PayingFlow& flow, bool throughThePause, int killAt, Ending& ending) {
        const pid_t child = fork();
        if (child == 0) {
            const int partsBefore = Parts();
            for (const auto& entry : fs::directory_iterator(data_.Path())) fs::remove_all(entry.path());
            Start({.Arrange = [] { engine::ServiceSettings::Current().Ads.RewardedSeconds = 1; }});
            if (const auto traffic = engine::FindInScenes<TrafficManager>()) traffic->Host().SetActive(false);
            flow.Arrange();
            // What the game keeps in memory for later is stored, as a pause would, without leaving play.
            PlayerInfoManager::Instance()->SaveAllInfoValues();
            ShopManager::SaveBI();
            GameEventManager::Instance()->SaveAchievements();
            engine::Preferences::Save();
            if (FailedSince(partsBefore)) std::_Exit(kUnplayable);
            if (killAt == 0 && !throughThePause) std::_Exit(0);
            int commits = 0;
            engine::Preferences::WatchCommits([&] {
                if (++commits == killAt) std::raise(SIGKILL);
            });
            flow.Act();
            if (throughThePause) engine::Lifecycle::SendAppPause(true);
            // As a kill would: nothing more is saved.
            std::_Exit(FailedSince(partsBefore) ? kUnplayable : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ending = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? Ending::Killed : Ending::Finished;
        EXPECT_TRUE(ending == Ending::Killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
            << flow.Name << " could not be played: " << (WIFSIGNALED(status) ? "signal " : "exit ")
            << (WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
        return engine::StoreFile(StorePath()).ReadAll();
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
        SCOPED_TRACE(flow.Name);
        Ending ending{};
        const StoredValues before = Play(flow, false, 0, ending);
        const StoredValues after = Play(flow, true, 0, ending);
        const std::vector<std::string> keys = ChangedKeys(before, after);
        ASSERT_FALSE(keys.empty()) << "the flow changed nothing";
        const Projection whole[] = {Project(before, keys), Project(after, keys)};
        for (int commit = 1; commit <= kMostCommits; ++commit) {
            const Projection stored = Project(Play(flow, false, commit, ending), keys);
            const bool isWhole = stored == whole[0] || stored == whole[1];
            if (ending == Ending::Killed) {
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

TEST_F(KilledWhilePaying, EveryFlowThatPaysOrChargesLeavesOnlyWholeStatesAfterEachCommit) {
    const auto rich = [] {
        PlayerInfoManager::SetMoney(100'000);
        PlayerInfoManager::SetGems(100);
    };
    const PayingFlow flows[] = {
        {"a health kit bought", rich, [] { ShopManager::Instance()->Buy(Item("Health/Health kit"), 0); }},
        {"ammunition bought", rich,
         [] { ShopManager::Instance()->Buy(FirstItemOf<GameItemAmmo>(), 0); }},
        {"body armour bought", rich, [] { ShopManager::Instance()->Buy(FirstItemOf<GameItemBodyArmor>(), 0); }},
        {"the daily reward",
         [this] {
             engine::Preferences::SetInt("claimed", 0);
             Tap("MenuButtons/Pause");
             Tap("PausePage/Daily");
             ASSERT_TRUE(WaitUntil([] { return IsShown("DailyPage/Card/Claim"); }, 3));
         },
         [this] { Tap("DailyPage/Card/Claim"); }},
        {"a gem exchange",
         [this] {
             PlayerInfoManager::SetGems(10);
             OpenProgressPage("Exchange");
             for (int step = 0; step < 3; ++step) Tap("ExchangePage/Card/Plus");
         },
         [this] { Tap("ExchangePage/Card/Exchange"); }},
        {"a level bought",
         [this, rich] {
             rich();
             OpenProgressPage("Level");
         },
         [this] { Tap("LevelPage/Card/Buy/Upgrade"); }},
        {"a VIP level bought",
         [this, rich] {
             rich();
             OpenProgressPage("Vip");
         },
         [this] { Tap("VipPage/Card/Buy/Upgrade"); }},
        {"an errand's reward",
         [this] {
             ASSERT_TRUE(WalkInto(sample::quests::kErrandStart, [] { return IsActive(sample::quests::kErrand); }));
             for (int tap = 0; tap < 12 && WaitUntil([] { return IsShown("DialogPanel/Card/Continue"); }, 2); ++tap) {
                 Tap("DialogPanel/Card/Continue");
                 Wait(0.2f);
             }
             ASSERT_TRUE(WaitUntil([] { return !IsShown("DialogPanel/Card"); }, 2));
         },
         [this] {
             ASSERT_TRUE(WalkInto(sample::quests::kErrandGoal, [] { return !IsActive(sample::quests::kErrand); }));
             ASSERT_TRUE(WaitUntil([] { return IsShown("QuestComplete/Panel/Card/Buttons/Continue"); }, 4));
         }},
        {"an achievement's reward", [] {},
         [] {
             for (const Ref<Achievement>& achievement : GameEventManager::Instance()->allAchievements) {
                 if (achievement->Rewards.MoneyReward > 0 && !achievement->achiveParams.isDone) {
                     return achievement->AchievComplite();
                 }
             }
             ADD_FAILURE() << "no achievement pays money";
         }},
        {"the lucky wheel",
         [this] {
             Wait(1.5f);  // for the first video to load
             Tap("OpenSpin");
         },
         [this] {
             Tap("SpinPage/Card/VideoSpin");
             ASSERT_NO_FATAL_FAILURE(WatchVideo());
             ASSERT_TRUE(WaitUntil([] { return IsShown("RewardPanel/Card/Buttons/Accept"); }, 10));
         }},
        {"the free gems ladder", [this] { Tap("OpenFreeGems"); }, [this] { Tap("FreeGemsPage/Card/Take25"); }},
        {"a slot machine's spin",
         [this] {
             PlayerInfoManager::SetMoney(1000);
             Hero().Host().SetPose(engine::FindObject("GambleZones/Slots")->Position() + engine::Vec3::Back() * 2.5f,
                                   {});
             KeyDown(engine::Key::W);
             const bool shown = WaitUntil([] { return IsShown("GambleButtons/Slots"); }, 3);
             KeyUp(engine::Key::W);
             ASSERT_TRUE(shown);
             Tap("GambleButtons/Slots");
             Tap("SlotsPage/BetMax");
         },
         [this] {
             Tap("SlotsPage/Spin");
             ASSERT_TRUE(WaitUntil([] { return IsShown("SlotsPage/Result"); }, 5));
         },
         true},
    };
    for (const PayingFlow& flow : flows) if (!getenv("ONLY") || std::string(flow.Name).find(getenv("ONLY")) != std::string::npos) Sweep(flow);
}

}  // namespace
}  // namespace game
