/*
 * Checks small helpers for files, immediate-mode widgets, cursor locking and text encoding. The
 * file test works below the fixture's data folder, and the widget tests draw in a callback that
 * changes local variables, which are compared once the simulated input is done.
 */
#include "engine/input/input.h"
#include "engine/ui/gui.h"
#include "game/core/tools/cursor_locking.h"
#include "game/core/tools/gui_utils.h"
#include "game/core/tools/io.h"
#include "game/core/tools/text_codecs.h"
#include "tests/support/ui_test.h"

namespace game {
namespace {

using Tools = test::UiTest;

TEST_F(Tools, FileOperationsTellWhatTheyDid) {
    EXPECT_EQ(IO::ReadTextFile(data_ / "none"), std::nullopt);
    EXPECT_FALSE(IO::DeleteFile(data_ / "none"));

    IO::WriteTextFile(data_ / "from/deep/a.txt", "first");
    IO::CopyDirs(data_ / "from", data_ / "to");
    IO::RenameFile(data_ / "to/deep/a.txt", "b.txt");
    IO::WriteTextFile(data_ / "second", "second");
    // Without leave to overwrite, copying onto an existing file reports false and keeps the old
    // text.
    EXPECT_FALSE(IO::CopyFile(data_ / "second", data_ / "to/deep/b.txt", false));
    EXPECT_EQ(IO::ReadTextFile(data_ / "to/deep/b.txt"), "first");

    IO::DeleteDir(data_ / "to");
    EXPECT_FALSE(IO::FileExists(data_ / "to/deep/b.txt"));
}

TEST_F(Tools, AVectorRowStopsAtTheFirstFieldThatIsNoNumber) {
    Vec3 value{1, 2, 3};
    engine::Gui::Pass().Add(canvas_.Get(), [&] { GUIUtils::Vector3("Offset", value); });
    // Typed text lands behind what the field holds, so ".5" turns 1 into 1.5. The "x" makes the
    // second field no number, and y stays 2 and z stays 3.
    for (const auto& [x, typed] : {std::pair{150.f, ".5"}, {250.f, "x"}}) {
        Tap({x, 1080 - 20});
        engine::InputFeed::Type(typed);
        RunFrames();
    }
    EXPECT_EQ(value, (Vec3{1.5f, 2, 3}));
}

TEST_F(Tools, APopupChoosesWhereThePressEnds) {
    const std::string items[] = {"a", "b", "c"};
    bool open = false;
    int entry = 0, calls = 0;
    engine::Gui::Pass().Add(canvas_.Get(), [&] {
        Popup::List({0, 0, 100, 20}, open, entry, "a", items, [&] { ++calls; });
    });
    Touch({50, 1080 - 10});
    // The finger slides from the button onto the list without lifting. The choice is made on
    // release, which closes the list and runs the callback once.
    Touch({50, 1080 - 50});
    Lift();
    EXPECT_EQ(std::tuple(open, entry, calls), std::tuple(false, 2, 1));
}

TEST_F(Tools, TheCursorStaysLockedUntilTheOtherKey) {
    auto& locking = Make<CursorLocking>();
    locking.LockKey = engine::Key::L;
    locking.UnlockKey = engine::Key::U;
    Press(engine::Key::L);
    EXPECT_TRUE(CursorLocking::IsLocked());
    Press(engine::Key::U);
    EXPECT_FALSE(engine::Input::IsCursorLocked());
}

TEST(TextCodecs, MatchKnownAnswersAndRefuseBadInput) {
    // The two Cyrillic letters take four bytes in UTF-8, one more than a group of three, hence the
    // two padding signs.
    EXPECT_EQ(Base64::Encode("Уп"), "0KPQvw==");
    EXPECT_EQ(Base64::Decode("0KPQvw=="), "Уп");
    EXPECT_THROW(Base64::Decode("a$c"), engine::Error);

    const AES cipher("0123456789abcdef", "fedcba9876543210");
    EXPECT_EQ(cipher.Encrypt("Uptown"), "XMUDQdLuSzH8NLet27qlBQ==");
    EXPECT_EQ(cipher.Decrypt("XMUDQdLuSzH8NLet27qlBQ=="), "Uptown");
    // Four Base64 characters hold three bytes, less than one 16-byte AES block.
    EXPECT_THROW(cipher.Decrypt("AAAA"), engine::Error);
    EXPECT_THROW(AES("short", "short").Encrypt(""), engine::Error);
}

}  // namespace
}  // namespace game
