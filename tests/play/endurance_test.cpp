/*
 * Plays the game with random input and starts it on damaged data, checking that it carries on with
 * a consistent profile. The fixture extends the random player with a way to own every item and to
 * find the store on disk. The store tests share one path: play and quit, change the store through
 * StoreFile or as raw bytes, start again and look at what the game made of it. The game is always
 * quit before its store is changed, so that a running game and the test do not both write it.
 */
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <set>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/app/actor.h"
#include "engine/app/inspection.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/content/resources.h"
#include "engine/storage/store_file.h"
#include "game/actors/loadout/player_store_profile.h"
#include "game/core/profile/base_profile.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/player/stats/player_info_manager.h"
#include "tests/play/random_play.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace engine;

// Only an unset variable gives the fallback. One that is set has to hold an integer, because
// value() is asked of the parsed result without a check.
int Setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? static_cast<int>(ParseInteger(text).value()) : fallback;
}

class Endurance : public test::RandomPlay {
protected:
    // Static, so that the kill test can hand it to PlayAtRandom as a plain callback.
    static void GiveEveryItem() {
        for (const auto& [id, item] : ItemsManager::Instance()->Items) ShopManager::Instance()->Give(*item, false);
    }

    // Finds the store by its content, since an SQLite database begins with that header text, so
    // the tests need not know its file name. A folder without one throws, which fails the test at
    // once.
    std::string StorePath() const {
        for (const auto& entry : fs::directory_iterator(data_.Path())) {
            if (ReadFile(entry.path()).value_or("").starts_with("SQLite format")) return entry.path();
        }
        throw Error("nothing was saved");
    }

    /// The values of a profile with some play behind it.
    StoredValues PlayedProfile() {
        // The order matters: the store is read only after Quit. The 1234 and the ownership of
        // every item are what later tests look for to tell kept values from defaults.
        Start();
        GiveEveryItem();
        PlayerInfoManager::SetMoney(1234);
        Wait(1);
        Quit();
        return StoreFile(StorePath()).ReadAll();
    }
};

class LongPlay : public Endurance, public testing::WithParamInterface<int> {};

