#include <csignal>

#include "engine/base/files.h"
#include "game/core/globals/sound_manager.h"
#include "tests/support/child_process.h"
#include "tests/support/playthrough.h"

namespace {

using engine::Vec2;
using test::ChildProcess;

/// The real program in a window on a display of its own, worked with real mouse and key events. Its script only
/// keeps printing the button faces and slider tracks that are shown, so the test waits for pages and not for the clock.
class RealWindow : public test::Playthrough {
protected:
    static constexpr int kHeight = 360;
    static constexpr int kMostLooks = 2000;

    void SetUp() override {
        display_ = "DISPLAY=:" + server_.ReadLine().value();
        std::string script;
        for (int i = 0; i < kMostLooks; ++i) script += "wait 0.1\nprint Face\nprint Track\n";
        engine::WriteFile(scripts_ / "watch", script);
    }

    void Launch() {
        game_.emplace(std::vector<std::string>{"env", display_, "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null",
                                               test::BuildFolder() + "/uptown", "--size", "640x360", "--data",
                                               data_.Path(), "--script", scripts_ / "watch"});
    }

    /// Waits until the widget whose path ends so is shown, and gives its centre.
    Vec2 Await(const std::string& path) {
        while (const std::optional<std::string> line = game_->ReadLine()) {
            const std::size_t at = line->find(path + "\",\"position\":[");
            Vec2 centre;
            if (at != line->npos &&
                std::sscanf(line->c_str() + line->find('[', at), "[%f,%f", &centre.x, &centre.y) == 2) {
                return centre;
            }
        }
        throw engine::Error("{} was never shown", path);
    }

    void Click(Vec2 point) {
        Xdotool({"mousemove", std::to_string(std::lround(point.x)), std::to_string(kHeight - std::lround(point.y)),
                 "click", "1"});
    }

    void Xdotool(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"env", display_, "xdotool"});
        ASSERT_EQ(ChildProcess(arguments).Wait(), 0);
    }

    test::TempFolder scripts_;
    ChildProcess server_{{"Xvfb", "-displayfd", "1", "-screen", "0", "640x360x24", "-nolisten", "tcp", "-noreset"}};
    std::string display_;
    std::optional<ChildProcess> game_;
};

TEST_F(RealWindow, MouseAndKeysLeadFromConsentToTheCityAndAKillLosesNoSetting) {
    Start({.Scene = "", .Consent = true});  // for its saves, in which the news of this version are seen
    Quit();
    Launch();
    Click(Await("Consent/Accept/Face"));
    Click(Await("Menu/Settings/Face"));
    Click(Await("Card/Sound/Face"));
    Click(Await("Music/Slider/Track"));
    Xdotool({"key", "Escape"});
    Click(Await("Menu/Play/Face"));
    Await("Health/Track");
    Xdotool({"key", "Escape"});
    Await("PausePage/Resume/Face");
    game_->Signal(SIGKILL);
    game_->Wait();

    Start({.Scene = "Menu"});
    EXPECT_NEAR(game::SoundManager::Instance()->GetMusicValue(), 0.5f, 0.01f);
}

}  // namespace
