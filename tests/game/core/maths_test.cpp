/*
 * Checks curves, damping, near plane corners, ring meshes and debug spheres against values that
 * can be worked out by hand. The sphere test needs the engine's frames; the others call plain
 * functions.
 */
#include <gtest/gtest.h>

#include "engine/render/frustum.h"
#include "engine/render/mesh_data.h"
#include "game/core/maths/debug_draw.h"
#include "game/core/maths/interpolation.h"
#include "game/core/maths/math.h"
#include "game/core/maths/ring_primitive.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

TEST(Interpolation, EachCurveHasItsShape) {
    // 3t² - 2t³ at 0.25 is 0.15625. At the halfway point the next two curves lie equally far above
    // and below the straight line.
    EXPECT_FLOAT_EQ(Interpolation::LerpS(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Interpolation::LerpS2(0.0f, 10.0f, 0.5f), 6.25f);
    EXPECT_FLOAT_EQ(Interpolation::LerpS3(0.0f, 10.0f, 0.5f), 3.75f);
    // The third argument is the change, not the end: at 3 of 4 the result is 1 + 4 * (2 - 0.5³) =
    // 8.5.
    EXPECT_FLOAT_EQ(Interpolation::EaseInOutCubic(3, 1, 8, 4), 8.5f);

    const Vec3 points[] = {{0, 0, 0}, {1, 2, 0}, {2, 2, 0}, {3, 0, 0}};
    EXPECT_EQ(Interpolation::CatmullRom(points[0], points[1], points[2], points[3], 0.5f), (Vec3{1.5f, 2.25f, 0}));
    EXPECT_EQ(Interpolation::Cubic(points[0], points[1], points[2], points[3], 1), points[2]);
}

TEST(Math, SmoothDampWithoutSmoothingTimeArrivesAtOnce) {
    float velocity = 0;
    // A smoothing time of 0 must not end in a division that leaves the velocity infinite or not a
    // number.
    EXPECT_NEAR(Math::SmoothDamp(0, 10, velocity, 0, engine::kInfinity, 0.02f), 10, 0.001f);
    EXPECT_TRUE(std::isfinite(velocity));
}

TEST(Math, FindsTheCornersOfTheNearPlane) {
    const auto corners = Math::GetNearPlanePoints(engine::Frustum::Of(engine::Mat4::Perspective(90, 2, 1, 10)).Planes);
    // At distance 1 a 90 degree view is 1 high each way and, with aspect 2, 2 wide. The order is
    // bottom right, top right, top left, bottom left.
    EXPECT_EQ(corners, (std::array{Vec3{2, -1, 1}, Vec3{2, 1, 1}, Vec3{-2, 1, 1}, Vec3{-2, -1, 1}}));
}

TEST(RingPrimitive, LimitsItsSegmentsAndFacesAlongItsNormals) {
    // At two vertices a segment, 500 segments are cut to 100 and 2 are raised to 3.
    EXPECT_EQ(RingPrimitive::GenerateGeometry(3, 3, 0.1f, 500).Vertices.size(), 200u);
    const engine::MeshData ring = RingPrimitive::GenerateGeometry(3, 3, 0.1f, 2);
    ASSERT_EQ(ring.Vertices.size(), 6u);
    const auto corner = [&](int index) { return ring.Vertices[ring.Indices[index]].Position; };
    EXPECT_GT(Dot(Cross(corner(1) - corner(0), corner(2) - corner(0)), ring.Vertices[0].Normal), 0);
}

using DebugSpheres = test::EngineTest;

TEST_F(DebugSpheres, TheOneWithLeastTimeLeftMakesRoom) {
    DebugDraw::Sphere({}, 1, Color::Red(), 0);
    // One sphere more than fits. Had a longer-lived one been dropped, the first would have expired
    // too and the count would be one short.
    for (size_t i = 0; i < DebugDraw::kMostSpheres; ++i) DebugDraw::Sphere({}, 1, Color::Red(), 2);
    RunFrames(2);
    EXPECT_EQ(DebugDraw::Instance()->SphereCount(), DebugDraw::kMostSpheres);
    RunFrames();
    EXPECT_EQ(DebugDraw::Instance()->SphereCount(), 0u);
}

}  // namespace
}  // namespace game
