#pragma once

#include "game/prelude.h"

namespace game {

/// A point that trails a target on a spring, and lets it move freely inside an elliptical dead zone.
class TargetFollower {
public:
    struct Settings {
        float Spring = 0;  ///< smoothing time, seconds
        Vec2 DeadZone;     ///< half its width and half its depth, as the camera sees it

        bool HasDeadZone() const { return DeadZone.LengthSquared() > 0; }
        bool IsRigid() const { return Spring <= 0 && !HasDeadZone(); }
    };

    void JumpTo(Vec3 position) { position_ = previous_ = position; }
    /// Advances by one physics step.
    void Follow(Vec3 goal, const Settings& settings, const Object& camera);
    /// Draws the dead zone above the point.
    void ShowRing(const Settings& settings, const Object& camera);

    /// In a frame, it lies between the last two steps as the bodies do.
    Vec3 Position() const;

private:
    Vec3 position_;
    Vec3 previous_;
    Vec3 velocity_;
    Ref<Object> debugRing_;
};

}  // namespace game
