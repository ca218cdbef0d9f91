#pragma once

#include "game/camera_input/config/param.h"

namespace game::camera {

/// The stored values of a camera configuration, as its file holds them.
struct ConfigTable {
    NamedList<ParamSet> Params;    ///< by configuration mode
    NamedList<float> Transitions;  ///< seconds of the blend into each mode

    std::string ToJson() const;
    /// Changes and adds what the text names, and leaves the rest. Throws Error on a malformed text.
    void Override(std::string_view json);
};

}  // namespace game::camera
