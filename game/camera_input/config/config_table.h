#pragma once

#include "game/camera_input/config/config_modes.h"
#include "game/camera_input/config/param.h"

namespace game::camera {

/// The stored values of a camera configuration, as its file holds them.
struct ConfigTable {
    static constexpr std::string_view kDefaultMode = config_modes::kDefault;
    static constexpr float kDefaultTransitionSeconds = 0.25f;

    NamedList<ParamSet> Params;    ///< by configuration mode
    NamedList<float> Transitions;  ///< seconds of the blend into each mode

    /// The new mode starts as a copy of "Default".
    ParamSet& AddMode(std::string_view mode);

    std::string ToJson() const;
    /// Changes and adds what the text names, and leaves the rest. Throws Error on a malformed text, and on one
    /// that changes the kind of a parameter.
    void Override(std::string_view json);
};

}  // namespace game::camera
