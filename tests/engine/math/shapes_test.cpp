/*
 * Checks planes, bounds, curves and gradients with values that can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/math/curve.h"
#include "engine/math/geometry.h"
#include "engine/math/gradient.h"
#include "engine/math/matrix.h"

namespace engine {
namespace {

TEST(Geometry, RaysMeetAPlaneOnlyAhead) {
    const Plane floor = Plane::Through({0, -3, 0}, Vec3::Up());
    EXPECT_EQ(floor.Cast({{}, Vec3::Down()}), 3);
    EXPECT_FALSE(floor.Cast({{}, Vec3::Up()}));
    EXPECT_FALSE(floor.Cast({{}, Vec3::Right()}));
}

TEST(Geometry, BoundsFollowATransform) {
    // A quarter turn about y swaps the x and z extents, and the offset moves the centre alone.
    const Bounds turned = Bounds{{}, {1, 2, 3}}.Transformed(Mat4::Compose({7, 0, 0}, Quat::Euler(0, 90, 0)));
    EXPECT_EQ(turned, (Bounds{{7, 0, 0}, {3, 2, 1}}));
}

TEST(Curve, WrapsBeyondItsKeys) {
    // The curve climbs 10 per unit from 1 to 3. 3.5 lies 0.5 past the end: Loop reads it as 1.5,
    // giving 15, and PingPong turns back to 2.5, giving 25.
    Curve curve = Curve::Linear(1, 10, 3, 30);
    const std::pair<CurveWrap, float> cases[] = {
        {CurveWrap::Clamp, 30}, {CurveWrap::Loop, 15}, {CurveWrap::PingPong, 25}};
    for (const auto& [wrap, value] : cases) {
        curve.Wrap = wrap;
        EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), value);
    }
    EXPECT_EQ(Curve{}.Evaluate(1), 0);
}

TEST(Gradient, BlendsBetweenKeysAndHoldsOutside) {
    const Gradient gradient = Gradient::Between(Color::Black(), Color::FromHsv(1 / 3.0f, 1, 1));
    EXPECT_EQ(gradient.Evaluate(-1), Color::Black());
    EXPECT_NEAR(gradient.Evaluate(0.5f).g, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace engine
