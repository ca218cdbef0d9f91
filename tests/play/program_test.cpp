// Runs the real program.
#include <filesystem>
#include <functional>
#include <set>

#include <sys/wait.h>

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "tests/support/playthrough.h"

namespace {

namespace fs = std::filesystem;
using engine::ReadFile;
using engine::WriteFile;
using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;

// Each test gets a new fixture and so an empty work folder. Runs within one test share its saves,
// so a test that needs a first start again must remove them itself.
class Program : public testing::Test {
protected:
    /// Gives the exit code. `launcher` stands before the program, and the work folder is the current one.
    int Run(const std::string& arguments, const std::string& launcher = "") {
        // The shell changes into the work folder first, so "saves", "script", "out" and "err" are
        // all relative to it. An empty launcher leaves nothing but extra spaces in the command.
        const int status = std::system(fmt::format("cd '{}' && {} '{}/uptown' --data saves {} >out 2>err", work_.Path(),
                                                   launcher, test::BuildFolder(), arguments)
                                           .c_str());
        out_ = *ReadFile(work_ / "out");
        err_ = *ReadFile(work_ / "err");
        // std::system returns a wait status, not the exit code, so the code has to be taken out of
        // it. An abnormal end gives -1, which no expected code equals.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    void ExpectRefusal(const std::string& arguments, const std::string& mention, const std::string& launcher = "") {
        ExpectRefusalThat(arguments, HasSubstr(mention), launcher);
    }

    /// Exit code two, and one line of error that the matcher takes.
    void ExpectRefusalThat(const std::string& arguments, const testing::Matcher<std::string_view>& line,
                           const std::string& launcher = "") {
        EXPECT_EQ(Run(arguments, launcher), 2) << arguments;
        // The pieces are views into err_, so they hold only until the next Run replaces it.
        std::vector<std::string_view> errors = engine::Split(err_, '\n');
        // Warnings and other lines may stand beside the refusal. Once they are dropped, exactly
        // one error must remain, so a second error line fails the test too.
        std::erase_if(errors, [](std::string_view line) { return !line.starts_with("error: "); });
        EXPECT_THAT(errors, testing::ElementsAre(line)) << arguments;
    }

