/*
 * Checks where widgets end up and what text draws, by comparing computed rectangles, text sizes
 * and vertices with numbers worked out by hand. The layout tests place boxes on the fixture's
 * canvas and run frames before reading the results; the text tests share one label with a real
 * font and read it without running a frame. The last test needs no scene and feeds the UTF-8
 * helpers directly.
 */
#include "engine/base/files.h"
#include "engine/base/utf8.h"
#include "engine/render/overlay.h"
#include "engine/ui/label.h"
#include "engine/ui/layouts.h"
#include "tests/support/ui_test.h"

namespace engine {
namespace {

using UiLayout = test::UiTest;

TEST_F(UiLayout, WidgetsFollowTheirAnchorsWhenTheScreenChanges) {
    Widget& corner = AddBox(*canvas_, {-300, -200, 200, 100}).Get<Widget>();
    corner.AnchorMin = corner.AnchorMax = {1, 1};
    Widget& strip = AddBox(*canvas_, {10, 0, -20, 50}).Get<Widget>();
    strip.AnchorMax = {1, 0};
    // A hidden widget must still answer with a rectangle that fits the new screen.
    strip.Host().SetActive(false);

    Screen::SetSize(1200, 540);
    RunFrames();
    // The canvas is drawn at half scale here: the corner's left edge is 1200 - 300 / 2 = 1050 and
    // its bottom 540 - 200 / 2 = 440. The strip stretches across the width, less 20 / 2, which
    // gives 1190.
    EXPECT_EQ(corner.ScreenRect(), (Rect{1050, 440, 100, 50}));
    EXPECT_EQ(strip.ScreenRect(), (Rect{5, 0, 1190, 25}));
}

TEST_F(UiLayout, AWrittenPositionBecomesTheOffset) {
    Widget& thumb = AddBox(*canvas_, {100, 100, 50, 50}).Get<Widget>();
    thumb.Host().SetPosition({400, 300, 0});
    RunFrames();
    EXPECT_EQ(thumb.Offset(), (Vec2{400, 300}));
    // The other direction needs no frame: the position follows the offset at once.
    thumb.SetOffset({100, 100});
    EXPECT_EQ(thumb.Host().Position(), (Vec3{100, 100, 0}));
}

TEST_F(UiLayout, RowsAndGridsCloseUpOverHiddenChildren) {
    Object& row = AddBox(*canvas_, {0, 0, 400, 100});
    row.Add<RowLayout>().Spacing = 20;
    Object& grid = AddBox(*canvas_, {0, 0, 1, 1});
    GridLayout& cells = grid.Add<GridLayout>();
    cells.Columns = 2;
    cells.FitContent = true;
    for (int i = 0; i < 4; ++i) {
        AddBox(row, {0, 0, 100, 40}).SetActive(i > 1);
        AddBox(grid, {}).SetActive(i > 0);
    }
    RunFrames();
    // The two visible children and one gap take 100 + 20 + 100 = 220 of 400, so the row starts at
    // (400 - 220) / 2 = 90 and the next child at 90 + 120 = 210.
    EXPECT_EQ(row.Child(2).Get<Widget>().ScreenRect(), (Rect{90, 30, 100, 40}));
    EXPECT_EQ(row.Child(3).Get<Widget>().ScreenRect(), (Rect{210, 30, 100, 40}));
    // Three visible cells in two columns make two rows of 100 each. The third cell opens the
    // second row, which lies at y 0 because y grows upwards.
    EXPECT_EQ(grid.Get<Widget>().Size(), (Vec2{200, 200}));
    EXPECT_EQ(grid.Child(3).Get<Widget>().ScreenRect(), (Rect{0, 0, 100, 100}));
}

class UiText : public test::UiTest {
protected:
    UiText() : label_(canvas_->CreateChild("Label").Add<Label>()) {
        // Wrapping and shrinking below are measured against this 200 by 100 box.
        label_.Host().Add<Widget>().ExtraSize = {200, 100};
        label_.Font = Asset::Create<Font>();
        label_.Font->Decode(ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf").value());
    }

    Label& label_;
};

TEST_F(UiText, WrapsAtSpacesAndShrinksToFit) {
    label_.Text = "Съешь же ещё этих мягких французских булок";
    const Vec2 oneLine = label_.TextSize();
    label_.Wrap = true;
    EXPECT_GE(label_.TextSize().y, 4 * oneLine.y);
    label_.ShrinkToFit = true;
    EXPECT_LE(label_.TextSize().x, 200);
    EXPECT_LE(label_.TextSize().y, 100);
}

TEST_F(UiText, ColourTagsTintLettersAndBadOnesAreShown) {
    label_.Text = "a<color=#FF0000>я</color><color=x>";
    Overlay overlay;
    Canvas::DrawAll(overlay);
    constexpr int kVerticesPerLetter = 6;
    // The good tags draw nothing, while the bad one is shown as its nine characters: with the two
    // letters that makes 11.
    ASSERT_EQ(overlay.Vertices().size(), 11u * kVerticesPerLetter);
    EXPECT_EQ(overlay.Vertices()[kVerticesPerLetter].Tint, (Pixel{255, 0, 0}));
    // The first character of the bad tag has the default tint, so the closing tag has ended the
    // red.
    EXPECT_EQ(overlay.Vertices()[2 * kVerticesPerLetter].Tint, Pixel{});
}

TEST_F(UiText, RefusesAFileThatIsNoFontOrCannotDrawLetters) {
    EXPECT_THROW(Asset::Create<Font>().Decode("not a font"), InputError);

    // The directory at the start of the font names each table, its place and its length; these lead nowhere.
    const std::string sound = ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf").value();
    for (const std::string_view table : {"glyf", "loca"}) {
        std::string damaged = sound;
        const size_t entry = damaged.find(table);
        ASSERT_LT(entry, 1000u) << table;
        // A directory entry holds a four-byte name, a checksum, the table's offset and its length.
        // Overwriting the last two with eight bytes keeps the file's size, so nothing else moves.
        damaged.replace(entry + 8, 8, 8, '\xFF');
        EXPECT_THAT([&] { Asset::Create<Font>().Decode(damaged); },
                    testing::ThrowsMessage<InputError>(testing::HasSubstr("font")))
            << table;
    }
}

TEST(Utf8, WorksByCodePointAndSurvivesBadBytes) {
    EXPECT_EQ(ToUpper("Русский ёж, café €1 😀"), "РУССКИЙ ЁЖ, CAFé €1 😀");
    // A stray continuation byte and a lead byte cut off by the end each become one replacement
    // character.
    EXPECT_EQ(DecodeUtf8("\x80z\xD0"), U"\uFFFDz\uFFFD");
    // An encoded surrogate, and a four-byte code beyond the last character.
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80|\xF4\x90\x80\x80"), U"\uFFFD|\uFFFD");
}

}  // namespace
}  // namespace engine
