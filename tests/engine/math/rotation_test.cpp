/*
 * Checks rotations and projections against results worked out by hand, in a left-handed space
 * where Euler angles are degrees given as pitch, yaw and roll.
 */
#include <gtest/gtest.h>

#include "engine/math/matrix.h"

namespace engine {
namespace {

Vec3 Projected(const Mat4& projection, Vec3 point) {
    const Vec4 clip = projection * Vec4::FromXYZ(point, 1);
    return clip.XYZ() / clip.w;
}

constexpr float kTolerance = 1e-3f;

TEST(Rotation, IsLeftHandedAndAppliesRollThenPitchThenYaw) {
    EXPECT_EQ(Quat::Euler(0, 90, 0) * Vec3::Forward(), Vec3::Right());
    EXPECT_EQ(Quat::Euler(90, 0, 0) * Vec3::Forward(), Vec3::Down());
    // Roll takes right to up, pitch takes up to forward, and yaw takes forward back to right;
    // another order would end elsewhere.
    EXPECT_EQ(Quat::Euler(90, 90, 90) * Vec3::Right(), Vec3::Right());
    EXPECT_FLOAT_EQ(SignedAngle(Vec3::Forward(), Vec3::Left(), Vec3::Up()), -90);
}

TEST(Rotation, SurvivesAnglesAxesAndMatrices) {
    // At a pitch of 90, yaw and roll turn about the same axis, so {90, 40, 0} comes back only if
    // roll is taken as 0.
    for (const Vec3 angles :
         {Vec3{0, 0, 0}, Vec3{30, 200, 10}, Vec3{330, 45, 180}, Vec3{0, 180, 0}, Vec3{0, 5, 175}, Vec3{90, 40, 0}}) {
        const Quat rotation = Quat::Euler(angles);
        EXPECT_LT(Distance(rotation.EulerAngles(), angles), kTolerance);
        EXPECT_LT(Angle(Quat::LookRotation(rotation * Vec3::Forward(), rotation * Vec3::Up()), rotation), kTolerance);

        const Mat4 matrix = Mat4::Compose({1, 2, 3}, rotation, {-2, 3, 4});
        EXPECT_EQ(matrix.TransformVector(Vec3::Right()), rotation * (Vec3{-2, 0, 0}));
        EXPECT_EQ(matrix.Inverse().TransformPoint(matrix.TransformPoint(Vec3::One())), Vec3::One());
    }
}

TEST(Rotation, DegenerateDirectionsGiveUsableResults) {
    EXPECT_EQ(Quat::LookRotation({}), Quat::Identity());
    EXPECT_EQ(Quat::LookRotation(Vec3::Up()) * Vec3::Forward(), Vec3::Up());
    EXPECT_EQ(Quat::FromTo(Vec3::Up(), Vec3::Down()) * Vec3::Up(), Vec3::Down());
    EXPECT_EQ((Vec3{1e-6f, 0, 0}).Normalized().Length(), 0);
    EXPECT_NEAR(Slerp(Vec3::Right(), Vec3::Left() * 3, 0.5f).Length(), 2, kTolerance);
}

TEST(Rotation, BlendsTheShortWayAndStopsAtTheTarget) {
    const Quat from = Quat::Euler(0, 350, 0);
    const Quat to = Quat::Euler(0, 30, 0);
    // The way from 350 to 30 through 0 is 40 degrees, so half of it ends at 10 and a step of 15 at
    // 5.
    EXPECT_NEAR(Slerp(from, to, 0.5f).EulerAngles().y, 10, kTolerance);
    EXPECT_NEAR(Slerp(from, to, 7).EulerAngles().y, 30, kTolerance);
    EXPECT_NEAR(RotateTowards(from, to, 15).EulerAngles().y, 5, kTolerance);
    EXPECT_EQ(RotateTowards(from, to, 90), to);
}

TEST(Projection, MapsTheFrustumToTheUnitCube) {
    // The camera stands at x = 5 and looks along +x, with -z to its right. At the near distance of
    // 1 the view reaches 1 up and 2 aside, so {6, 1, -2} is the near top right corner.
    const Mat4 camera = Mat4::Perspective(90, 2, 1, 10) * Mat4::View({5, 0, 0}, Quat::Euler(0, 90, 0));
    EXPECT_EQ(Projected(camera, {6, 1, -2}), (Vec3{1, 1, -1}));
    EXPECT_EQ(Projected(camera, {15, 0, 0}), (Vec3{0, 0, 1}));
    EXPECT_EQ(Projected(Mat4::Orthographic(0, 4, 0, 2, 1, 3), {4, 0, 3}), (Vec3{1, -1, 1}));
}

}  // namespace
}  // namespace engine
