// The live tuning window of a camera configuration.
#include "engine/base/checked.h"
#include "engine/ui/gui.h"
#include "game/camera_input/config/config.h"
#include "game/core/tools/gui_utils.h"

namespace game::camera {
namespace {

constexpr float kSeparatorHeight = 23;
constexpr float kLongestTransition = 2;

// Long mode names take fewer columns, and so more rows, rather than being cut.
void Choose(std::string_view label, std::span<const std::string> options, int& index) {
    constexpr int kMostColumns = 3;
    const float gridWidth = engine::Gui::RowWidth() - GUIUtils::labelMaxWidth;
    const int columns = engine::Gui::GridColumns(gridWidth, options, kMostColumns);
    // Rounds up: 7 options in 3 columns need (7 + 2) / 3 = 3 rows.
    const int rows = (engine::Count(options) + columns - 1) / columns;
    engine::Rect area = engine::Gui::NextRow(static_cast<float>(rows) * engine::Gui::kRowHeight);
    // TakeLeft cuts the label off the area, so what remains for the grid has the width that the
    // columns were reckoned with.
    engine::Gui::Label(engine::Gui::TakeLeft(area, GUIUtils::labelMaxWidth), label);
    index = engine::Gui::Grid(area, index, options, columns);
}

void Edit(std::string_view key, bool& flag) {
    GUIUtils::Toggle(key, flag);
}
void Edit(std::string_view key, RangeParam& range) {
    GUIUtils::SliderEdit(key, range.min, range.max, range.value);
}
void Edit(std::string_view key, Vec3& vector) {
    GUIUtils::Vector3(key, vector);
}
void Edit(std::string_view key, Vec2& vector) {
    GUIUtils::Vector2(key, vector);
}
void Edit(std::string_view key, std::string& text) {
    GUIUtils::String(key, text);
}
void Edit(std::string_view key, SelectionParam& selection) {
    Choose(key, selection.options, selection.index);
}

void EditMode(std::string_view mode, ParamSet& params) {
    GUIUtils::Separator(mode, kSeparatorHeight);
    // visit picks the Edit overload by the value's type, so a new kind of Param needs its own
    // overload before this compiles.
    for (ParamSet::Entry& param : params) std::visit([&](auto& value) { Edit(param.first, value); }, param.second);
}

}  // namespace

void Config::GUIWindow() {
    if (!enableLiveGUI_) return;
    // "All" takes number 0, so the first mode in Params is number 1 and shownModes_ can index this
    // list directly.
    std::vector<std::string> choices{"All"};
    for (const auto& [mode, params] : Params) choices.push_back(mode);
    Choose("Show modes", choices, shownModes_);

    for (auto& [mode, params] : Params) {
        // Edits go straight into the stored values; Blend carries those of the selected mode into
        // the mix that the camera reads.
        if (shownModes_ == 0 || engine::At(choices, shownModes_) == mode) EditMode(mode, params);
    }

    // A lone mode has no other to blend from, so no times are offered; ToJson leaves them out in
    // the same case.
    if (Params.size() < 2) return;
    GUIUtils::Toggle("Show transitions", showTransitions_);
    if (!showTransitions_) return;
    GUIUtils::Separator("Transitions", kSeparatorHeight);
    // A running blend follows the slider, as GetTransitionTime looks the time up on each call:
    // 0.25 s into a 0.5 s transition is half, but a quarter once that is set to 1 s.
    for (auto& [mode, seconds] : Transitions) GUIUtils::SliderEdit(mode, 0.0f, kLongestTransition, seconds);
}

}  // namespace game::camera
