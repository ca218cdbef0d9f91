/*
 * Places shapes at known spots and checks what rays, sphere casts and overlaps report about them.
 * Most tests query straight after building the scene, without running a step, so colliders must be
 * found as soon as they are placed. The last one also runs steps between changes of size.
 */
#include "engine/render/mesh.h"
#include "tests/engine/physics/physics_test.h"

namespace test {
namespace {

using QueryTest = PhysicsTest;

TEST_F(QueryTest, CastsMeetEveryShapeWhereItIs) {
    Block({0, 0, 10}, {2, 2, 2});
    Make<SphereCollider>().Host().SetPosition({10, 0, 10});
    auto& capsule = Make<CapsuleCollider>();
    capsule.SetAxis(CapsuleAxis::Z);
    capsule.Host().SetPosition({20, 0, 10});
    auto& mesh = Asset::Create<Mesh>();
    mesh.SetData({{{{-5, -5, 0}}, {{0, 5, 0}}, {{5, -5, 0}}}, {0, 1, 2}});
    auto& wall = Make<MeshCollider>();
    wall.SetMesh(mesh);
    wall.Host().SetPosition({30, 0, 10});

    // `front` is where the shape at that x begins: 10 - 1 for the box, 10 - 0.5 for the sphere, 10
    // - 1 for the capsule lying along z, and 10 for the flat mesh.
    for (const auto& [x, front] : {std::pair{0.0f, 9.0f}, {10, 9.5f}, {20, 9}, {30, 10}}) {
        for (const float radius : {0.0f, 0.25f}) {
            // The direction has a length of 7 on purpose: Distance must come out in metres and not
            // in multiples of it. A radius of 0 makes the cast a ray.
            const auto hit = Physics::CastSphere({x, 0, 0}, radius, {0, 0, 7});
            ASSERT_TRUE(hit) << x;
            EXPECT_NEAR(hit->Distance, front - radius, 0.01) << x;
            EXPECT_NEAR(hit->Point.z, front, 0.01) << x;
            EXPECT_NEAR(hit->Normal.z, -1, 1e-3) << x;
        }
        EXPECT_FALSE(Physics::CastRay({x, 0, 0}, Vec3::Forward(), front - 0.1f)) << x;
        EXPECT_EQ(Physics::OverlapSphere({x, 0, front - 0.2f}, 0.3f).size(), 1u) << x;
        EXPECT_EQ(Physics::OverlapCapsule({x, 0, 0}, {x, 0, front - 0.2f}, 0.3f).size(), 1u) << x;
        // The box is given by its half size, so it ends at front - 1 + 0.9, which is 0.1 short.
        // Turned by 45 degrees, its corner reaches (1 + 0.9) * 0.707 = 1.34 from the centre, and
        // so 0.34 into the shape.
        EXPECT_EQ(Physics::OverlapBox({x, 0, front - 1}, {1, 1, 0.9f}).size(), 0u) << x;
        EXPECT_EQ(Physics::OverlapBox({x, 0, front - 1}, {1, 1, 0.9f}, Quat::Euler(0, 45, 0)).size(), 1u) << x;
    }
}

// A turned plank, met at its tip by shapes a little short of it and a little into it.
TEST_F(QueryTest, OverlapsFollowTheTurnOfLongShapes) {
    const BoxCollider& plank = Block({}, {10, 1, 1}, Quat::Euler(10, 30, 0));
    const Vec3 tip = plank.Host().PointToWorld({5, 0, 0});
    const Vec3 along = plank.Host().DirectionToWorld(Vec3::Right());

    for (const float into : {0.05f, -0.05f}) {
        // The probing shapes reach 0.1 from their centre. For 0.05 the centre is 0.05 beyond the
        // tip and they enter the plank by 0.05; for -0.05 it is 0.15 beyond and they fall short.
        // An answer taken from the plank's upright bounds would count both.
        const Vec3 centre = tip + along * (0.1f - into);
        const size_t meets = into > 0 ? 1 : 0;
        EXPECT_EQ(Physics::OverlapBox(centre, Vec3::One() * 0.1f).size(), meets) << into;
        EXPECT_EQ(Physics::OverlapBox(centre, Vec3::One() * 0.1f, plank.Host().Rotation()).size(), meets) << into;
        EXPECT_EQ(Physics::OverlapCapsule(centre, centre + along * 3, 0.1f).size(), meets) << into;
    }
}

TEST_F(QueryTest, CastsHonourMasksAndSkipWhatTheyStartIn) {
    Block({0, 0, 0}, {2, 2, 2});
    Block({0, 0, 9}, Vec3::One()).Host().SetLayer(5);
    Block({0, 0, 3}, Vec3::One()).SetTrigger(true);
    Block({0, 0, 6}, Vec3::One()).Host().SetLayer(Physics::kIgnoreRaysLayer);

    const auto distance = [](float value) { return testing::Field(&RayHit::Distance, value); };
    // The block around the start is left out, and so is the one on the layer that rays ignore. The
    // trigger at 3 does count, with its face at 2.5, and the hits come nearest first.
    EXPECT_THAT(Physics::CastRayAll({}, Vec3::Forward()), testing::ElementsAre(distance(2.5f), distance(8.5f)));
    EXPECT_EQ(Physics::CastRay({}, Vec3::Forward(), kInfinity, LayerMask::Of({5}))->Distance, 8.5f);
    EXPECT_FALSE(Physics::CastRay({}, Vec3::Zero()));
    RayHit buffer[1];
    // With room for a single hit, the nearest one must be kept.
    EXPECT_EQ(Physics::CastRayInto(buffer, {}, Vec3::Forward()).back().Distance, 2.5f);
}

TEST_F(QueryTest, AShortSlantedRayOntoHugeGroundIsExact) {
    Ground();
    const auto hit = Physics::CastRay({900, 0.5f, -900}, {1, -1, 0}, 1);
    ASSERT_TRUE(hit);
    // The direction is not of unit length, but the limit of 1 is in metres: the ray meets the
    // ground after 0.5 * 1.414 = 0.71 m, having gone 0.5 along x.
    EXPECT_EQ(hit->Point, Vec3(900.5f, 0, -900));
    EXPECT_EQ(hit->Normal, Vec3::Up());
}

TEST_F(QueryTest, AFixedBlockIsMetAsItGrowsWiderThanAStreetAndShrinksBack) {
    BoxCollider& block = Block({0, -1, 0}, {2, 2, 2});
    Block({150, -1, 0}, {2, 2, 2});
    Body& ball = Ball({0, 1, 0}, true);
    const auto groundAt = [](float x) { return Physics::CastRay({x, 5, 0}, Vec3::Down(), 10).has_value(); };

    // A width of 300 spans x from -150 to 150 and so covers -100, which a width of 2 does not. The
    // small block at 150 must be found at either width, and the ball must stay on the changing
    // block throughout.
    for (const float width : {300.0f, 2.0f, 300.0f}) {
        block.SetSize({width, 2, 2});
        RunSteps(50);
        EXPECT_TRUE(groundAt(0)) << width;
        EXPECT_TRUE(groundAt(150)) << width;
        EXPECT_EQ(groundAt(-100), width > 200) << width;
        EXPECT_EQ(Physics::OverlapSphere({-100, 0, 0}, 0.5f).size(), width > 200 ? 1u : 0u) << width;
    }
    EXPECT_NEAR(ball.Host().Position().y, 0.5f, 0.05f);
}

}  // namespace
}  // namespace test
