#include "game/player/rope/rope_points_maker.h"

namespace game {
namespace {

constexpr float phiSpeed = engine::kPi / 5;  ///< radians from one point to the next
constexpr float dz = 0.1f;                   ///< metres from one point to the next
constexpr float maxL = 20;                   ///< only this much of a rope is coiled
constexpr float maxR = 0.1f;                 ///< the radius of a coil that long, at the hand

}  // namespace

std::vector<Vec3> RopePointsMaker::CreateCurve(float distance) {
    const float coiled = std::min(distance, maxL);
    const float taper = engine::Tan(maxR / maxL);
    points = {{}};
    for (int step = 1; step <= engine::ToInt(coiled / dz); ++step) {
        points.push_back({taper * (coiled - step * dz), step * phiSpeed, step * dz});
    }
    points.push_back({.z = distance});
    return straighteningPoints(0);
}

std::vector<Vec3> RopePointsMaker::straighteningPoints(float progress) const {
    std::vector<Vec3> curve;
    for (const CPoint& point : points) curve.push_back(point.decreaseR(progress).ToVector3());
    return curve;
}

}  // namespace game
