/*
 * Solves a two-bone limb as a triangle of known side lengths.
 */
#include "engine/animation/ik_goals.h"

namespace engine {

Vec3 BendPoint(Vec3 root, Vec3 goal, Vec3 hint, float upperLength, float lowerLength) {
    const Vec3 axis = (goal - root).Normalized();
    const float shortest = std::abs(upperLength - lowerLength) + kTinyLength;
    // The tiny length keeps the reach above zero for equal bones, as it divides below.
    const float reach = Clamp(Distance(root, goal), shortest, upperLength + lowerLength);
    // Lengths 3 and 4 with a reach of 5 give 18 / 10 = 1.8 along the axis, and 2.4 outward.
    const float along = (Square(upperLength) - Square(lowerLength) + Square(reach)) / (2 * reach);

    Vec3 outward = ProjectOnPlane(hint - root, axis).Normalized();
    if (outward == Vec3::Zero()) outward = AnyPerpendicular(axis);
    return root + axis * along + outward * std::sqrt(std::max(Square(upperLength) - Square(along), 0.0f));
}

}  // namespace engine
