#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/base/event.h"
#include "engine/math/color.h"
#include "engine/math/geometry.h"

namespace engine {

class Overlay;
class Texture;

/// Immediate-mode controls for debug panels, drawn over the canvases and worked with the mouse or first finger.
///
/// Unlike everywhere else, rectangles are screen pixels from the **top** left. A control keeps no state: it is known
/// by its rectangle, and returns the value that it has after this frame's input.
class Gui {
public:
    static constexpr float kRowHeight = 22;

    /// Raised once in every frame. The calls below belong in its listeners.
    static Event<>& Pass();

    static void Label(Rect area, std::string_view text);
    static void Box(Rect area, std::string_view text = {});
    static void Picture(Rect area, const Texture& texture, Color tint = {});
    static bool Button(Rect area, std::string_view text);
    static bool Toggle(Rect area, bool on, std::string_view text = {});
    static float Slider(Rect area, float value, float minimum, float maximum);
    /// While it has the focus it shows what was typed, whatever `text` has become.
    static std::string TextField(Rect area, std::string_view text);
    /// Selects the cell that a press is over.
    static int Grid(Rect area, int selected, std::span<const std::string> texts, int columns);
    /// The most columns, up to `most` and at least one, in which a grid of that width holds its widest text whole.
    static int GridColumns(float width, std::span<const std::string> texts, int most);

    /// A panel that is moved by its title bar, and whose rows are scrolled by the wheel.
    static void Window(Rect& area, std::string_view title, float& scroll, const std::function<void()>& content);
    /// The next free row of the window, or outside one of the screen's left side.
    static Rect NextRow(float height = kRowHeight);
    /// The width of the rows that NextRow gives out.
    static float RowWidth();
    /// Cuts that much off the left of a row, and returns it.
    static Rect TakeLeft(Rect& row, float width);
    static float TextWidth(std::string_view text);

    static bool WasPressedIn(Rect area);
    static bool WasReleased();

    /// Adds what the last pass showed.
    static void Draw(Overlay& overlay);
};

}  // namespace engine
