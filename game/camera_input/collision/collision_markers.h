// Components that tell the camera's collision how to treat the object that they are on.
#pragma once

#include <vector>

#include "game/camera_input/modes/mode_type.h"
#include "game/prelude.h"

namespace game {

/// The camera passes through this object.
class IgnoreCollision : public Component {
public:
    std::vector<Modes::Type> NeededCameraMods;  ///< empty for all modes

    bool IsWorkingForCurrentCamera() const;

    static void Describe(Description<IgnoreCollision>& type);
};

/// The camera passes through this object, which fades while it is in the way.
class TransparentCollision : public Component {};

}  // namespace game
