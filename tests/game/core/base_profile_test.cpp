/*
 * Checks how profile values are written to and read from Preferences: the exact stored text,
 * number conversion, defaults for unreadable data, arrays, object graphs, and arrays cut off by a
 * killed process. A value is kept as JSON with its content and type name under a prefixed key, and
 * an array as one entry per element plus one for its length. Most tests store through BaseProfile
 * and then look at the raw text or read it back. The crash test forks a writer instead and opens
 * the same folder after killing it.
 */
#include "game/core/profile/base_profile.h"

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include "game/quests/model/qwest.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::Preferences;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using BaseProfileTest = test::EngineTest;

// Goes round BaseProfile's own reading, so that a fault shared by writing and reading cannot hide.
template <class T>
std::string StoredText(const T& value) {
    BaseProfile::StoreValue(value, "key");
    return Preferences::GetString("v1_3_key");
}

TEST_F(BaseProfileTest, StoresMarkedJsonBehindThePrefix) {
    EXPECT_EQ(StoredText(7), R"({"$content":7,"$type":"System.Int32"})");
    EXPECT_EQ(StoredText(1.0f), R"({"$content":1.0,"$type":"System.Single"})");
    EXPECT_EQ(StoredText(0.1f), R"({"$content":0.1,"$type":"System.Single"})");
    EXPECT_EQ(StoredText(0.75), R"({"$content":0.75,"$type":"System.Double"})");
    EXPECT_EQ(StoredText(true), R"({"$content":true,"$type":"System.Boolean"})");
    EXPECT_EQ(StoredText(std::string("a\"b")), R"({"$content":"a\"b","$type":"System.String"})");
    // Above 2^53, where a double can no longer hold each whole number; passing through one would
    // lose the final 1.
    EXPECT_EQ(StoredText(int64_t{133'000'000'000'000'001}),
              R"({"$content":133000000000000001,"$type":"System.Int64"})");
    EXPECT_THAT(StoredText(SystemSettingsList::FarClipPlane), HasSubstr(R"({"$content":"FarClipPlane","$type":")"));

    // Nothing is stored yet, so reading the volume has to write its default as well.
    EXPECT_EQ(BaseProfile::SoundVolume(), 1);
    EXPECT_EQ(Preferences::GetString("v1_3_SoundVolume"), R"({"$content":1.0,"$type":"System.Double"})");
}

TEST_F(BaseProfileTest, ANumberIsReadBackAsAnotherKindOfNumber) {
    BaseProfile::StoreValue(3, "key");
    // The type of the default decides the type read: an Int32 comes back as a float.
    EXPECT_EQ(BaseProfile::ResolveValue("key", 0.5f), 3);
}

TEST_F(BaseProfileTest, TheDefaultReplacesWhateverIsUnreadable) {
    EXPECT_EQ(BaseProfile::ResolveValueWitoutDefault<int>("key"), 0);
    EXPECT_THAT(log_.TakeAll(), IsEmpty()) << "nothing stored yet is no failure";
    // The number does not fit an int, and the last two hold text and an array where a number is
    // wanted.
    for (const char* text : {"", "null", "{not json", R"({"$content":1,"$type":"No.Such.Type"})",
                             R"({"$content":99999999999,"$type":"System.Int64"})",
                             R"({"$content":"many","$type":"System.String"})", R"({"$content":[1]})"}) {
        SCOPED_TRACE(text);
        Preferences::SetString("v1_3_key", text);
        EXPECT_THROW(BaseProfile::GetValue<int>("key"), BaseProfile::NullValueStoredExeption);
        // Reading without a default gives 0 and leaves the damaged text alone, whereas reading
        // with one writes the default over it.
        EXPECT_EQ(BaseProfile::ResolveValueWitoutDefault<int>("key"), 0);
        EXPECT_EQ(Preferences::GetString("v1_3_key"), text);

        EXPECT_EQ(BaseProfile::ResolveValue("key", 7), 7);
        EXPECT_EQ(BaseProfile::GetValue<int>("key"), 7);
    }
    // Seven texts less the empty and the null one. The total is five although each text is read
    // several times before it is replaced.
    EXPECT_THAT(log_.Take(engine::LogLevel::Warning, "BaseProfile: Error loading value with key = key"),
                testing::SizeIs(5))
        << "each damaged value, and not the empty or null one";
}

TEST_F(BaseProfileTest, AnArrayIsItsLengthAndItsElements) {
    EXPECT_THAT(BaseProfile::ResolveArray<int>("list"), IsEmpty());
    BaseProfile::StoreArray(std::vector{4, 5}, "list");
    // Appends at index 2 and raises the length to 3. With the middle entry cleared, its place
    // reads as 0 and the later element keeps its index.
    BaseProfile::StoreLastElementOfArray(6, "list");
    BaseProfile::ClearValue("list1");
    EXPECT_THAT(BaseProfile::ResolveArray<int>("list"), ElementsAre(4, 0, 6));

    BaseProfile::ClearArray("list");
    EXPECT_FALSE(BaseProfile::HasKey("list0"));
    EXPECT_EQ(BaseProfile::GetValue<int>("listLength"), 0);

    // A length that cannot be right counts as empty and is reset to 0. Believing the second one
    // would ask for 8 GB of ints.
    for (const int damagedLength : {-1, 2'000'000'000}) {
        BaseProfile::StoreValue(damagedLength, "listLength");
        EXPECT_THAT(BaseProfile::ResolveArray<int>("list"), IsEmpty());
        EXPECT_EQ(BaseProfile::GetValue<int>("listLength"), 0);
    }
}

// A derived task with a field of its own, held through a pointer to its base. Describe names the
// base and the field, which is how Goal gets stored.
struct CountingTask : BaseTask {
    int Goal = 0;

    static void Describe(Description<CountingTask>& type) {
        type.Extends<BaseTask>().Field("Goal", &CountingTask::Goal);
    }
};
ENGINE_TYPE(CountingTask);

TEST_F(BaseProfileTest, AQuestListKeepsItsCyclesAndItsKindsOfTask) {
    using QuestList = std::vector<std::shared_ptr<Qwest>>;
    const auto first = std::make_shared<BaseTask>();
    const auto second = std::make_shared<CountingTask>();
    second->Goal = 12;
    first->NextTask = second;
    second->PrevTask = first;
    const QuestList quests{std::make_shared<Qwest>(), std::make_shared<Qwest>()};
    // The list and QwestTree own their objects while the links back and between tasks are weak, so
    // the cycles do not keep anything alive.
    quests[0]->TasksList = {first, second};
    quests[0]->QwestTree = {quests[1]};
    quests[1]->ParentQwest = quests[0];

    BaseProfile::StoreValue(quests, "quests");
    const auto read = BaseProfile::GetValue<QuestList>("quests");

    ASSERT_EQ(read.size(), 2u);
    // Compares pointers: the child must be the very object in the list, not an equal copy.
    EXPECT_THAT(read[0]->QwestTree, ElementsAre(read[1]));
    EXPECT_EQ(read[1]->ParentQwest.lock(), read[0]);
    const auto& tasks = read[0]->TasksList;
    EXPECT_EQ(tasks.at(0)->NextTask.lock(), tasks.at(1));
    EXPECT_EQ(tasks[1]->PrevTask.lock(), tasks[0]);
    EXPECT_EQ(dynamic_cast<CountingTask&>(*tasks[1]).Goal, 12);
}

/// Generation n is an array of n's, of a length that depends on n.
std::vector<int> Generation(int n) {
    // Lengths run from 20 to 49 and start over: generation 29 has 49 elements and generation 30
    // has 20. A mix of two generations therefore shows in the length or in the values.
    return std::vector<int>(20 + n % 30, n);
}

// Runs in the child process and never returns. Closing the pipe after the first array tells the
// parent that there is something to read.
[[noreturn]] void StoreGenerationsUntilKilled(const std::string& folder, int startedPipe) {
    Preferences::Open(folder);
    for (int n = 0;; ++n) {
        BaseProfile::StoreArray(Generation(n), "list");
        if (n == 0) close(startedPipe);
    }
}

TEST(BaseProfileCrashTest, AKilledProcessLeavesAnArrayWhollyOldOrWhollyNew) {
    const test::TempFolder folder;
    for (int round = 0; round < 20; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) StoreGenerationsUntilKilled(folder.Path(), started[1]);

        // The parent must drop its own copy of the writing end, or the read below would never see
        // the end of the pipe. A result of 0 means that the child closed its end.
        close(started[1]);
        char nothing = 0;
        ASSERT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        // From 0 to about 6.3 ms, so that the kill falls at a different point of the writing in
        // each round.
        usleep(round * 331);
        kill(writer, SIGKILL);
        // Waits until the writer is gone before the folder is opened here.
        waitpid(writer, nullptr, 0);

        Preferences::Open(folder.Path());
        const std::vector<int> stored = BaseProfile::ResolveArray<int>("list");
        engine::ResetRunStates();
        ASSERT_FALSE(stored.empty());
        EXPECT_EQ(stored, Generation(stored.front()));
    }
}

}  // namespace
}  // namespace game
