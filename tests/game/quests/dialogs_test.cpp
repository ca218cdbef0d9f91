/*
 * Plays dialogs through the manager and watches its two labels, its queue and the game's pause
 * state. A started dialog pauses play, types its line over several frames and moves on when asked
 * to continue. Further dialogs wait in a queue, and play resumes when a dialog closes with none
 * behind it. The tests step frame by frame, because the text and the pause change as frames run.
 */
#include "engine/base/utf8.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/core/globals/gameplay_utils.h"
#include "game/quests/dialogs/dialog_manager.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

class DialogsTest : public test::EngineTest {
protected:
    // The dialogs member is already made when this body runs, since members are initialised first.
    // The labels are attached here, before a test can start a dialog.
    DialogsTest() {
        dialogs.DialogText = engine::Object::Create("Line").Add<engine::Label>();
        dialogs.ActorText = engine::Object::Create("Actor").Add<engine::Label>();
    }

    static Dialog Named(std::string name, std::vector<DialogReplica> lines) {
        return {.DialogName = std::move(name), .Replics = std::move(lines)};
    }

    const std::string& Shown() const { return dialogs.DialogText->Text; }

    DialogManager& dialogs = Make<DialogManager>();
};

TEST_F(DialogsTest, ContinueShowsTheRestOfTheLineAndThenClosesAndResumesPlay) {
    // Frames still run while play is paused, so the typing goes on during the pause that the
    // dialog itself causes.
    dialogs.StartDialog(Named("One", {{"Chan", "Hello there, friend"}}));
    RunFrames(3);
    EXPECT_TRUE(GameplayUtils::OnPause());
    EXPECT_EQ(dialogs.ActorText->Text, "Chan");
    EXPECT_LT(Shown().size(), std::string("Hello there, friend").size()) << "the line is still being typed";

    // The first call only completes the line that is being typed. It takes a second one, with the
    // line fully shown, to close the dialog.
    dialogs.Continue();
    RunFrames(1);
    EXPECT_EQ(Shown(), "Hello there, friend");
    EXPECT_TRUE(dialogs.IsPlaying());

    dialogs.Continue();
    RunFrames(2);
    EXPECT_FALSE(dialogs.IsPlaying());
    EXPECT_FALSE(GameplayUtils::OnPause());
}

TEST_F(DialogsTest, TypesByCodePointSoThatEveryShownPrefixIsWholeText) {
    // Cyrillic letters take two bytes each in UTF-8, so this text has 12 code points in 22 bytes.
    // Typing by the byte would show half a letter at some steps.
    const std::string line = "Привет, друг";
    dialogs.StartDialog(Named("Russian", {{"Lee", line}}));
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames(1);
        EXPECT_TRUE(line.starts_with(Shown()));
        // Decoding and encoding again gives the same bytes only if the text is whole.
        EXPECT_EQ(engine::EncodeUtf8(engine::DecodeUtf8(Shown())), Shown()) << "no letter is cut in two";
    }
    EXPECT_TRUE(RunUntil([&] { return Shown() == line; }, 2));
}

TEST_F(DialogsTest, ADialogAskedForAgainWhileQueuedPlaysOnceAndOthersWaitTheirTurn) {
    const Dialog three = Named("Three", {{"Curtis", "a"}, {"Chan", "b"}, {"Lee", "c"}});
    dialogs.StartDialog(three);
    // The same dialog again adds nothing. The queue holds two entries, this dialog and "Next", as
    // no frame has run yet to move it on.
    dialogs.StartDialog(three);
    dialogs.StartDialog(Named("Next", {{"Agent", "d"}}));
    ASSERT_EQ(dialogs.Queue().size(), 2u);

    // Each line is a single letter and is awaited in full, so one Continue is enough to reach the
    // next line. The fourth letter comes from the second dialog.
    for (const char* expected : {"a", "b", "c", "d"}) {
        ASSERT_TRUE(RunUntil([&] { return Shown() == expected; }, 1)) << expected;
        dialogs.Continue();
    }
    EXPECT_TRUE(RunUntil([&] { return !dialogs.IsPlaying(); }, 1));
}

TEST_F(DialogsTest, ADialogWithoutLinesOrWithAnEmptyLineIsRefused) {
    dialogs.StartDialog(Named("Silent", {}));
    // One empty line refuses the whole dialog, including the good line before it.
    dialogs.StartDialog(Named("Gap", {{"Chan", "first"}, {"Chan", ""}}));
    // A dialog given as JSON text goes through the same check.
    dialogs.StartDialog(R"({"DialogName":"FromJson","Replics":[]})");
    RunFrames(2);
    EXPECT_FALSE(dialogs.IsPlaying());
    EXPECT_FALSE(GameplayUtils::OnPause());
}

TEST_F(DialogsTest, PlayResumedElsewhereIsPausedAgainWhileTheDialogIsOpen) {
    dialogs.StartDialog(Named("Long", {{"Jackson", "wait for it"}}));
    RunFrames(2);
    // Another part of the game ends the pause while the dialog is open. One frame later the pause
    // must be back.
    GameplayUtils::ResumeGame();
    RunFrames(1);
    EXPECT_TRUE(GameplayUtils::OnPause());
}

TEST_F(DialogsTest, PortraitsGoByTheFirstSixSpeakersOnly) {
    // Seven sprites are more than the six speakers need, so a missing portrait is due to the name
    // and not to a short list.
    dialogs.listAvatarCharacter.resize(7, engine::Asset::Create<engine::Sprite>());
    EXPECT_TRUE(dialogs.GetAvatar("Agent"));
    EXPECT_FALSE(dialogs.GetAvatar("CaptainSlam"));
    EXPECT_FALSE(dialogs.GetAvatar("agent")) << "names are compared exactly";
}

}  // namespace
}  // namespace game
