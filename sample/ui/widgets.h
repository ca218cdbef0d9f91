// Builders for the widgets of the sample's one style. Lengths are canvas units: 1920 x 1080, y up.
#pragma once

#include <optional>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/widget.h"
#include "sample/ui/theme.h"

namespace engine {
class Dropdown;
class Toggle;
}  // namespace engine

namespace sample::ui {

// clang-format off
inline constexpr Vec2 kTopLeft{0, 1},    kTop{0.5f, 1},        kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f},    kCentre{0.5f, 0.5f},  kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0},     kBottomRight{1, 0};
// clang-format on

/// Where a widget lies in its parent.
struct Area {
    Vec2 AnchorMin, AnchorMax, Pivot, Offset, ExtraSize;
};

/// With its own corner or edge `anchor` that far from the same one of its parent.
constexpr Area Pinned(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, anchor, offset, size};
}
/// With its centre that far from the parent's corner or edge.
constexpr Area Centred(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, kCentre, offset, size};
}
/// Over the whole parent, but for these margins.
constexpr Area Inset(float left, float bottom, float right, float top) {
    return {kBottomLeft, kTopRight, kCentre, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -bottom - top}};
}
constexpr Area Filling(float margin = 0) {
    return Inset(margin, margin, margin, margin);
}

struct TextStyle {
    float Size = 36;
    Color Tint = kText;
    Vec2 Alignment = kCentre;
    bool Wrap = false;
    bool Shadow = false;  ///< for text straight over the scene
};

Object& AddCanvas(Object& parent, int order = 0);

/// Gives an object, such as a template's root, its rectangle.
Widget& SetArea(Object& object, const Area& area);
/// An empty rectangle.
Object& AddWidget(Object& parent, std::string name, const Area& area = Filling());

/// Pointers pass through images and labels unless `StopsPointers` is set.
Image& AddImage(Object& parent, std::string name, const Area& area, Ref<Sprite> sprite, Color color = {});
Image& AddIcon(Object& parent, const Area& area, Icon icon, Color color = kText);
Object& AddPanel(Object& parent, std::string name, const Area& area, Color color = kPanel);

/// A label that code writes to.
Label& AddLabel(Object& parent, std::string name, const Area& area, std::string text, const TextStyle& style = {});
/// A fixed text, which follows the language. It needs a line in resources/translations.txt.
Label& AddText(Object& parent, std::string name, const Area& area, std::string text, const TextStyle& style = {});

/// A translucent disc with a rim and an icon, which stops pointers: the look of every on-screen control.
Object& AddHudDisc(Object& parent, std::string name, const Area& area, Icon icon, Color iconColor = kText);

/// Makes the graphic on an object the face of a button. It clicks audibly where there is a sound source above it.
Button& MakeButton(Object& object);
/// With an icon, a text, or both.
Button& AddButton(Object& parent, std::string name, const Area& area, std::optional<Icon> icon, std::string text = {},
                  Color color = kRaised);

/// A bar that only shows a value.
Slider& AddBar(Object& parent, std::string name, const Area& area, Color color);
Slider& AddSlider(Object& parent, std::string name, const Area& area);
Toggle& AddToggle(Object& parent, std::string name, const Area& area, Icon icon);
Dropdown& AddDropdown(Object& parent, std::string name, const Area& area);

}  // namespace sample::ui
