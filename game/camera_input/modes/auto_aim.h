#pragma once

#include "game/core/bases/scene_instance.h"

namespace game {

/// What the camera asks of the player's aiming: while auto-aim is on and the hero aims, the camera turns to the
/// target. The player's aiming service fills it.
class IAutoAim : public SceneInstance<IAutoAim> {
public:
    virtual bool IsAutoAimOn() const = 0;
    /// Empty while nothing is under the crosshair.
    virtual Ref<Object> AutoAimedTarget() const = 0;
    /// From the target's position to its aim point, in the world.
    virtual Vec3 TargetLocalOffset() const = 0;

protected:
    ~IAutoAim() = default;
};

}  // namespace game
