#include "engine/render/shadow_cascades.h"

namespace engine {
namespace {

// All in metres.
constexpr float kNearSide = 54;
constexpr float kNearLead = 21;  ///< from the camera to the near box's centre
constexpr float kFarSide = 512;
constexpr float kFarStride = 48;  ///< a whole number of its pixels
constexpr float kHalfDepth = 420;

/// Boxes move by whole pixels, or the edges of shadows would crawl.
Vec3 Snapped(Vec3 point, float step) {
    return Vec3{Round(point.x / step), Round(point.y / step), Round(point.z / step)} * step;
}

Mat4 Box(Vec3 centre, float side) {
    const float half = side / 2;
    return Mat4::Orthographic(centre.x - half, centre.x + half, centre.y - half, centre.y + half, centre.z - kHalfDepth,
                              centre.z + kHalfDepth);
}

}  // namespace

ShadowCascades ShadowCascades::Around(Vec3 eye, Vec3 eyeForward, Vec3 sunDirection) {
    const Mat4 fromSun = Mat4::View({}, Quat::LookRotation(sunDirection));
    const Vec3 far = Snapped(fromSun.TransformPoint(eye), kFarStride);
    const Vec3 near = Snapped(fromSun.TransformPoint(eye + eyeForward * kNearLead), kNearSide / kNearPixels);
    return {Box(near.WithZ(far.z), kNearSide) * fromSun, Box(far, kFarSide) * fromSun};
}

}  // namespace engine
