#pragma once

#include <string>

#include "engine/input/virtual_input.h"
#include "game/prelude.h"

namespace game {

enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };

/// The one or two virtual axes that a stick or pad writes while it is enabled.
class AxisPair {
public:
    void Create(AxisOption option, std::string horizontalName, std::string verticalName);
    /// Puts them at rest and unregisters them.
    void Remove();
    void SetValue(Vec2 value);
    /// Whether bound keys move either axis in this frame, as a thumb on the control would.
    bool IsMovedByKeys() const { return horizontal_.IsMovedByKeys() || vertical_.IsMovedByKeys(); }

private:
    engine::VirtualAxis horizontal_;
    engine::VirtualAxis vertical_;
};

}  // namespace game
