/*
 * Runs an immediate-mode interface: once a frame the listeners of the pass call the Gui functions,
 * which read the finger and append marks, and Draw later paints those marks in order. Controls
 * have no identity; they are matched by whether the last press lies in their rectangle, so a
 * control must keep its place while it is used. Inside the pass y runs downwards from the top of
 * the screen, and Flipped converts on the way in and out.
 */
#include "engine/ui/gui.h"

#include "engine/base/checked.h"
#include "engine/base/run_state.h"
#include "engine/base/utf8.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/scene/frame.h"
#include "engine/scene/screen.h"
#include "engine/ui/brush.h"
#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_overlay.h"

namespace engine {

namespace {

constexpr float kFontSize = 14;
constexpr float kGap = 3;
constexpr float kKnobWidth = 10;
// Its height goes unused, as rows only move the top edge down.
constexpr Rect kScreenColumn{8, 8, 400, 0};

constexpr Color kPanel = Color::Hex(0x14161C, 0.85f);
constexpr Color kControl = Color::Hex(0x3A4050);
constexpr Color kActive = Color::Hex(0x4C86D6);

constexpr Vec2 kLeft{0, 0.5f};
constexpr Vec2 kCentre{0.5f, 0.5f};

/// A text, or else a filled rectangle.
struct Mark {
    Rect area;
    Color color;
    Ref<const Texture> texture;
    std::string text;
    Vec2 alignment;
    // Copied when the mark is made, because the current clip has changed again by the time of
    // drawing.
    std::optional<Rect> clip;
};

struct State {
    Event<> pass;
    std::vector<Mark> marks;

    Rect freeSpace;
    std::optional<Rect> clip;

