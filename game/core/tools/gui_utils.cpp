/*
 * Draws editing rows and a drop-down in immediate mode. A row cuts its label off the left, gives
 * the rest to a widget, and passes the widget's result to Assign, which stores it and reports a
 * change. Nothing is remembered here between calls: values, the open flag and the chosen entry all
 * belong to the caller.
 */
#include "game/core/tools/gui_utils.h"

#include "engine/base/text.h"
#include "engine/ui/gui.h"

namespace game {
namespace {

using engine::Gui;
using engine::Rect;

constexpr float kPopupItemHeight = 20;  ///< pixels

/// Shows the label, and returns the rest of its row.
Rect LabelledRow(std::string_view label, float labelWidth = GUIUtils::labelMaxWidth) {
    Rect row = Gui::NextRow();
    Gui::Label(Gui::TakeLeft(row, labelWidth), label);
    return row;
}

// Stores the edited value in any case and compares it with the old one: 3 edited to 5 gives true,
// 5 left at 5 gives false.
template <class T>
bool Assign(T& value, T edited) {
    return std::exchange(value, edited) != edited;
}

template <class Vector>
bool VectorRow(std::string_view label, Vector& value, int axes) {
    Rect row = LabelledRow(label);
    // Worked out before the loop, because TakeLeft shrinks the row with every field. A rest of 300
    // pixels gives three fields of 100.
    const float fieldWidth = row.width / axes;
    Vector edited = value;
    bool valid = true;
    for (int axis = 0; axis < axes; ++axis) {
        const std::string text = Gui::TextField(Gui::TakeLeft(row, fieldWidth), fmt::format("{}", value[axis]));
        const std::optional<double> number = engine::ParseNumber(text);
        // Once false, this stays false for the remaining axes. The range check keeps the cast to
        // float below within what a float can hold.
        valid = valid && number && std::abs(*number) <= engine::kMaxFloat;
        if (valid) edited[axis] = static_cast<float>(*number);
    }
    return Assign(value, edited);
}

}  // namespace

bool GUIUtils::SliderEdit(std::string_view label, float min, float max, float& value) {
    // The clamp also pulls in a value that was outside the range beforehand: 12 in a range of 0 to
    // 10 is changed, and reported, without a drag.
    return Assign(value, engine::Clamp(Gui::Slider(LabelledRow(label), value, min, max), min, max));
}

bool GUIUtils::SliderEdit(std::string_view label, int min, int max, int& value) {
    // The label gets just the width of its text here, not the usual column, so the slider starts
    // right behind it.
    const float position = Gui::Slider(LabelledRow(label, Gui::TextWidth(label)), value, min, max);
    return Assign(value, engine::Clamp(engine::ToInt(position), min, max));
}

bool GUIUtils::Toggle(std::string_view label, bool& value) {
    return Assign(value, Gui::Toggle(LabelledRow(label), value));
}

bool GUIUtils::String(std::string_view label, std::string& value) {
    return Assign(value, Gui::TextField(LabelledRow(label), value));
}

bool GUIUtils::Vector2(std::string_view label, Vec2& value) {
    return VectorRow(label, value, 2);
}

bool GUIUtils::Vector3(std::string_view label, Vec3& value) {
    return VectorRow(label, value, 3);
}

void GUIUtils::Separator(std::string_view label, float height) {
    Gui::Box(Gui::NextRow(height), label);
}

bool Popup::List(Rect position, bool& showList, int& listEntry, std::string_view buttonContent,
                 std::span<const std::string> list, const std::function<void()>& callBack) {
    if (Gui::WasPressedIn(position)) showList = true;
    Gui::Button(position, buttonContent);
    if (!showList) return false;

    // Starts at the button's own top edge, so the open list covers it. Three entries make it 60
    // pixels high.
    const Rect listArea{position.x, position.y, position.width, kPopupItemHeight * list.size()};
    Gui::Box(listArea);
    listEntry = Gui::Grid(listArea, listEntry, list, 1);
    if (!Gui::WasReleased()) return false;

    // Runs after listEntry is set but before the list closes, so a callback that sets showList is
    // overruled by the next line.
    if (callBack) callBack();
    showList = false;
    return true;
}

}  // namespace game
