/*
 * Casts rays from the camera for the energy attacks and keeps one target and one point in state
 * that all instances share. The casts that take a bool store a hit there, whatever the bool's
 * value; the const ones only report it. The static getters aim through the crosshair first while
 * the stored point is zero, and the setters overwrite target and point independently.
 */
#include "game/player/aiming/ray_shoot.h"

#include "engine/base/run_state.h"
#include "engine/physics/colliders.h"
#include "engine/reflect/description.h"
#include "engine/render/camera.h"
#include "engine/ui/widget.h"
#include "game/player/aiming/target_manager.h"

namespace game {
namespace {

/// Shared by every copy, and kept for the run.
struct Remembered {
    Ref<Object> target;
    Vec3 point;
};

engine::RunState<Remembered> remembered;

// Goes by the main camera, not by `camMain`. Without a main camera the caller gets the same empty
// result as for a miss.
std::optional<engine::RayHit> CastAhead(float distance) {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) return std::nullopt;
    const Object& eye = camera->Host();
    return engine::Physics::CastRay(eye.Position(), eye.Forward(), distance, LayerMask::All());
}

}  // namespace

ENGINE_TYPE(RayShoot);

void RayShoot::Describe(Description<RayShoot>& type) {
    type.Field("camMain", &RayShoot::camMain).Field("imgRec", &RayShoot::imgRec);
}

void RayShoot::OnCreate() {
    if (!RegisterIfFirst()) DestroyNow();
}

void RayShoot::Remember(const std::optional<engine::RayHit>& hit) {
    // A miss leaves the last target in place.
    if (!hit) return;
    remembered->target = hit->Collider->Host();
    remembered->point = hit->Point;
}

std::optional<engine::RayHit> RayShoot::GetHit(bool /*StoreTransform*/) {
    // `camMain`, `imgRec` and the TargetManager instance must all be in place before this runs.
    const auto hit = engine::Physics::CastRay(camMain->ScreenRay(imgRec->ScreenRect().Center()), kCrosshairReach,
                                              TargetManager::Instance()->ShootingLayerMask);
    Remember(hit);
    return hit;
}

std::optional<engine::RayHit> RayShoot::GetHit(float distance) const {
    return CastAhead(distance);
}

std::optional<engine::RayHit> RayShoot::GetHit(float distance, bool /*StoreTransform*/) {
    const auto hit = CastAhead(distance);
    Remember(hit);
    return hit;
}

Vec3 RayShoot::GetHitPoint(float distance) const {
    const auto hit = CastAhead(distance);
    return hit ? hit->Point : Vec3{};
}

Ref<Object> RayShoot::GetGameobject(float distance) const {
    const auto hit = CastAhead(distance);
    return hit ? Ref<Object>(hit->Collider->Host()) : Ref<Object>();
}

Ref<Object> RayShoot::GetStaticTarget() {
    // A zero point stands for nothing remembered, so a target set without a point may be replaced
    // here by what the crosshair meets. If that cast misses too, the stored target comes back as
    // it was, possibly null.
    if (remembered->point == Vec3{}) GetHit(false);
    return remembered->target;
}

Vec3 RayShoot::GetStaticPoint() {
    if (remembered->point == Vec3{}) GetHit(false);
    return remembered->point;
}

void RayShoot::SetStaticTarget(Ref<Object> target) {
    remembered->target = target;
}

void RayShoot::SetStaticPoint(Vec3 point) {
    remembered->point = point;
}

}  // namespace game
