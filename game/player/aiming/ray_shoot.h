#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "game/core/bases/scene_instance.h"

namespace engine {
class Camera;
class Widget;
}  // namespace engine

namespace game {

/// Rays from the camera for the energy attacks: through the crosshair, or straight ahead, and a target remembered
/// between them.
class RayShoot : public Component, public SceneInstance<RayShoot> {
public:
    static constexpr float kCrosshairReach = 300;  ///< metres
    static constexpr float kAheadReach = 1000;     ///< metres

    Ref<engine::Camera> camMain;
    Ref<engine::Widget> imgRec;  ///< the crosshair

    /// Through the crosshair, against what a shot can hit; a hit becomes the remembered target and point.
    std::optional<engine::RayHit> GetHit(bool StoreTransform);
    /// Straight ahead of the main camera, against everything.
    std::optional<engine::RayHit> GetHit(float distance = kAheadReach) const;
    /// Straight ahead, and a hit becomes the remembered target and point.
    std::optional<engine::RayHit> GetHit(float distance, bool StoreTransform);
    /// Zero when the ray ahead hits nothing.
    Vec3 GetHitPoint(float distance = kAheadReach) const;
    Ref<Object> GetGameobject(float distance = kAheadReach) const;

    /// Aims through the crosshair first while no point is remembered.
    Ref<Object> GetStaticTarget();
    Vec3 GetStaticPoint();
    static void SetStaticTarget(Ref<Object> target);
    static void SetStaticPoint(Vec3 point);

    static void Describe(Description<RayShoot>& type);

private:
    void OnCreate() override;

    static void Remember(const std::optional<engine::RayHit>& hit);
};

}  // namespace game
