/*
 * Works out how far the camera may stand from its target without running into things.
 * ProcessCollision first settles the point looked at, between the head and the wanted target, and
 * then the free distance from there. The algorithm and its tuning come from the collision config
 * on the same object. The main camera's near plane is set from the result.
 */
#include "game/camera_input/collision/camera_collision.h"

#include "engine/reflect/description.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/config/configs.h"

namespace game {
namespace {

constexpr float kCloseDistance = 2;
constexpr float kCloseNearClip = 0.07f;

Ref<CameraCollision> instance;

}  // namespace

ENGINE_TYPE(CameraCollision);

Ref<CameraCollision> CameraCollision::Instance() {
    return instance;
}

void CameraCollision::OnCreate() {
    instance = this;
    config_ = Host().Get<camera::CollisionConfig>();
    // Loaded here, before the lookups by key below.
    config_->EnsureLoaded();
}

CameraCollision::Room CameraCollision::ProcessCollision(Vec3 cameraTarget, Vec3 targetHead, Vec3 direction,
                                                        float distance) {
    // With collisions off this goes back as it is: the full target share and the wanted distance.
    Room room{1, distance};
    if (collides_) {
        room.TargetShare = TargetCollision(*config_, targetHead, cameraTarget);
        // A share of 0 is the head and 1 the wanted target, so the distance is measured from the
        // corrected point.
        room.Distance = FreeDistance(Lerp(targetHead, cameraTarget, room.TargetShare), direction, distance);
    }
    UpdateNearClip(room.Distance);
    return room;
}

float CameraCollision::FreeDistance(Vec3 target, Vec3 direction, float distance) const {
    const auto algorithm = config_->GetSelection("CollisionAlgorithm");
    if (algorithm == "Spherical") return SphericalCollision(*config_, target, direction, distance);
    if (algorithm == "Volumetric") return VolumetricCollision(*config_, target, direction, distance);
    // Also taken for a name that matches neither of the two above.
    return SimpleCollision(*config_, target, direction, distance);
}

void CameraCollision::UpdateNearClip(float distance) const {
    // At 1.5 the near plane moves in to 0.07, so that close things are not cut away; from 2 on the
    // tuned value applies.
    CameraManager::Instance()->RigCamera->SetNearClipPlane(distance < kCloseDistance ? kCloseNearClip
                                                                                     : Tuning("NearClipPlane"));
}

CollisionClass CameraCollision::GetCollisionClass(const engine::Collider& collider) const {
    // The qualifier is needed: without it the name would find this member, which hides the free
    // function.
    return game::GetCollisionClass(collider, *config_);
}

void CameraCollision::SetCollisionConfig(std::string_view mode) {
    config_->SetCameraMode(mode);
}

float CameraCollision::Tuning(std::string_view key) const {
    return config_->GetFloat(key);
}

}  // namespace game
