// Runs the real program.
#include <filesystem>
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

class Program : public testing::Test {
protected:
    /// Gives the exit code. `launcher` stands before the program, and the work folder is the current one.
    int Run(const std::string& arguments, const std::string& launcher = "") {
        const int status = std::system(fmt::format("cd '{}' && {} '{}/uptown' --data saves {} >out 2>err", work_.Path(),
                                                   launcher, test::BuildFolder(), arguments)
                                           .c_str());
        out_ = *ReadFile(work_ / "out");
        err_ = *ReadFile(work_ / "err");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    void ExpectRefusal(const std::string& arguments, const std::string& mention, const std::string& launcher = "") {
        EXPECT_EQ(Run(arguments, launcher), 2) << arguments;
        std::vector<std::string_view> errors = engine::Split(err_, '\n');
        std::erase_if(errors, [](std::string_view line) { return !line.starts_with("error: "); });
        EXPECT_THAT(errors, testing::ElementsAre(HasSubstr(mention))) << arguments;
    }

    test::TempFolder work_;
    std::string out_, err_;
};

TEST_F(Program, PlaysAScriptHeadlessAndTheSameSeedGivesTheSameGame) {
    WriteFile(work_ / "script",
              "# walk\nkey W down\nwait 0.5\ntouch 0 600 300\nkey Left Shift down\nprint AdsManager\n");
    const std::string arguments = "--headless --scene Game --seed 7 --seconds 2 --script script";
    ASSERT_EQ(Run(arguments), 0) << err_;
    const std::string first = out_;
    EXPECT_THAT(first, AllOf(HasSubstr(R"({"path":"Ads","position":[0.0,0.0,0.0],"components":{)"),
                             ContainsRegex(R"(\{"frames":120,"errors":0,"state":"[0-9a-f]{16}"\}.$)")));

    fs::remove_all(work_ / "saves");
    Run(arguments);
    EXPECT_EQ(out_, first);
}

TEST_F(Program, ALoggedErrorGivesExitCodeOne) {
    WriteFile(work_ / "script", "tap No/Such\n");
    EXPECT_EQ(Run("--headless --script script"), 1);
    EXPECT_THAT(out_, HasSubstr(R"("errors":1)"));
}

TEST_F(Program, BadOptionsAndScriptLinesGiveOneLineAndExitCodeTwo) {
    for (const std::string option : {"--fast", "--size 0x5", "--seed x", "--seconds -1", "--script gone"}) {
        ExpectRefusal("--headless " + option, option == "--script gone" ? "gone" : option.substr(0, option.find(' ')));
    }
    for (const std::string line : {"jump", "wait nan", "key Q sideways", "key Blue down", "touch 0 5", "tap"}) {
        WriteFile(work_ / "script", "wait 1\n" + line);
        ExpectRefusal("--headless --script script", "script:2:");
    }
    ExpectRefusal("", "--headless", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
}

TEST_F(Program, BadContentGivesOneLineNamingTheFileAndExitCodeTwo) {
    ExpectRefusal("--headless --content nowhere", "Settings/Project");
    ExpectRefusal("--headless --scene Nowhere", "Nowhere");
    ExpectRefusal("--headless --scene ../../outside", "outside");

    fs::copy(test::BuildFolder() + "/content", work_ / "content", fs::copy_options::recursive);
    for (const std::string file : {"Scenes/Game.scene.json", "Sounds/Horn1.wav", "Meshes/SignalPost.glb",
                                   "Textures/Paving.png", "EnLocalizationFile.txt"}) {
        const std::string path = work_ / ("content/" + file);
        const std::string whole = ReadFile(path).value();
        WriteFile(path, whole.substr(0, whole.size() / 2));
        ExpectRefusal("--headless --content content --scene Game", file);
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
        const std::string scene = name.substr(0, name.find('.'));
        const std::string arguments = "--headless --seconds 2 --scene " + scene;
        ++scenes;
        if (added.contains(scene)) {
            ExpectRefusal(arguments, "--scene " + scene);
            continue;
        }
        EXPECT_EQ(Run(arguments), 0) << scene << ": " << err_;
        EXPECT_EQ(err_, "") << scene;
        EXPECT_THAT(out_, HasSubstr(R"("errors":0)")) << scene;
        fs::remove_all(work_ / "saves");
    }
    EXPECT_GT(scenes, static_cast<int>(added.size()));
}

TEST_F(Program, AFirstStartTellsTheLogFileWhatItCreatesAndTheTerminalNothing) {
    ASSERT_EQ(Run("--headless --scene Game --seconds 0.5"), 0) << err_;
    EXPECT_EQ(err_, "");
    const std::string log = ReadFile(work_ / "saves/log.txt").value_or("");
    const std::vector<std::string_view> lines = engine::Split(log, '\n');
    // Plain lines, without a level's prefix.
    for (const std::string_view news : {"Cant find saved loadout. Creating new one.", "Oops, No dethYouNeed"}) {
        EXPECT_THAT(lines, testing::Contains(news));
    }
    EXPECT_THAT(lines, testing::Not(testing::Contains(HasSubstr("Error loading value")))) << "nothing was stored yet";
}

TEST_F(Program, TheTerminalShowsWarningsAndErrorsAndTheLogFileEverything) {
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
    ASSERT_THAT(infos(firstLog), testing::Not(testing::IsEmpty()));

    ASSERT_EQ(Run("--headless --seed 7 --seconds 0.5 --verbose"), 0) << err_;
    EXPECT_EQ(infos(err_), infos(firstLog));
    EXPECT_EQ(ReadFile(work_ / "saves/log.txt"), firstLog + firstLog) << "each run adds to the file";
}

TEST_F(Program, OpensAWindowWithoutASoundDeviceAndQuitsInOrderOnASignal) {
    // The graphics driver is unloaded with the window, and what it kept for itself then looks like a leak.
    const std::string launcher = "env SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=none LSAN_OPTIONS=detect_leaks=0";
    EXPECT_EQ(Run("--size 320x180 --seconds 0.2", launcher), 0) << err_;
    EXPECT_THAT(err_, HasSubstr("runs silent"));

    EXPECT_EQ(Run("--headless --seconds 1e9", "timeout --preserve-status -s TERM 2"), 0) << err_;
    EXPECT_THAT(out_, HasSubstr(R"("errors":0)"));
}

}  // namespace