// UPTOWN_MINUTES and UPTOWN_SEED make a soak test of it, which also prints the memory in use.
TEST_P(LongPlay, RandomPlayBreaksNothing) {
    const int minutes = Setting("UPTOWN_MINUTES", 1);
    // The parameter is added to the variable, so UPTOWN_SEED=10 plays seeds 11, 12 and 13, and an
    // unset one plays 1, 2 and 3.
    const auto seed = static_cast<uint64_t>(Setting("UPTOWN_SEED", 0) + GetParam());
    Start({.Ads = true, .Seed = seed});
    GiveEveryItem();
    for (int minute = 0; minute < minutes && !HasFailure(); ++minute) {
        // Each minute has a seed of its own, so minute 5 of seed 2 plays 2005. Runs of up to 1000
        // minutes therefore share no seed between neighbouring parameters.
        PlayAtRandom(seed * 1000 + minute, 60);
        // Prints after minutes 10, 20 and so on, so the default of one minute prints nothing. The
        // shift by 20 turns bytes into megabytes.
        if (minute % 10 == 9) fmt::print("minute {}: {} MB in use\n", minute + 1, mallinfo2().uordblks >> 20);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, LongPlay, testing::Values(1, 2, 3));

TEST_F(Endurance, TheSameSeedAndInputGiveTheSameGameWithOrWithoutScreenshots) {
    const test::TempFolder pictures;
    std::vector<std::string> states;
    for (const bool withScreenshots : {false, true}) {
        // Both passes have to begin from an empty data folder, or the second would start with the
        // items of the first. Quit comes before the removal, so no game is running on the files.
        Quit();
        fs::remove_all(data_.Path());
        Start({.Seed = 5});
        GiveEveryItem();
        int moves = 0;
        PlayAtRandom(5, 30, [&] {
            // The picture is taken inside the run, every 40th call, because the test is about
            // whether taking it disturbs the game. Each one overwrites the last.
            if (withScreenshots && ++moves % 40 == 0) Actor::Screenshot(pictures / "shot.png");
        });
        states.push_back(HashOfPoses());
    }
    EXPECT_EQ(states[0], states[1]);
}

TEST_F(Endurance, KilledInPlayItStartsAgainWithAConsistentProfile) {
    RandomStream random(1);
    for (int round = 0; round < 4; ++round) {
        // The game must not be running at the fork, because the child gets only the calling thread
        // and would lack any others the game had.
        Quit();
        const pid_t player = fork();
        if (player == 0) {
            Start();
            // The kill comes at a moment of the machine's choosing, while items are being stored.
            std::signal(SIGALRM, [](int) { std::raise(SIGKILL); });
            // The delay is in microseconds, from 1 ms to just under 0.3 s, far shorter than the
            // 600 seconds of play asked for.
            ualarm(random.Range(1000, 300'000), 0);
            PlayAtRandom(round, 600, GiveEveryItem);
            // Reached only if the kill never came. The child leaves without running the parent's
            // test code or exit handlers, and its normal exit fails the signal check below.
            std::_Exit(1);
        }
        int status = 0;
        waitpid(player, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        Start();
        // Keys and values are two parallel arrays, so a kill between storing one and the other
        // would show as different lengths.
        EXPECT_EQ(BaseProfile::ResolveArray<int>("BoughtItemsKeys").size(),
                  BaseProfile::ResolveArray<int>("BoughtItemsValues").size());
        for (const auto& [slot, id] : PlayerStoreProfile::CurrentLoadout().Weapons) {
            EXPECT_TRUE(ShopManager::BoughtAlredy(id)) << slot;
        }
    }
}

// Every value of a played profile is overwritten, so nothing that it bought may be owned any more.
TEST_F(Endurance, GarbageInTheStoreGivesDefaults) {
    const StoredValues sound = PlayedProfile();
    for (const StoredValue& garbage :
         std::initializer_list<StoredValue>{"\xff{[", "null", R"({"$type":"game.Player"})", ToJson(-5),
                                            ToJson(INT32_MAX), ToJson(3e38f), INT32_MIN, 1e30f}) {
        SCOPED_TRACE(testing::PrintToString(garbage));
        StoredChanges changes;
        // Keeps the keys of the played profile and replaces each value, so every value the game
        // looks up under them is garbage.
        for (const auto& [key, value] : sound) changes[key] = garbage;
        StoreFile(StorePath()).Commit(changes);
        Start();
        EXPECT_THAT(PlayerInfoManager::Money(),
                    testing::AllOf(testing::Ge(0), testing::Le(PlayerInfoManager::MoneyMaxValue)));
        // The last item was owned in the played profile, so finding it owned here would mean that
        // something of the old store got through.
        EXPECT_FALSE(ShopManager::BoughtAlredy(ItemsManager::Instance()->Items.rbegin()->first));
        EXPECT_THAT(BaseProfile::ResolveArray<int>("BoughtItemsKeys"), testing::IsEmpty());
        PlayAtRandom(1, 2);
        Quit();
        // Stops at the first kind of garbage that fails, which the trace above names, and does so
        // after Quit.
        ASSERT_FALSE(HasFailure());
    }
}

TEST_F(Endurance, GarbageInOneValueLeavesTheOthersAlone) {
    PlayedProfile();
    for (const char* key : {"v1_3_Loadout", "v1_3_BoughtItemsKeys0", "v1_3_GemsPlayerInfo"}) {
        // The profile is not rebuilt between the keys, so the money and the last item also have to
        // outlast the garbage of earlier rounds.
        StoreFile(StorePath()).Commit({{key, "garbage"}});
        Start();
        EXPECT_EQ(PlayerInfoManager::Money(), 1234) << key;
        EXPECT_TRUE(ShopManager::BoughtAlredy(ItemsManager::Instance()->Items.rbegin()->first)) << key;
        Quit();
    }
}

TEST_F(Endurance, AValueOfAnotherKindReadsAsAbsentWithOneWarning) {
    PlayedProfile();
    StoreFile(StorePath()).Commit({{"v1_3_BonusReceiving", "a text"}, {"claimed", 1}});
    Start();
    Wait(1);
    // Exactly one warning is wanted after a second of play, so a value that is read repeatedly
    // must not be reported each time.
    EXPECT_THAT(log_.Take(LogLevel::Warning), testing::Contains(testing::HasSubstr("v1_3_BonusReceiving")).Times(1));
    Quit();
}

// A changed byte in a key leaves every page whole, but puts the key out of order, where a look-up misses it.
TEST_F(Endurance, AStoreDamagedInsideItsPagesIsMovedAsideAndWhatStillReadsIsKept) {
    const StoredValues sound = PlayedProfile();
    const std::string store = StorePath();
    std::string bytes = ReadFile(store).value();
    const size_t key = bytes.find("v1_3_AutoAim");
    ASSERT_NE(key, bytes.npos);
    // Offset 5 is the first letter after "v1_3_", so the key becomes "v1_3_zutoAim". The length
    // stays the same and nothing else in the file moves.
    At(bytes, key + 5) = 'z';
    WriteFile(store, bytes);

    Start();
    EXPECT_EQ(PlayerInfoManager::Money(), 1234);
    EXPECT_TRUE(ShopManager::BoughtAlredy(ItemsManager::Instance()->Items.rbegin()->first));
    EXPECT_THAT(log_.Take(LogLevel::Warning), testing::Contains(testing::HasSubstr("damaged")).Times(1));
    Quit();
    EXPECT_TRUE(fs::exists(store + ".damaged"));
    const StoredValues kept = StoreFile(store).ReadAll();
    for (const auto& [name, value] : sound) {
        // The renamed key cannot come back under its old name; every other name has to. Only the
        // names are compared, not the values.
        if (name != "v1_3_AutoAim") {
            EXPECT_TRUE(kept.contains(name)) << name;
        }
    }

    // The second start reads the rebuilt store, which must no longer count as damaged.
    Start();
    EXPECT_THAT(log_.Take(LogLevel::Warning), testing::Not(testing::Contains(testing::HasSubstr("damaged"))));
    Quit();
}

TEST_F(Endurance, ContentFilesWithChangedBytesLoadOrAreRefused) {
    const test::TempFolder content;
    fs::copy(test::BuildFolder() + "/content", content.Path(), fs::copy_options::recursive);
    std::map<std::string, std::set<std::string>> pathsByExtension;
    for (const auto& entry : fs::recursive_directory_iterator(content.Path())) {
        const std::string file = fs::relative(entry.path(), content.Path());
        // Splits at the first dot, so a compound extension such as ".a.b" stays whole and forms
        // its own group.
        const size_t dot = file.find('.');
        if (entry.is_regular_file() && !file.starts_with("Scenes/"))
            pathsByExtension[file.substr(dot)].insert(file.substr(0, dot));
    }

    RandomStream random(Setting("UPTOWN_SEED", 1));
    for (const auto& [extension, paths] : pathsByExtension) {
        for (int round = 0; round < Setting("UPTOWN_ROUNDS", 12); ++round) {
            // The sorted set makes the choice depend on the seed alone and not on the order in
            // which the folder was listed.
            const std::string path = *std::next(paths.begin(), random.Range(0, Count(paths)));
            const std::string sound = ReadFile(content / (path + extension)).value();
            // Half of the rounds keep to the head of the file, where binary formats have their sizes.
            const int reach = round % 2 ? Count(sound) : std::min(Count(sound), 1000);
            std::string damaged = sound;
            for (int changes = random.Range(1, 4); changes > 0; --changes) {
                // One to three bytes change. A digit is replaced by a digit, so numbers in text
                // files mostly still parse and reach the code behind the parser; other bytes can
                // become anything.
                char& byte = At(damaged, random.Range(0, reach));
                byte =
                    static_cast<char>(byte >= '0' && byte <= '9' ? random.Range('0', '9' + 1) : random.Range(0, 256));
            }

            WriteFile(content / (path + extension), damaged);
            // Loading may succeed or throw InputError with the content folder in its message. Any
            // other exception leaves the test and fails it.
            try {
                const Runtime runtime({.ContentFolder = content.Path()});
                Resources::Find<Entity>(path);
            } catch (const InputError& refusal) {
                EXPECT_THAT(refusal.what(), testing::HasSubstr(content.Path()));
            }
            // Puts the sound bytes back, so each round has one damaged file and a refusal can be
            // traced to it.
            WriteFile(content / (path + extension), sound);
        }
    }
}

}  // namespace
}  // namespace game
