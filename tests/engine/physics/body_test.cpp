/*
 * Plays small scenes through the physics steps and checks where bodies end up, how fast they move
 * and which contacts are reported. A test builds blocks and bodies with the fixture's helpers,
 * hangs a Probe on an object where it has to act in each step or record impacts, and runs time on
 * before it compares. Tests that rebuild their scene in a loop call Restart first. Several
 * expected values rest on a step of 0.02 s and a frame of 1/60 s.
 */
#include <limits>

#include "engine/physics/physics_settings.h"
#include "tests/engine/physics/physics_test.h"

namespace test {
namespace {

class BodyTest : public PhysicsTest {
protected:
    // Makes an upright capsule with its origin at its feet, so a walker on level ground at 0 has a
    // height of 0. The lock on X and Z keeps it from tipping over but lets it turn about Y. Each
    // walker gets a surface of its own, so two in one scene can differ in friction.
    static Body& Walker(Vec3 position, float friction) {
        Body& body = Make<Body>("Walker");
        body.SetMass(75);
        body.SetRotationLock(RotationLock::XZ);
        body.Host().SetPosition(position);
        auto& capsule = body.Host().Add<CapsuleCollider>();
        capsule.SetRadius(0.3f);
        capsule.SetCenter(Vec3::Up());
        auto& surface = Asset::Create<PhysicsSurface>();
        surface.Friction = friction;
        capsule.SetSurface(surface);
        return body;
    }
};

// The course runs along z: ten tiles with their tops at 0 as far as z = 20, a slab with its top at
// 0.15 that makes the kerb, a ramp of 15 degrees from z = 25, and a level top. The ramp climbs 10
// * sin 15 = 2.59 m, so the last block's top is at about 2.74.
TEST_F(BodyTest, AWalkerCrossesSeamsAKerbAndARampWithoutHoppingOrSnagging) {
    for (const float speed : {1.2f, 7.0f}) {
        Restart();
        for (int tile = 0; tile < 10; ++tile) Block({0, -0.5f, tile * 2.0f + 1}, {4, 1, 2});
        Block({0, -0.35f, 35}, {4, 1, 30});
        const Quat slope = Quat::Euler(-15, 0, 0);
        Block(Vec3{0, 0.15f, 25} + slope * Vec3{0, -0.5f, 5}, {4, 1, 10}, slope);
        const Vec3 top = Vec3{0, 0.15f, 25} + slope * Vec3{0, 0, 10};
        Block(top + Vec3{0, -0.5f, 10}, {4, 1, 20});

        Body& walker = Walker({0, 0, 1}, 0);
        float highestOnTiles = 0, highestAboveGround = 0;
        walker.Host().Add<Probe>().EachStep = [&] {
            // The vertical speed is handed back as it was, or gravity and the lift from kerb and
            // ramp would be wiped out in each step.
            walker.SetVelocity({0, walker.Velocity().y, speed});
            const Vec3 at = walker.Host().Position();
            if (at.z < 19) highestOnTiles = std::max(highestOnTiles, std::abs(at.y));
            const auto ground = Physics::CastRay(at + Vec3{0, 0.5f, 0}, Vec3::Down());
            // Around the kerb the round foot already rides up the edge while the ray under its
            // middle still meets the lower tile, so a gap there is not a hop.
            if (std::abs(at.z - 19.9f) > 0.3f)
                highestAboveGround = std::max(highestAboveGround, ground->Distance - 0.5f);
        };
        EXPECT_TRUE(RunUntil([&] { return walker.Host().Position().z > 40; }, 39 / speed * 1.1f)) << speed;
        EXPECT_LT(highestOnTiles, 0.003f) << speed;
        EXPECT_LT(highestAboveGround, 0.04f) << speed;
    }
}

TEST_F(BodyTest, HighFrictionHoldsOnARampAndZeroFrictionWins) {
    Block({0, -0.5f, 0}, {20, 1, 40}, Quat::Euler(-25, 0, 0));
    Body& gripping = Walker({-2, 0.1f, 0}, 5);
    Body& slipping = Walker({2, 0.1f, 0}, 0);
    // Kept awake in each step, so that friction has to hold it and not sleep.
    gripping.Host().Add<Probe>().EachStep = [&] { gripping.WakeUp(); };
    RunSeconds(0.5f);
    const Vec3 landed = gripping.Host().Position();
    RunSeconds(2);
    EXPECT_LT(Distance(gripping.Host().Position(), landed), 0.002f);
    EXPECT_LT(slipping.Host().Position().z, -5);
}

// With a mass of 2, the impulse of 4 adds 2 m/s and the force of 100 adds 50 * 0.02 = 1 m/s, so x
// ends at 3. The run of three steps shows that a force acts in one step only: acting in all three,
// it would bring x to 5.
TEST_F(BodyTest, PushesAreQueuedAndOutliveAVelocityWrite) {
    Body& ball = Ball({});
    ball.SetMass(2);
    ball.AddForce({4, 0, 0}, Push::Impulse);
    ball.AddForce({100, 0, 0});
    ball.AddForce({0, 1, 0}, Push::VelocityChange);
    ball.SetVelocity({0, 0, 5});
    EXPECT_EQ(ball.Velocity(), Vec3(0, 0, 5));
    RunSteps(3);
    EXPECT_EQ(ball.Velocity(), Vec3(3, 1, 5));
}

TEST_F(BodyTest, BothSidesOfAnImpactSeeItComing) {
    Body& left = Ball({-2, 0, 0});
    Body& right = Ball({2, 0, 0});
    left.SetVelocity({4, 0, 0});
    right.SetVelocity({-2, 0, 0});
    Probe& leftProbe = left.Host().Add<Probe>();
    Probe& rightProbe = right.Host().Add<Probe>();
    RunSeconds(1);

    for (const Probe* probe : {&leftProbe, &rightProbe}) {
        ASSERT_EQ(probe->Impacts.size(), 1u);
        EXPECT_NEAR(probe->Impacts[0].ImpactSpeed(), 6, 1e-3);
    }
    EXPECT_EQ(leftProbe.Impacts[0].Points[0].Normal, Vec3::Left());
    // If both weigh 1 and do not bounce, they go on together at (4 - 2) / 2 = 1 m/s, so the left
    // one changes by 1 - 4 = -3.
    EXPECT_NEAR(leftProbe.Impacts[0].Impulse.x, -3, 0.6);
    EXPECT_EQ(leftProbe.Impacts[0].OtherBody, &right);

    right.SetVelocity({10, 0, 0});
    RunSeconds(0.2f);
    EXPECT_EQ(leftProbe.Partings, 1);
}

// Also when a step takes it past the wall from afar.
TEST_F(BodyTest, AFastBodyDoesNotPassThroughAThinWall) {
    // At 50 m/s a step covers 1 m, ten times the wall's thickness. At 1200 m/s it covers 24 m, so
    // the very first step would end beyond the wall.
    for (const float speed : {50.0f, 1200.0f}) {
        Restart();
        Probe& wall = Block({0, 0, 20.3f}, {10, 10, 0.1f}).Host().Add<Probe>();
        Body& ball = Ball({});
        ball.Host().Get<SphereCollider>().SetRadius(0.1f);
        ball.SetVelocity({0, 0, speed});
        RunSeconds(1);
        EXPECT_LT(ball.Host().Position().z, 20.3f) << speed;
        ASSERT_EQ(wall.Impacts.size(), 1u) << speed;
        EXPECT_NEAR(wall.Impacts[0].ImpactSpeed(), speed, 0.1) << speed;
    }
}

// The post spans x from 0.75 to 0.95 and the car reaches to 1, so only the car's outer edge
// strikes it and a sweep of its middle alone would miss. The front starts at z = 2.15 and the post
// at 20, which takes 17.85 / 40 = 0.45 s of the 0.6 s run.
TEST_F(BodyTest, AFastWideBodyMeetsAPostWithItsFront) {
    Probe& post = Block({0.85f, 0, 20.1f}, {0.2f, 5, 0.2f}).Host().Add<Probe>();
    Body& car = Block({}, {2, 1, 4.3f}).Host().Add<Body>();
    car.SetUsesGravity(false);
    car.SetVelocity({0, 0, 40});
    RunSeconds(0.6f);
    ASSERT_FALSE(post.Impacts.empty());
    EXPECT_NEAR(post.Impacts[0].ImpactSpeed(), 40, 0.1);
}

// At 6 m/s each frame must show 0.1 m, while a step moves the ball 0.12 m. Five steps fall on six
// frames, so the position that frames see has to be smoothed between steps, even while the
// rotation is written in every frame.
TEST_F(BodyTest, FramesSeeEvenMotionThoughSomeHaveNoStep) {
    Body& ball = Ball({});
    ball.SetVelocity({6, 0, 0});
    RunFrames(5);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = ball.Host().Position().x;
        ball.Host().Turn(Quat::Euler(0, 1, 0));
        RunFrames();
        EXPECT_NEAR(ball.Host().Position().x - before, 0.1f, 1e-3) << frame;
    }
}

TEST_F(BodyTest, AWrittenPoseIsSeenAtOnceAndKeepsTheVelocity) {
    Body& ball = Ball({});
    ball.Host().SetActive(false);
    ball.SetVelocity({0, 0, 1});
    ball.Host().SetActive(true);
    RunFrames(4);
    Time::SetScale(0);
    ball.Host().SetPosition({50, 0, 0});
    EXPECT_EQ(Physics::OverlapSphere({50, 0, 0}, 0.1f).size(), 1u);
    RunFrames(2);
    EXPECT_EQ(ball.Host().Position(), Vec3(50, 0, 0));
    EXPECT_EQ(ball.Velocity(), Vec3(0, 0, 1));
}

TEST_F(BodyTest, CollidersJoinTheNearestBodyAndAKinematicOneRidesAlong) {
    Body& carrier = Ball({});
    Body& rider = Ball({0, 3, 0});
    rider.SetKinematic(true);
    rider.Host().SetParent(carrier.Host());
    BoxCollider& crate = Block({0, 0.5f, 0}, Vec3::One());
    EXPECT_FALSE(crate.AttachedBody());
    crate.Host().SetParent(carrier.Host());
    carrier.SetVelocity({10, 0, 0});
    RunSeconds(1);

    EXPECT_EQ(crate.AttachedBody(), &carrier);
    EXPECT_EQ(carrier.Velocity(), Vec3(10, 0, 0));
    // The rider's top is at 3.5, above the crate, so the ray meets it first. It answers with its
    // own body although it is a child of the carrier.
    EXPECT_EQ(Physics::CastRay(carrier.Host().Position().WithY(9), Vec3::Down())->Collider->AttachedBody(), &rider);

    carrier.DestroyNow();
    RunFrames(2);
    EXPECT_FALSE(crate.AttachedBody());
}

TEST_F(BodyTest, RotationLocksAreAboutLocalAxes) {
    Body& ball = Ball({});
    ball.Host().SetRotation(Quat::Euler(0, 90, 0));
    ball.SetRotationLock(RotationLock::Z);
    // After the turn of 90 degrees about Y, local Z lies along world X. This push is therefore
    // about the locked axis, and the later one about world Z is free.
    ball.AddTorque({1, 0, 0}, Push::Impulse);
    RunSteps(1);
    EXPECT_LT(ball.AngularVelocity().Length(), 1e-4);
    ball.AddTorque({0, 0, 1}, Push::Impulse);
    RunSteps(1);
    EXPECT_GT(ball.AngularVelocity().z, 1);
}

TEST_F(BodyTest, ARestingBodySleepsUntilItsGroundGoesOrTheLayersPart) {
    for (const bool byLayer : {false, true}) {
        Restart();
        auto& settings = Asset::Create<PhysicsSettings>();
        settings.Separate(9, LayerMask::Of({0}));
        Physics::Apply(settings);
        Object& ground = Ground().Host();
        Body& ball = Ball({0, 1, 0}, true);
        EXPECT_TRUE(RunUntil([&] { return ball.IsSleeping(); }, 2));
        // Nothing is called on the ball here, so the change to its ground alone has to wake it.
        byLayer ? ground.SetLayer(9) : ground.SetActive(false);
        RunSeconds(1);
        EXPECT_LT(ball.Host().Position().y, -3);
    }
}

// What a body found near it once must not hide from it what comes, goes or moves close by later.
TEST_F(BodyTest, AFallingBodyLandsOnWhatAppearsUnderItAndNotOnWhatLeft) {
    Body& ball = Ball({0, 3, 0}, true);
    Object& first = Block({0, -0.5f, 0}, {4, 1, 4}).Host();
    RunSeconds(0.1f);
    first.SetActive(false);
    // Its top is at 1.5, so the ball of radius 0.5 comes to rest at 2. On the first block it would
    // have stopped at 0.5.
    Block({0.5f, 1, 0}, {4, 1, 4});
    RunSeconds(2);
    EXPECT_NEAR(ball.Host().Position().y, 2, 0.05);
}

TEST_F(BodyTest, ImpossibleNumbersAreRefused) {
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    Ground();
    Body& ball = Ball({0, 0.5f, 0}, true);
    const std::function<void()> abuses[] = {
        [&] {
            ball.AddForce({kNan, 0, 0});
        },
        [&] {
            ball.AddTorque({0, kInfinity, 0});
        },
        [&] {
            ball.SetVelocity({0, 0, kNan});
        },
        [&] { ball.SetMass(0); },
        [&] { ball.Host().Get<SphereCollider>().SetRadius(kInfinity); },
        [&] {
            ball.Host().SetPosition({kNan, 0, 0});
        },
        [&] {
            Physics::CastRay({kNan, 0, 0}, Vec3::Down());
        },
    };
    for (const auto& abuse : abuses) {
        // Woken so that a bad value, if let through, would show in the two steps that follow.
        ball.WakeUp();
        abuse();
        RunSteps(2);
        EXPECT_FALSE(Errors().empty());
        EXPECT_NEAR(ball.Host().Position().y, 0.5f, 0.01f);
    }
}

}  // namespace
}  // namespace test
