/*
 * Tests props that stand fixed until something hits them hard, and a loose body that is kept near
 * its parent. The fixture stands a post on the ground, and the tests drive a heavy block into it
 * or throw it directly, then read the bodies' motion.
 */
#include "game/world/props/pdo_configuration.h"
#include "game/world/props/pseudo_dynamic_object.h"
#include "game/world/props/rigid_body_slow_down.h"
#include "tests/engine/physics/physics_test.h"

namespace test {
namespace {

using namespace game;

class PropsTest : public PhysicsTest {
protected:
    static constexpr Vec3 kPlace{0.6f, 2, 10};

    PropsTest() {
        Ground();
        Object& post = Block(kPlace, {0.2f, 4, 0.2f}).Host();
        // The post is inactive while the component is added and given its config, so that the
        // config is in place by the time the component becomes active.
        post.SetActive(false);
        post_ = post.Add<PseudoDynamicObject>();
        post_->m_Config = Asset::Create<PdoConfiguration>();
        post.SetActive(true);
        Make<PDOManager>().m_PdoConfigs = {post_->m_Config};
    }

    static Body& Ram(float speed) {
        // The ram's centre runs along x = 0 and the post stands at x = 0.6, so the blow lands off
        // centre and could spin the ram.
        Body& ram = Block({0, 1, 7}, {2, 1, 4}).Host().Add<Body>();
        ram.SetMass(1500);
        ram.SetUsesGravity(false);
        ram.SetVelocity({0, 0, speed});
        return ram;
    }

    Ref<PseudoDynamicObject> post_;
};

TEST_F(PropsTest, AGentleBumpLeavesItStanding) {
    Ram(4);
    RunSeconds(1);
    EXPECT_FALSE(post_->OwnRigidbody());
}

TEST_F(PropsTest, AHardHitThrowsItWithoutStoppingOrSpinningTheCar) {
    const Body& ram = Ram(20);
    RunSeconds(0.3f);
    EXPECT_GT(post_->Host().Position().z, kPlace.z + 2);
    EXPECT_GT(ram.Velocity().z, 16);
    EXPECT_LT(std::abs(ram.AngularVelocity().y), 1);
}

TEST_F(PropsTest, ItFliesNoFasterThanItsCapAndStandsAgainOnceSwitchedOff) {
    post_->ReplaceOnDynamic({0, 190 * 100, 0});
    RunSteps(2);
    EXPECT_NEAR(post_->OwnRigidbody()->Velocity().y, 75, 0.5f);

    // Disabling the component alone keeps the thrown body; it takes switching the whole object off
    // and on to stand the post up again.
    post_->SetEnabled(false);
    EXPECT_TRUE(post_->OwnRigidbody());
    post_->SetEnabled(true);
    post_->Host().SetActive(false);
    post_->Host().SetActive(true);
    RunSteps(2);
    EXPECT_FALSE(post_->Host().Find<Body>());
    EXPECT_EQ(Physics::CastRay(kPlace.WithZ(0), Vec3::Forward())->Collider->Host().Position(), kPlace);
}

TEST_F(PropsTest, ALooseBodyIsFetchedBackToItsParent) {
    Body& anchor = Ball({20, 5, 0});
    Body& loose = Ball({22, 5, 0});
    loose.Host().SetParent(anchor.Host());
    loose.Host().Add<RigidBodySlowDown>().MainRigidbody = anchor;
    RunFrames();
    // The offset was 2 long at the start (22 - 20). Moved out to 3.5 along another axis, the ball
    // comes back to length 2 in that new direction.
    loose.Host().SetLocalPosition({0, 3.5f, 0});
    RunFrames();
    EXPECT_EQ(loose.Host().LocalPosition(), Vec3(0, 2, 0));
}

}  // namespace
}  // namespace test
