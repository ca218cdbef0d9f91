/*
 * Exercises the preference store against real files: values across restarts, batches, failed
 * writes, damaged files, read-only folders and a store already in use. The fixture opens the store
 * in a temporary folder of its own, and resetting the run states closes it, which also writes what
 * is still unsaved. FullDisk makes writes fail without filling a disk. Log checks take the
 * messages they expect, by level.
 */
#include "engine/storage/preferences.h"

#include <csignal>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/storage/store_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class PreferencesTest : public testing::Test {
protected:
    PreferencesTest() { Preferences::Open(folder); }
    ~PreferencesTest() override {
        // The store is closed before its folder is deleted.
        ResetRunStates();
        fs::remove_all(folder);
    }

    void Restart() {
        ResetRunStates();
        Preferences::Open(folder);
    }

    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / fmt::format("uptown-preferences-{}", getpid());
    const fs::path file = folder / "preferences.db";
    LogCapture log;
};

/// No file can grow while this lives.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit drops to zero. The hard limit stays, so the destructor may raise the
        // soft one again.
        const rlimit none{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    // Member initialisers run before the constructor body, so the signal is ignored before the
    // limit drops. By default SIGXFSZ would end the process; ignored, it lets the write fail with
    // an error instead.
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(PreferencesTest, ValuesAndRemovalsSurviveARestart) {
    // The explicit length carries the text past its zero byte: 6 + 1 + 6 + 5 = 18 bytes in UTF-8.
    // The quote and dashes would upset a query built by pasting text.
    const std::string awkward("при\0вет'; --", 18);
    Preferences::SetString("text", awkward);
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("whole float", 3);
    Preferences::SetInt("removed", 1);
    Preferences::Save();
    // Removed after the save, so the restart itself has to write the removal.
    Preferences::Remove("removed");
    Restart();

    EXPECT_EQ(Preferences::GetString("text"), awkward);
    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("whole float"), 3);
    EXPECT_FALSE(Preferences::Has("removed"));
    EXPECT_EQ(Preferences::GetInt("text", 5), 5) << "another kind of value reads as the fallback";

    Preferences::RemoveAll();
    Restart();
    EXPECT_FALSE(Preferences::Has("text"));
}

TEST_F(PreferencesTest, AnUnchangedValueIsNotWrittenAgain) {
    Preferences::SetInt("key", 1);
    Preferences::Save();

    // With no file able to grow, a needless write would show up as a logged error.
    const FullDisk fullDisk;
    Preferences::SetInt("key", 1);
    Preferences::Save();
    EXPECT_THAT(log.Take(LogLevel::Error), testing::IsEmpty());
}

TEST_F(PreferencesTest, ABatchLandsInOneCommitAndAnUnchangedSaveInNone) {
    int commits = 0;
    Preferences::WatchCommits([&] { ++commits; });
    {
        const Preferences::Batch outer;
        Preferences::SetInt("money", 100);
        // A save inside a batch does not commit, and neither does the end of the inner batch. Both
        // values land together when the outer one ends.
        Preferences::Save();
        {
            const Preferences::Batch inner;
            Preferences::SetInt("claimed", 1);
        }
        EXPECT_EQ(commits, 0) << "held back until the outermost batch ends";
    }
    EXPECT_EQ(commits, 1);
    Preferences::Save();
    EXPECT_EQ(commits, 1);

    Restart();
    EXPECT_EQ(Preferences::GetInt("money"), 100);
    EXPECT_EQ(Preferences::GetInt("claimed"), 1);
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedOnceKeptAndTriedAgain) {
    {
        const FullDisk fullDisk;
        for (int money : {1, 2}) {
            Preferences::SetInt("money", money);
            Preferences::Save();
        }
    }
    // Two saves failed but one message is logged. The newest value stays in memory, and closing
    // the store at the restart writes it, now that the limit is gone.
    EXPECT_THAT(log.Take(LogLevel::Error), ElementsAre(HasSubstr("Cannot save")));
    EXPECT_EQ(Preferences::GetInt("money"), 2);

    Restart();
    EXPECT_EQ(Preferences::GetInt("money"), 2);
}

TEST_F(PreferencesTest, ADamagedStoreIsMovedAsideAndNeverOverwritten) {
    Preferences::SetString("long", std::string(20'000, 'x'));
    Preferences::Close();
    // Cuts the file off in the middle of its content. The store was closed first, so nothing
    // writes to it meanwhile.
    fs::resize_file(file, 6000);
    Preferences::Open(folder);
    EXPECT_FALSE(Preferences::Has("long"));

    Preferences::Close();
    std::ofstream(file) << "not a store at all";
    Preferences::Open(folder);

    EXPECT_THAT(log.Take(LogLevel::Warning), ElementsAre(HasSubstr(".damaged,"), HasSubstr(".damaged-2,")));
    // The size shows that the second damaged file got a name of its own and did not replace the
    // first.
    EXPECT_EQ(fs::file_size(folder / "preferences.db.damaged"), 6000u);
    Preferences::SetInt("fresh", 1);
    Restart();
    EXPECT_EQ(Preferences::GetInt("fresh"), 1);
}

TEST_F(PreferencesTest, AReadOnlyFolderIsStillRead) {
    Preferences::SetInt("level", 4);
    Preferences::Close();
    const auto writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    for (const auto& path : {file, folder}) fs::permissions(path, writable, fs::perm_options::remove);
    const uid_t user = geteuid();
    constexpr uid_t kNobody = 65534;
    // File permissions do not bind root, so the test gives up that identity for a while. For other
    // users this call changes nothing.
    ASSERT_EQ(seteuid(user == 0 ? kNobody : user), 0) << "root may write anywhere";

    Preferences::Open(folder);
    EXPECT_EQ(Preferences::GetInt("level"), 4);
    Preferences::SetInt("level", 5);
    Preferences::Close();

    // The identity comes back first, then write access to the folder, which the fixture needs in
    // order to delete it.
    ASSERT_EQ(seteuid(user), 0);
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_THAT(log.Take(LogLevel::Error), ElementsAre(HasSubstr("Cannot save")));
}

TEST_F(PreferencesTest, ASecondCopyOfTheGameOrNoFolderIsRefused) {
    Preferences::Close();
    // Holds the store file as another running copy would. The fixture's own store had to be closed
    // before it could be taken.
    const StoreFile firstCopy(file);
    EXPECT_THROW(Preferences::Open(folder), InputError);
    EXPECT_THROW(Preferences::Open(""), InputError);
}

}  // namespace
}  // namespace engine
