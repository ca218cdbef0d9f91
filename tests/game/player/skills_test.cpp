/*
 * Exercises the parts that skills are built from: camera shake, damage, object pooling, thrown
 * balls, the sprint shield, camera rays and bullet sparks. Each test builds its own small scene,
 * lets frames or seconds pass and reads the result. Damage ends up in an entity's health, and a
 * thrown ball is hidden again after its time, for which the pool has to exist first.
 */
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "game/player/aiming/ray_shoot.h"
#include "game/player/skills/bullet_trace.h"
#include "game/player/skills/camera_shake.h"
#include "game/player/skills/entity.h"
#include "game/player/skills/kamejoko.h"
#include "game/player/skills/shield_sprint.h"
#include "game/player/skills/vorn_pool_manager.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

class SkillsTest : public test::EngineTest {
protected:
    /// A plain target standing there, with this much health.
    static Entity& MakeTarget(Vec3 position, int health) {
        auto& target = Make<Entity>("Target");
        target.Host().SetPosition(position);
        // The box is one metre wide, so a target at z = 6 can be met from z = 5.5 on.
        target.Host().Add<engine::BoxCollider>().SetSize(Vec3::One());
        target.health = health;
        return target;
    }
};

TEST_F(SkillsTest, AShakeJoltsTheRigForItsDurationAndRestsItWhereItWas) {
    auto& shake = Make<CameraShake>();
    // The configuration is found by its name. The checks below bear on its other two values: the
    // sideways jolt stays within 0.5, and the shake is over after 0.4 seconds.
    shake.shakeConfigs = {{"Slam", 0.5f, 0.4f}};
    shake.Host().SetLocalPosition({1, 2, 3});
    RunFrames();
    int done = 0;
    shake.Shake("Slam", [&] { ++done; });
    // Halfway through the 0.4 seconds the rig is off its place. At 0.5 seconds in all it is
    // exactly back and the callback has run once, so the small random offsets must not add up.
    RunSeconds(0.2f);
    const Vec3 jolt = shake.Host().LocalPosition() - Vec3{1, 2, 3};
    EXPECT_GT(jolt.Length(), 0);
    EXPECT_LE(std::abs(jolt.x), 0.5f);
    EXPECT_EQ(jolt.z, 0) << "only across the view";
    RunSeconds(0.3f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(shake.Host().LocalPosition(), (Vec3{1, 2, 3}));

    // The callback still runs for an unknown name, so a caller that waits for it does not hang.
    shake.Shake("Unknown", [&] { ++done; });
    RunFrames(2);
    EXPECT_EQ(done, 2) << "a name without a configuration is over at once";
}

TEST_F(SkillsTest, AnEntityLosesHealthUntilItHasDied) {
    auto& target = Make<Entity>();
    target.health = 100;
    // Sixty hits of 1 take 100 down to 40. No hit may be dropped or rounded away, however small it
    // is.
    for (int frame = 0; frame < 60; ++frame) target.Damaged(1, TypeDamaged::Laser, false);
    EXPECT_EQ(target.health, 40) << "a second of the eye laser at 60 frames";
    // Once dead, the entity ignores damage: the 30 would otherwise have left 10.
    target.Die();
    target.Damaged(30, TypeDamaged::Genki, false);
    EXPECT_EQ(target.health, 40);
    EXPECT_EQ(target.state, EntityState::Die);
}

TEST_F(SkillsTest, ThePoolHandsBackAHiddenCopyAndMakesANewOneWhileAllAreInUse) {
    auto& pool = Make<vornPoolManager>();
    Object& original = Object::Create("Spark");
    Object& first = pool.InitObject(original, {1, 0, 0}, Quat::Identity());
    Object& second = pool.InitObject(original, {2, 0, 0}, Quat::Identity());
    EXPECT_NE(&first, &second) << "the first is still in use";

    // Even with a delay of 0 the test lets a frame pass before it looks. The hidden copy then
    // serves the next request for the same original, switched on and moved to the new place.
    pool.DestroyObject(first, 0);
    RunFrames();
    EXPECT_FALSE(first.IsActive());
    Object& third = pool.InitObject(original, {3, 0, 0}, Quat::Identity());
    EXPECT_EQ(&third, &first);
    EXPECT_TRUE(third.IsActive());
    EXPECT_EQ(third.Position(), (Vec3{3, 0, 0}));

    // The copy stays visible for its delay of 0.5 seconds: still on at 0.3, off at 0.6.
    pool.DestroyObject(second, 0.5f);
    RunSeconds(0.3f);
    EXPECT_TRUE(second.IsActive());
    RunSeconds(0.3f);
    EXPECT_FALSE(second.IsActive());
}

TEST_F(SkillsTest, AThrownBallFliesForwardHurtsThePlainTargetItMeetsAndGoesBackToItsPoolInTime) {
    Make<vornPoolManager>();
    Entity& target = MakeTarget({0, 0, 6}, 5000);
    // This collider has no Entity and stands in the ball's path. The ball must pass it and still
    // reach the target behind it.
    Object& bystander = Make<engine::BoxCollider>("Bystander").Host();
    bystander.SetPosition({0, 0, 3});

    // The collider is a trigger, so the ball touches things without bouncing off them. Without
    // gravity it keeps to the line on which the target stands.
    Object& ball = Object::Create("Ball");
    ball.Add<engine::SphereCollider>().SetTrigger(true);
    auto& throw_ = ball.Add<Kamejoko>();
    throw_.m_Rigidbody = ball.Add<engine::Body>();
    throw_.m_Rigidbody->SetUsesGravity(false);
    throw_.forceAdd = 20;
    throw_.timeDisable = 1;
    RunSeconds(0.6f);
    // One throw hurts the target once, although the ball spends several steps inside its box.
    EXPECT_EQ(target.health, 5000 - Kamejoko::kDamage);
    EXPECT_GT(ball.Position().z, 6);

    // Thrown again before the first hide is due: the new throw has its whole time.
    RunSeconds(0.2f);
    // 0.8 of the first throw's 1 second have passed. Half a second later that first hide would be
    // overdue, yet the ball must still be there. It is hidden only once the second throw's own
    // second is over, checked at 1.1.
    ball.SetPosition({});
    throw_.OnStart();
    RunSeconds(0.5f);
    EXPECT_TRUE(ball.IsActive());
    EXPECT_EQ(target.health, 5000 - 2 * Kamejoko::kDamage);
    RunSeconds(0.6f);
    EXPECT_FALSE(ball.IsActive());
}

TEST_F(SkillsTest, TheSprintShieldHurtsOnlyPlainTargets) {
    Entity& target = MakeTarget({0, 0, 0}, 100);
    auto& shield = Make<ShieldSprint>("Shield");
    shield.dmg = 30;
    auto& area = shield.Host().Add<engine::BoxCollider>();
    area.SetTrigger(true);
    // The area reaches one metre to each side of the shield, so at z = 5 it is well clear of the
    // target at the origin.
    area.SetSize(Vec3::One() * 2);
    shield.Host().Add<engine::Body>().SetKinematic(true);
    shield.Host().SetPosition({0, 0, 5});
    RunFrames(2);
    EXPECT_EQ(target.health, 100);
    // The overlap lasts for 0.1 seconds and costs 30 once, not once for each physics step.
    shield.Host().SetPosition({});
    RunSeconds(0.1f);
    EXPECT_EQ(target.health, 70);
}

TEST_F(SkillsTest, CameraRaysFindWhatIsAheadAndRememberTheCrosshairsTarget) {
    auto& camera = Make<engine::Camera>("Camera");
    // The camera carries the main tag before the first frame runs, so the rays can find it when
    // they start.
    camera.Host().SetTag(std::string(engine::Camera::kMainTag));
    const Ref<Object> wall = Make<engine::BoxCollider>("Wall").Host();
    wall->SetPosition({0, 0, 10});
    auto& rays = Make<RayShoot>("Rays");
    RunFrames();

    EXPECT_EQ(rays.GetGameobject(), wall);
    // The wall is centred at z = 10 and its near face is at 9.5. A reach of 5 ends before that,
    // and a miss gives the zero vector.
    EXPECT_NEAR(rays.GetHitPoint().z, 9.5f, 0.01f);
    EXPECT_EQ(rays.GetHitPoint(5), Vec3{}) << "beyond its reach";
    // The second argument asks for the hit to be remembered, and GetStaticTarget then returns it.
    ASSERT_TRUE(rays.GetHit(20.0f, true));
    EXPECT_EQ(rays.GetStaticTarget(), wall) << "remembered without another ray";
    RayShoot::SetStaticPoint({1, 2, 3});
    EXPECT_EQ(rays.GetStaticPoint(), (Vec3{1, 2, 3}));

    // The first RayShoot remains the shared instance. The second component is gone after the
    // frames have run, while its object stays.
    Object& second = Object::Create("MoreRays");
    second.Add<RayShoot>();
    RunFrames();
    EXPECT_EQ(RayShoot::instance, Ref(rays));
    EXPECT_FALSE(second.Find<RayShoot>()) << "a second one removes itself";
}

TEST_F(SkillsTest, ATraceBurstsWhereAndWhichWayItIsTold) {
    auto& trace = Make<BulletTrace>();
    trace.bulletTrace = Make<engine::ParticleEmitter>("Sparks");
    // With no steady rate, any growth in the particle count comes from the burst of 5.
    trace.bulletTrace->Rate = 0;
    trace.bulletTrace->Burst = 5;
    RunFrames();
    const int before = trace.bulletTrace->ParticleCount();
    trace.BulletTraceFX({1, 2, 3}, Vec3::Right());
    EXPECT_EQ(trace.bulletTrace->Host().Position(), (Vec3{1, 2, 3}));
    // Both directions have length one, so a dot product of 1 means that they are the same.
    EXPECT_NEAR(Dot(trace.bulletTrace->Host().Forward(), Vec3::Right()), 1, 1e-5f);
    RunFrames();
    EXPECT_EQ(trace.bulletTrace->ParticleCount(), before + 5);
}

}  // namespace
}  // namespace game
