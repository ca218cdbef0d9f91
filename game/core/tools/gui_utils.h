// Labelled rows for immediate-mode panels. Each takes the next row, and tells whether the value was changed.
#pragma once

#include <span>
#include <string>

#include "engine/math/geometry.h"
#include "game/prelude.h"

namespace game::GUIUtils {

inline constexpr float labelMaxWidth = 130;  ///< pixels

bool SliderEdit(std::string_view label, float min, float max, float& value);
bool SliderEdit(std::string_view label, int min, int max, int& value);
bool Toggle(std::string_view label, bool& value);
bool String(std::string_view label, std::string& value);
/// A field that holds no number keeps its old value, and so do those after it.
bool Vector2(std::string_view label, Vec2& value);
bool Vector3(std::string_view label, Vec3& value);
void Separator(std::string_view label, float height);

}  // namespace game::GUIUtils

namespace game::Popup {

/// A drop-down that opens on a press and chooses on the release. Then it calls back, and returns true.
bool List(engine::Rect position, bool& showList, int& listEntry, std::string_view buttonContent,
          std::span<const std::string> list, const std::function<void()>& callBack);

}  // namespace game::Popup
