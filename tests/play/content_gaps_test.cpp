#include <filesystem>
#include <span>

#include "engine/base/files.h"
#include "tests/support/playthrough.h"

namespace test {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

/// One name broken, wherever it stands in a file, in a copy of the sample content.
struct Break {
    std::string File;
    std::string Text;
    std::string BrokenText;
};

const Break kAnimationBreaks[] = {
    {"Animation/Hero.asset.json", R"("Forward")", R"("Onward")"},
    {"Animation/Humanoid/Idle.asset.json", R"("Events": [])", R"("Events": [{"Time": 0, "Method": "Yawn"}])"},
};

/// The game finds the walking controls by their path when it hands the HUD to another hero.
const Break kWidgetBreaks[] = {
    {"Scenes/Game.scene.json", R"("Name": "OnGroundControls")", R"("Name": "OnFootControls")"},
};

/// The sample content, copied with some of its names broken.
class ContentGaps : public Playthrough {
protected:
    std::string BrokenContent(std::span<const Break> breaks) {
        const std::string folder = content_ / "content";
        std::filesystem::copy(BuildFolder() + "/content", folder, std::filesystem::copy_options::recursive);
        for (const auto& [file, text, brokenText] : breaks) {
            std::string bytes = engine::ReadFile(folder + "/" + file).value();
            if (bytes.find(text) == std::string::npos) throw engine::Error("{} no longer holds {}", file, text);
            for (size_t at = bytes.find(text); at != std::string::npos; at = bytes.find(text, at + brokenText.size())) {
                bytes.replace(at, text.size(), brokenText);
            }
            engine::WriteFile(folder + "/" + file, bytes);
        }
        return folder;
    }

    TempFolder content_;
};

TEST_F(ContentGaps, ANameThatContentLacksIsReportedOnceByItsPlaceAndName) {
    Start({.ContentFolder = BrokenContent(kAnimationBreaks)});
    Wait(2);
    const auto gaps = Gaps();
    EXPECT_THAT(gaps, Contains("Player: content lacks the animator parameter 'Forward'"));
    EXPECT_THAT(gaps, Contains("Player: content lacks the clip event receiver 'Yawn'"));
    EXPECT_THAT(gaps, Contains("Residents/ClerkNpc(Clone): content lacks the clip event receiver 'Yawn'"));
    Wait(1);
    EXPECT_THAT(Gaps(), Each(Not(HasSubstr("Player:")))) << "each is reported once";
    Gaps();  // people who enter the idle later report it too
}

TEST_F(ContentGaps, AWidgetThatContentLacksIsReportedWhenTheGameLooksForIt) {
    Start({.ContentFolder = BrokenContent(kWidgetBreaks)});
    EXPECT_THAT(Gaps(), Each(Not(HasSubstr("widget"))));
    Press(engine::Key::Escape);
    Wait(0.3f);
    Tap("SecondHero");
    EXPECT_THAT(Gaps(),
                Contains(HasSubstr("content lacks the widget 'Canvas/Game/Controls/Character/OnGroundControls'")));
}

}  // namespace
}  // namespace test
