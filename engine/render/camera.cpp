/*
 * Describes the camera's fields, picks the main camera and converts points between world, viewport
 * and screen. WorldToViewport and ViewportToWorld do the real work through HalfSizeAt, and the
 * screen functions only add the scale of PixelRect. HalfSizeAt and ProjectionMatrix express the
 * same view in two ways and must change together, or rays would no longer meet what is drawn under
 * them.
 */
#include "engine/render/camera.h"

#include "engine/reflect/description.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"

namespace engine {
namespace {

template <class Cameras>
Ref<Camera> PickMain(const Cameras& cameras) {
    Ref<Camera> fallback;
    for (const auto& camera : cameras) {
        if (!camera->IsEnabled()) continue;
        // The tag wins at once, even for a camera with a target or one that comes after a
        // fallback. With neither, the result is an empty Ref.
        if (camera->Host().Tag() == Camera::kMainTag) return camera;
        if (!fallback && !camera->Target) fallback = camera;
    }
    return fallback;
}

// Keeps infinities and NaN out of the results when a screen has no size or a point lies at depth
// 0.
float SafeRatio(float value, float divisor) {
    return divisor == 0 ? 0 : value / divisor;
}

}  // namespace

ENGINE_TYPE(Camera);

void Camera::Describe(Description<Camera>& type) {
    type.Field("FieldOfView", &Camera::FieldOfView)
        .Field("NearClip", &Camera::NearClip)
        .Field("FarClip", &Camera::FarClip)
        .Field("Orthographic", &Camera::Orthographic)
        .Field("OrthographicSize", &Camera::OrthographicSize)
        .Field("Order", &Camera::Order)
        .Field("Layers", &Camera::Layers)
        .Field("Clear", &Camera::Clear)
        .Field("Background", &Camera::Background)
        .Field("Target", &Camera::Target);
}

Ref<Camera> Camera::Main() {
    // The search finds one that is asked for while its scene is still being created.
    const Ref<Camera> live = PickMain(LiveList<Camera>::Members());
    return live ? live : PickMain(FindAllInScenes<Camera>());
}

Rect Camera::PixelRect() const {
    const Vec2 size =
        Target ? Vec2{static_cast<float>(Target->Width()), static_cast<float>(Target->Height())} : Screen::Size();
    return {0, 0, size.x, size.y};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    // An empty area has no ratio, so 1 keeps the projection usable.
    return pixels.IsEmpty() ? 1 : pixels.width / pixels.height;
}

Mat4 Camera::ViewMatrix() const {
    return Mat4::View(Host().Position(), Host().Rotation());
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    if (!Orthographic) return Mat4::Perspective(FieldOfView, aspect, NearClip, FarClip);
    // A size of 5 and an aspect of 1.6 show 8 units to each side.
    const float halfWidth = OrthographicSize * aspect;
    return Mat4::Orthographic(-halfWidth, halfWidth, -OrthographicSize, OrthographicSize, NearClip, FarClip);
}

Frustum Camera::Frustum() const {
    return Frustum::Of(ProjectionMatrix(Aspect()) * ViewMatrix());
}

// In perspective the size grows with depth: 60 degrees at depth 10 give a half height of about
// 5.77. A negative depth gives negative sizes. Orthographic views ignore depth.
Vec2 Camera::HalfSizeAt(float depth) const {
    const float height = Orthographic ? OrthographicSize : depth * Tan(ToRadians(FieldOfView / 2));
    return {height * Aspect(), height};
}

Vec2 Camera::ScreenToViewport(Vec2 screenPoint) const {
    const Rect pixels = PixelRect();
    return {SafeRatio(screenPoint.x - pixels.x, pixels.width), SafeRatio(screenPoint.y - pixels.y, pixels.height)};
}

Ray Camera::ScreenRay(Vec2 screenPoint) const {
    return ViewportRay(ScreenToViewport(screenPoint));
}

Ray Camera::ViewportRay(Vec2 viewportPoint) const {
    // Sideways movement for each unit of depth: 0..1 becomes -1..1 and is scaled by the half size
    // at depth 1, so the centre (0.5, 0.5) looks straight ahead. Orthographic rays are parallel
    // and have none.
    const Vec2 slope = Orthographic ? Vec2() : Scale(viewportPoint * 2 - Vec2::One(), HalfSizeAt(1));
    return {ViewportToWorld(Vec3::FromXY(viewportPoint, NearClip)), Host().DirectionToWorld(Vec3::FromXY(slope, 1))};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 inViewport = WorldToViewport(point);
    const Rect pixels = PixelRect();
    return Vec3::FromXY(pixels.Min() + Scale(inViewport.XY(), pixels.Size()), inViewport.z);
}

// With a half width of 4, a point 2 to the right gives (0.5 + 1) / 2 = 0.75. Behind a perspective
// camera the negative half size mirrors x and y, so callers should look at z before using them.
Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = Host().DirectionToLocal(point - Host().Position());
    const Vec2 half = HalfSizeAt(local.z);
    return {(SafeRatio(local.x, half.x) + 1) / 2, (SafeRatio(local.y, half.y) + 1) / 2, local.z};
}

// Undoes WorldToViewport: 0.75 becomes 0.5, and times a half width of 4 it is 2 to the right
// again.
Vec3 Camera::ViewportToWorld(Vec3 viewportPoint) const {
    const Vec2 across = Scale(viewportPoint.XY() * 2 - Vec2::One(), HalfSizeAt(viewportPoint.z));
    return Host().Position() + Host().DirectionToWorld(Vec3::FromXY(across, viewportPoint.z));
}

}  // namespace engine