    std::optional<Touch> finger;
    Vec2 position;
    std::optional<Vec2> pressPosition;  ///< outlasts the press: the text field under it has the focus
    // The focused field's text while it is edited; empty until that field first runs after a
    // press.
    std::optional<std::string> typed;
};

RunState<State> state;

Vec2 Flipped(Vec2 point) {
    return point.WithY(Screen::Size().y - point.y);
}

Rect Flipped(Rect area) {
    // The far edge becomes the near one, hence Top: on a screen 1080 high, y 100 with height 20
    // becomes y 960.
    return {area.x, Screen::Size().y - area.Top(), area.width, area.height};
}

void Fill(Rect area, Color color) {
    state->marks.push_back({.area = area, .color = color, .clip = state->clip});
}

void Write(Rect area, std::string_view text, Vec2 alignment) {
    // Draw takes a mark without text for a rectangle, so an empty text must not leave one.
    if (text.empty()) return;
    state->marks.push_back({.area = area, .text = std::string(text), .alignment = alignment, .clip = state->clip});
}

bool HasFocus(Rect area) {
    // The clip counts too, so the part of a control that is scrolled out of its window cannot be
    // pressed.
    return state->pressPosition && area.Intersection(state->clip.value_or(area)).Contains(*state->pressPosition);
}

bool IsHeld(Rect area) {
    return state->finger && HasFocus(area);
}

bool WasClicked(Rect area) {
    // The press must have begun in the area and the finger must lift over it; sliding off before
    // lifting cancels the click.
    return IsHeld(area) && Gui::WasReleased() && area.Contains(state->position);
}

void FollowFinger() {
    const Touch* finger = Input::FindTouch(0);
    state->finger = finger ? std::optional(*finger) : std::nullopt;
    state->position = Flipped(finger ? finger->Position : Input::MousePosition());
    if (finger && finger->Phase == TouchPhase::Began) {
        state->pressPosition = state->position;
        // A new press may focus another field, which must not inherit this text.
        state->typed.reset();
    }
}

const FrameTask kRunPass(Phase::Effects, [] {
    // Done before the check for listeners, or the last marks would stay on screen once nobody
    // listens.
    state->marks.clear();
    if (!state->pass.HasListeners()) return;
    ShowUiOverlay();
    FollowFinger();
    // Reset in each pass, so that content which threw inside a window cannot shift or clip the
    // next frame.
    state->freeSpace = kScreenColumn;
    state->clip.reset();
    Guarded(nullptr, [] { state->pass.Raise(); });
});

}  // namespace

Event<>& Gui::Pass() {
    return state->pass;
}

void Gui::Label(Rect area, std::string_view text) {
    Write(area, text, kLeft);
}

void Gui::Box(Rect area, std::string_view text) {
    Fill(area, kPanel);
    Write({area.x, area.y, area.width, std::min(area.height, kRowHeight)}, text, kCentre);
}

void Gui::Picture(Rect area, const Texture& texture, Color tint) {
    Fill(area, tint);
    state->marks.back().texture = texture;
}

bool Gui::Button(Rect area, std::string_view text) {
    Fill(area, IsHeld(area) ? kActive : kControl);
    Write(area, text, kCentre);
    return WasClicked(area);
}

bool Gui::Toggle(Rect area, bool on, std::string_view text) {
    // Must precede TakeLeft, which shrinks the area: the whole row is clickable, and the box
    // already shows the new state.
    on ^= WasClicked(area);
    Fill(TakeLeft(area, area.height), on ? kActive : kControl);
    Label(area, text);
    return on;
}

float Gui::Slider(Rect area, float value, float minimum, float maximum) {
    if (IsHeld(area)) value = Lerp(minimum, maximum, InverseLerp(area.x, area.Right(), state->position.x));
    // The knob's travel is shorter by its own width, so it stays inside: in a slider 110 wide, the
    // middle value puts it at 50 to 60.
    const float knob = Lerp(area.x, area.Right() - kKnobWidth, InverseLerp(minimum, maximum, value));
    Fill(area, kControl);
    Fill({knob, area.y, kKnobWidth, area.height}, kActive);
    return value;
}

std::string Gui::TextField(Rect area, std::string_view text) {
    Fill(area, HasFocus(area) ? kActive : kControl);
    if (!HasFocus(area)) {
        Label(area, text);
        return std::string(text);
    }
    // The caller's text is taken only at first; afterwards the field edits its own copy. Decoding
    // lets Backspace remove a whole code point instead of one byte.
    std::u32string letters = DecodeUtf8(state->typed.value_or(std::string(text)));
    if (Input::WasPressed(Key::Backspace) && !letters.empty()) letters.pop_back();
    state->typed = EncodeUtf8(letters).append(Input::TypedText());
    // The bar is a cursor for display and is not part of the result.
    Label(area, *state->typed + '|');
    return *state->typed;
}

int Gui::Grid(Rect area, int selected, std::span<const std::string> texts, int columns) {
    if (texts.empty() || columns < 1) return selected;
    // Rounds up, so seven texts in three columns get three rows.
    const int rows = (Count(texts) + columns - 1) / columns;
    const Vec2 size{area.width / columns, area.height / rows};
    for (int i = 0; i < Count(texts); ++i) {
        const int column = i % columns, row = i / columns;
        const Rect cell{area.x + column * size.x, area.y + row * size.y, size.x, size.y};
        // The press may lie in any cell, so the choice follows the finger as it slides across the
        // grid.
        if (IsHeld(area) && cell.Contains(state->position)) selected = i;
        Fill(cell, i == selected ? kActive : kControl);
        Write(cell, texts[i], kCentre);
    }
    return selected;
}

int Gui::GridColumns(float width, std::span<const std::string> texts, int most) {
    float widest = 0;
    for (const std::string& text : texts) widest = std::max(widest, TextWidth(text));
    const int fitting = widest > 0 ? static_cast<int>(width / widest) : most;
    // The upper bound is kept at 1 or more because std::clamp needs it no lower than the lower
    // one.
    return std::clamp(fitting, 1, std::max(most, 1));
}

void Gui::Window(Rect& area, std::string_view title, float& scroll, const std::function<void()>& content) {
    if (IsHeld({area.x, area.y, area.width, kRowHeight})) {
        // Moving the press along with the finger yields only the step since the last pass, and
        // keeps the press on the title bar as the window moves.
        const Vec2 moved = state->position - std::exchange(*state->pressPosition, state->position);
        area = Rect::FromMinMax(area.Min() + moved, area.Max() + moved);
    }
    Box(area, title);

    const Rect body = Rect::FromMinMax(area.Min() + Vec2{kGap, kRowHeight}, area.Max() - Vec2{kGap, kGap});
    const Rect outerSpace = std::exchange(state->freeSpace, {body.x, body.y - scroll, body.width, 0});
    const std::optional<Rect> outerClip = std::exchange(state->clip, body);
    content();
    // How far the content is taller than the body. For a body from 100 to 300, a scroll of 50 and
    // 260 of rows, the free space ends at 310, which gives 60.
    const float overhang = state->freeSpace.y + scroll - body.Top();
    state->freeSpace = outerSpace;
    state->clip = outerClip;

    if (area.Contains(state->position)) scroll -= Input::WheelDelta() * kRowHeight;
    // Applies from the next pass, and also pulls the scroll back when the content has shrunk.
    scroll = Clamp(scroll, 0, std::max(overhang, 0.f));
}

Rect Gui::NextRow(float height) {
    const Rect row{state->freeSpace.x, state->freeSpace.y, state->freeSpace.width, height};
    state->freeSpace.y += height + kGap;
    return row;
}

float Gui::RowWidth() {
    return state->freeSpace.width;
}

Rect Gui::TakeLeft(Rect& row, float width) {
    // The gap comes out of the taken width: asking for 100 gives 97, and the rest of the row
    // starts at 100.
    const Rect taken{row.x, row.y, std::max(width - kGap, 0.f), row.height};
    row.x += width;
    row.width -= width;
    return taken;
}

float Gui::TextWidth(std::string_view text) {
    const Ref<Font> font = Font::Default();
    // Adds a gap on both sides; without a font the width is 0, which GridColumns takes as no
    // limit.
    return font ? TextLayout(text, font->Face()).Size().x * kFontSize + 2 * kGap : 0;
}

bool Gui::WasPressedIn(Rect area) {
    return IsHeld(area) && state->finger->Phase == TouchPhase::Began;
}

bool Gui::WasReleased() {
    return state->finger && state->finger->Lifted();
}

void Gui::Draw(Overlay& overlay) {
    for (const Mark& mark : state->marks) {
        // The identity matrix makes one unit one screen pixel here, unlike on a canvas.
        const Brush brush(overlay, Mat4::Identity(), mark.clip ? std::optional(Flipped(*mark.clip)) : std::nullopt);
        if (mark.text.empty()) {
            brush.Quad(Flipped(mark.area), mark.color, mark.texture ? &mark.texture->Picture() : nullptr);
        } else if (const Ref<Font> font = Font::Default()) {
            brush.Text(Flipped(mark.area), TextLayout(mark.text, font->Face()), font->Face(),
                       {kFontSize, mark.alignment});
        }
    }
}

}  // namespace engine
