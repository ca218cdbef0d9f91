#pragma once

#include <string_view>

#include "game/camera_input/collision/view_collision.h"
#include "game/prelude.h"

namespace game {

/// Tells the camera modes how much room the world leaves them. Its configuration is on the same object.
class CameraCollision : public Component {
public:
    struct Room {
        float TargetShare;  ///< of the way from the head to the look-at point
        float Distance;     ///< from there back to the camera
    };

    /// Empty in a scene without one.
    static Ref<CameraCollision> Instance();

    /// Also brings the near plane in while the camera is close.
    Room ProcessCollision(Vec3 cameraTarget, Vec3 targetHead, Vec3 direction, float distance);
    CollisionClass GetCollisionClass(const engine::Collider& collider) const;

    void SetCollisionConfig(std::string_view mode);
    /// While it is off, nothing is in the way.
    void Enable(bool enable) { collides_ = enable; }

    /// The shares by which the distance closes in and backs out in one step.
    float GetClipSpeed() const { return Tuning("ClipSpeed"); }
    float GetReturnSpeed() const { return Tuning("ReturnSpeed"); }
    /// The smoothing times with which the look-at point moves toward the head and back.
    float GetTargetClipSpeed() const { return Tuning("TargetClipSpeed"); }
    float GetReturnTargetSpeed() const { return Tuning("ReturnTargetSpeed"); }
    float GetHeadOffset() const { return Tuning("HeadOffset"); }
    float GetRaycastTolerance() const { return Tuning("RaycastTolerance"); }

private:
    void OnCreate() override;
    void OnStart() override { UpdateNearClip(engine::kInfinity); }

    float Tuning(std::string_view key) const;
    float FreeDistance(Vec3 target, Vec3 direction, float distance) const;
    void UpdateNearClip(float distance) const;

    Ref<camera::Config> config_;
    bool collides_ = true;
};

}  // namespace game