    test::TempFolder work_;
    std::string out_, err_;
};

TEST_F(Program, PlaysAScriptHeadlessAndTheSameSeedGivesTheSameGame) {
    // The script mixes a comment, a wait, a touch, a key whose name has a space in it, and a
    // print, whose record is looked for in the output below.
    WriteFile(work_ / "script",
              "# walk\nkey W down\nwait 0.5\ntouch 0 600 300\nkey Left Shift down\nprint AdsManager\n");
    const std::string arguments = "--headless --scene Game --seed 7 --seconds 2 --script script";
    ASSERT_EQ(Run(arguments), 0) << err_;
    // A copy, since the next Run overwrites out_.
    const std::string first = out_;
    // Two seconds come out as 120 frames, which is 60 a second however fast the machine is. The
    // pattern ends with one character after the closing brace, so this report must be the last
    // thing printed.
    EXPECT_THAT(first, AllOf(HasSubstr(R"({"path":"Ads","position":[0.0,0.0,0.0],"components":{)"),
                             ContainsRegex(R"(\{"frames":120,"errors":0,"state":"[0-9a-f]{16}"\}.$)")));

    // The first run left its saves behind, and a second run that loaded them would not begin from
    // the same state.
    fs::remove_all(work_ / "saves");
    Run(arguments);
    EXPECT_EQ(out_, first);
}

TEST_F(Program, TheCityEndsTheSameAtEveryCountOfThreads) {
    // Removes the saves before every run, so that the count of threads is the one thing that
    // differs between them.
    const auto play = [&](int threads) {
        fs::remove_all(work_ / "saves");
        EXPECT_EQ(Run(fmt::format("--headless --scene Game --seed 1 --seconds 3 --threads {}", threads)), 0) << err_;
        return out_;
    };
    const std::string alone = play(1);
    // Makes sure that the output holds a state at all. Otherwise, runs that print nothing would
    // compare equal below.
    EXPECT_THAT(alone, ContainsRegex(R"("state":"[0-9a-f]{16}")"));
    // The whole output is compared with that of one thread, so a difference in any printed part
    // fails, not just one in the state.
    for (const int threads : {2, 4, 0}) EXPECT_EQ(play(threads), alone) << threads << " threads";
}

TEST_F(Program, ALoggedErrorGivesExitCodeOne) {
    WriteFile(work_ / "script", "tap No/Such\n");
    // The script itself is well formed, so the program runs it and reports at the end. Code 1
    // stands for an error during the run, while code 2 is a refusal to run.
    EXPECT_EQ(Run("--headless --script script"), 1);
    EXPECT_THAT(out_, HasSubstr(R"("errors":1)"));
}

TEST_F(Program, BadOptionsAndScriptLinesGiveOneLineAndExitCodeTwo) {
    for (const std::string option :
         {"--fast", "--size 0x5", "--seed x", "--threads -1", "--seconds -1", "--script gone"}) {
        // The message must name the option, which is the text up to the first space: "--size 0x5"
        // gives "--size". "--fast" has no space, so find returns npos and substr keeps it whole.
        // For a missing script, it is the file's name that has to appear.
        ExpectRefusal("--headless " + option, option == "--script gone" ? "gone" : option.substr(0, option.find(' ')));
    }
    for (const std::string line : {"jump", "wait nan", "key Q sideways", "key Blue down", "touch 0 5", "tap"}) {
        WriteFile(work_ / "script", "wait 1\n" + line);
        ExpectRefusal("--headless --script script", "script:2:");
    }
    // With these variables taken out of the environment there is no display to open a window on,
    // and the message has to point to the option that needs none.
    ExpectRefusal("", "--headless", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
}

TEST_F(Program, BadContentGivesOneLineNamingTheFileAndExitCodeTwo) {
    ExpectRefusal("--headless --content nowhere", "Settings/Project");
    ExpectRefusal("--headless --scene Nowhere", "Nowhere");
    ExpectRefusal("--headless --scene ../../outside", "outside");

    // The damage is done to a copy, because the build folder's content is also what the other
    // tests run on.
    fs::copy(test::BuildFolder() + "/content", work_ / "content", fs::copy_options::recursive);
    for (const std::string file : {"Scenes/Game.scene.json", "Sounds/Horn1.wav", "Meshes/SignalPost.glb",
                                   "Textures/Paving.png", "EnLocalizationFile.txt"}) {
        const std::string path = work_ / ("content/" + file);
        const std::string whole = ReadFile(path).value();
        // Keeps the first half of the bytes: the file still exists and begins correctly, but
        // breaks off in the middle.
        WriteFile(path, whole.substr(0, whole.size() / 2));
        ExpectRefusal("--headless --content content --scene Game", file);
        // Put back before the next round, so that each refusal has a single cause and must name
        // this file.
        WriteFile(path, whole);
    }
    // Without it no text would show.
    fs::rename(work_ / "content/Fonts/Default.ttf", work_ / "Default.ttf");
    ExpectRefusal("--headless --content content --scene Game", "Fonts/Default");
}

TEST_F(Program, EachSceneEitherRunsAloneCleanlyOrIsRefusedWithOneLine) {
    // An interior, a mission's level and the shop's room need the city beside them.
    const std::set<std::string> added = {"Club", "ShopRoom", "BossYard", "BossHangar"};
    int scenes = 0;
    for (const auto& file : fs::directory_iterator(test::BuildFolder() + "/content/Scenes")) {
        const std::string name = file.path().filename().string();
        // The scene's name is the part before the first dot: "Game.scene.json" gives "Game".
        const std::string scene = name.substr(0, name.find('.'));
        const std::string arguments = "--headless --seconds 2 --scene " + scene;
        ++scenes;
        if (added.contains(scene)) {
            // The refusal has to quote the option with the scene's name, so that the one line
            // tells which scene cannot start alone.
            ExpectRefusal(arguments, "--scene " + scene);
            continue;
        }
        EXPECT_EQ(Run(arguments), 0) << scene << ": " << err_;
        EXPECT_EQ(err_, "") << scene;
        EXPECT_THAT(out_, HasSubstr(R"("errors":0)")) << scene;
        // Each scene has to start without what the one before it saved.
        fs::remove_all(work_ / "saves");
    }
    // An empty folder would pass the loop without running anything. With four added scenes, at
    // least five must be found, so at least one has run alone.
    EXPECT_GT(scenes, static_cast<int>(added.size()));
}

TEST_F(Program, AFirstStartTellsTheLogFileWhatItCreatesAndTheTerminalNothing) {
    ASSERT_EQ(Run("--headless --scene Game --seconds 0.5"), 0) << err_;
    EXPECT_EQ(err_, "");
    const std::string log = ReadFile(work_ / "saves/log.txt").value_or("");
    // The lines are views into log, which therefore has to stay alive and unchanged until the last
    // check.
    const std::vector<std::string_view> lines = engine::Split(log, '\n');
    // Plain lines, without a level's prefix.
    for (const std::string_view news : {"Cant find saved loadout. Creating new one.", "Oops, No dethYouNeed"}) {
        EXPECT_THAT(lines, testing::Contains(news));
    }
    EXPECT_THAT(lines, testing::Not(testing::Contains(HasSubstr("Error loading value")))) << "nothing was stored yet";
}

/// The text with the record that the first `member` holds in place of `by`.
std::string ReplaceRecord(const std::string& text, std::string_view member, std::string_view by) {
    // Lands on the opening brace. The text searched for is the member's length plus 5 characters
    // long and ends with that brace, so the brace stands at plus 4: for "SizeOverLife" it is 16
    // after the match. The member must be in the text with exactly this spacing.
    const size_t start = text.find(fmt::format("\"{}\": {{", member)) + member.size() + 4;
    size_t end = start;
    // The test for end == start lets the loop take its first step while depth is still 0. It stops
    // when depth is back at 0, one past the matching brace: {"a":{}} goes 1, 2, 1, 0 and ends 8
    // characters on. Braces inside strings are counted too, so the record must not hold unpaired
    // ones.
    for (int depth = 0; depth > 0 || end == start; ++end) depth += text[end] == '{' ? 1 : text[end] == '}' ? -1 : 0;
    return text.substr(0, start) + std::string(by) + text.substr(end);
}

TEST_F(Program, DamagedTablesAndAssetsAreRefusedAtLoadNamingTheFileAndThePlace) {
    using Damage = std::function<std::string(const std::string&)>;
    const auto replace = [](std::string from, std::string to) -> Damage {
        // Captures copies, because the returned function is stored in the table and outlives the
        // arguments of this call.
        return [=](const std::string& text) { return engine::Replace(text, from, to); };
    };
    const auto record = [](std::string member, std::string by) -> Damage {
        return [=](const std::string& text) { return ReplaceRecord(text, member, by); };
    };
    const Damage truncate = [](const std::string& text) { return text.substr(0, text.size() / 2); };
    const Damage garbage = [](const std::string&) { return "\xff\xfe{[~"; };
    const Damage empty = [](const std::string&) { return ""; };
    constexpr std::string_view kJobs = "Texts/SerializedJob.txt", kQuests = "Texts/DataQwest.json.txt";
    constexpr std::string_view kWreck = "Templates/Vehicles/VanWreck.template.json";
    constexpr std::string_view kGems = "Missions/Rewards/GunnerGems.asset.json";
    // Each row gives a file, the damage done to it, and the place that the message has to name.
    // The places go down to the member, as in Job[0].numberOfReward. The value 3000000000 is there
    // because it is above 2147483647, the largest 32-bit signed number, while -1000000 fits that
    // type and must be refused for its range.
    const struct {
        std::string_view File;
        Damage Change;
        std::string Place;
    } damages[] = {
        {kJobs, truncate, ": parse error at line 1, column"},
        {kJobs, garbage, ": parse error at line 1, column 1"},
        {kJobs, empty, ": parse error at line 1, column 1"},
        {kJobs, replace("\"maxPart\":2", "\"maxPart\":2,\"maxPart\":3"),
         ": Job[0]: the member \"maxPart\" stands twice"},
        {kJobs, replace("\"maxPart\":2", "\"maxPart\":\"2\""), ": Job[0].maxPart: expected a whole number"},
        {kJobs, replace("\"numberOfReward\":300", "\"numberOfReward\":3000000000"),
         ": Job[0].numberOfReward: 3000000000"},
        {kJobs, replace("\"numberOfReward\":300", "\"numberOfReward\":-1000000"), ": Job[0].numberOfReward: -1000000"},
        {kJobs, replace("Use_Slam", "UseSlam"), ": Job[0].codeJob: the code \"UseSlam\" has no \"_\""},
        {kQuests, truncate, ": parse error at line 1, column"},
        {kQuests, garbage, ": parse error at line 1, column 1"},
        {kQuests, empty, ": parse error at line 1, column 1"},
        {kQuests, replace("\"QwestTitle\"", "\"Name\":\"Twice\",\"QwestTitle\""),
         ": $content[0]: the member \"Name\" stands twice"},
        {kQuests, replace("\"MoneyReward\":0", "\"MoneyReward\":\"lots\""),
         ": [0].Rewards.MoneyReward: expected a whole number"},
        {kQuests, replace("\"MoneyReward\":0", "\"MoneyReward\":1e300"),
         ": [0].Rewards.MoneyReward: expected a whole number"},
        {kQuests, replace("\"MoneyReward\":0", "\"MoneyReward\":-1000000"), ": [0].Rewards.MoneyReward: -1000000"},
        {"Settings/Physics.asset.json",
         replace("[0.0, -9.81, 0.0]", fmt::format("\"{}\"", std::string(1'000'000, '9'))),
         ": Gravity: expected a record"},
        {kWreck, record("SizeOverLife", R"({"$ref": 424242})"), ".SizeOverLife: engine.Curve has no field \"$ref\""},
        {kWreck, record("SizeOverLife", R"({"$ref": "x"})"), ".SizeOverLife: engine.Curve has no field \"$ref\""},
        {"Minigames/CrossPromo.asset.json",
         replace("\"FrequencyOfPromoInMinutes\": 5.0", "\"FrequencyOfPromoInMinutes\": -5.0"),
         ": FrequencyOfPromoInMinutes: -5.0 is out of range"},
        {kGems, replace("\"amount\": 5", "\"amount\": -1000000"), ": amount: -1000000 is out of range"},
        {kGems, replace("[0.38431373", "[-1000000"), ": iconColor[0]: -1000000 is out of range (0 to 1)"},
    };
    fs::copy(test::BuildFolder() + "/content", work_ / "content", fs::copy_options::recursive);
    for (const auto& [file, damage, place] : damages) {
        const std::string path = work_ / ("content/" + std::string(file));
        const std::string sound = ReadFile(path).value();
        WriteFile(path, damage(sound));
        // The limit on length matters for the row that puts a string of a million nines in place
        // of the gravity: the message must name the place without repeating the value.
        ExpectRefusalThat("--headless --content content --scene Game",
                          AllOf(HasSubstr(std::string(file)), HasSubstr(place), testing::SizeIs(testing::Lt(1000))));
        WriteFile(path, sound);
    }
}

TEST_F(Program, TheTerminalShowsWarningsAndErrorsAndTheLogFileEverything) {
    // Keeps the lines that are neither warnings nor errors. They are views into the given text, so
    // the text must outlive the result.
    const auto infos = [](std::string_view text) {
        std::vector<std::string_view> lines = engine::Split(text, '\n');
        std::erase_if(lines, [](std::string_view line) {
            return line.empty() || line.starts_with("warning: ") || line.starts_with("error: ");
        });
        return lines;
    };
    ASSERT_EQ(Run("--headless --seed 7 --seconds 0.5"), 0) << err_;
    EXPECT_THAT(infos(err_), testing::IsEmpty());
    const std::string firstLog = ReadFile(work_ / "saves/log.txt").value_or("");
    // If the log held no such lines, the comparison with the verbose run below would pass on two
    // empty lists.
    ASSERT_THAT(infos(firstLog), testing::Not(testing::IsEmpty()));

    ASSERT_EQ(Run("--headless --seed 7 --seconds 0.5 --verbose"), 0) << err_;
    EXPECT_EQ(infos(err_), infos(firstLog));
    // The saves are kept this time, so the second run writes to the same log. It must add exactly
    // the same text as the first, so nothing that changes from run to run, such as the time of
    // day, can stand in a line.
    EXPECT_EQ(ReadFile(work_ / "saves/log.txt"), firstLog + firstLog) << "each run adds to the file";
}

TEST_F(Program, OpensAWindowWithoutASoundDeviceAndQuitsInOrderOnASignal) {
    // The graphics driver is unloaded with the window, and what it kept for itself then looks like a leak.
    const std::string launcher = "env SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=none LSAN_OPTIONS=detect_leaks=0";
    EXPECT_EQ(Run("--size 320x180 --seconds 0.2", launcher), 0) << err_;
    EXPECT_THAT(err_, HasSubstr("runs silent"));

    // A run of 1e9 seconds would not end by itself within the test, so the signal after two
    // seconds is what stops it. With --preserve-status, timeout hands on the program's own exit
    // code instead of 124, so 0 means that the program quit in order, and its closing report must
    // still be printed.
    EXPECT_EQ(Run("--headless --seconds 1e9", "timeout --preserve-status -s TERM 2"), 0) << err_;
    EXPECT_THAT(out_, HasSubstr(R"("errors":0)"));
}

}  // namespace
