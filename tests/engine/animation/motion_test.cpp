// Root motion and inverse kinematics.
#include "engine/animation/ik_goals.h"
#include "engine/animation/root_motion.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_surface.h"
#include "engine/reflect/description.h"
#include "tests/engine/animation/animation_fixture.h"

namespace engine {
namespace {

// Receives both callbacks: it keeps the last root motion for the test to read, and hands over the
// goals that the test has set beforehand.
struct Driver : Component, RootMotionHandler, IkHandler {
    RootMotion Last;
    IkGoals Goals;

    void OnRootMotion(const RootMotion& motion) override { Last = motion; }
    void OnIk(IkGoals& goals) override { goals = Goals; }
};

class MotionTest : public test::AnimationFixture {
protected:
    static constexpr float kPace = 3;

    MotionTest() {
        // The clip leaves the bones at 0, so any travel comes from RootVelocity alone.
        AnimationClip& walk = Slide(0, 0, 0.7f, true);
        walk.RootVelocity = {0, 0, kPace};
        machine_.Parameters = {{"Stop", ParameterKind::Trigger}};
        AddState("Walk", walk).Transitions = {{.To = "Stand", .Conditions = {{"Stop"}}}};
        AddState("Stand", Slide(0, 0));
        // The animator advances with the physics steps, in time with the body that it moves.
        animator_.Clock = AnimatorClock::PhysicsStep;
    }

    /// A slab whose top surface starts at `nearEdge` and runs on along z at that pitch.
    static void AddSlab(Vec3 nearEdge, float length, float pitch = 0) {
        auto& box = Make<BoxCollider>();
        box.Host().SetPose(nearEdge, Quat::Euler(pitch, 0, 0));
        box.SetSize({4, 1, length});
        // Shifts the box down by half its thickness and forward by half its length, so the host's
        // origin lies on the near top edge and the pitch turns about that edge.
        box.SetCenter({0, -0.5f, length / 2});
    }

    static PhysicsSurface& Surface(float friction) {
        auto& surface = Asset::Create<PhysicsSurface>();
        surface.Friction = friction;
        return surface;
    }
};

TEST_F(MotionTest, WalksACapsuleOverSeamsAKerbAndARampAndStandsStillThere) {
    constexpr float kKerb = 0.15f, kKerbZ = 10, kRampZ = 14;
    // Six tiles of 2 m run from z = -2 to 10 with a seam at each joint. The kerb slab follows,
    // 0.15 m higher, and at z = 14 the ramp begins, where a pitch of -15 degrees rises along z.
    for (int tile = 0; tile < 6; ++tile) AddSlab({0, 0, 2.0f * tile - 2}, 2);
    AddSlab({0, kKerb, kKerbZ}, kRampZ - kKerbZ);
    AddSlab({0, kKerb, kRampZ}, 10, -15);
    // Keeps the capsule upright; otherwise it could tip over at the kerb.
    host_.Add<Body>().SetRotationLock(RotationLock::All);
    auto& capsule = host_.Add<CapsuleCollider>();
    capsule.SetRadius(0.35f);
    capsule.SetCenter(Vec3::Up());
    capsule.SetSurface(Surface(0));
    animator_.UseRootMotion = true;

    float highestOnTiles = 0, highestOnKerb = 0;
    // At 3 m/s the 18 m take 6 s, so the limit of 6.4 s leaves little room for being held up at an
    // edge.
    const bool arrived = RunUntil(
        [&] {
            const Vec3 at = host_.Position();
            // Measuring ends half a metre before each edge, because the rounded capsule of radius
            // 0.35 touches the next slab before its centre gets there.
            if (at.z < kKerbZ - 0.5f) highestOnTiles = std::max(highestOnTiles, at.y);
            if (at.z < kRampZ - 0.5f) highestOnKerb = std::max(highestOnKerb, at.y);
            return at.z > 18;
        },
        18 / kPace + 0.4f);
    EXPECT_TRUE(arrived) << "snagged at " << host_.Position().z;
    EXPECT_LT(highestOnTiles, 0.01f);
    EXPECT_LT(highestOnKerb, kKerb + 0.1f);

    animator_.SetTrigger("Stop");
    // Without friction the capsule would slide down the ramp once the walk no longer drives it.
    capsule.SetSurface(Surface(2));
    // Time to settle, so that only later creeping is measured.
    RunSeconds(0.5f);
    const Vec3 resting = host_.Position();
    RunSeconds(3);
    EXPECT_LT(Distance(host_.Position(), resting), 0.005f);
}

TEST_F(MotionTest, AHandlerGetsTheMotionInWorldSpaceAndNothingElseMoves) {
    const auto& driver = host_.Add<Driver>();
    // Facing right turns the clip's velocity along local z into one along world x.
    host_.SetForward(Vec3::Right());
    // With a handler present the motion is reported but not applied, whether the flag is off or
    // on.
    for (const bool useRootMotion : {false, true}) {
        animator_.UseRootMotion = useRootMotion;
        RunSeconds(0.2f);
        EXPECT_LT(Distance(driver.Last.Velocity, {kPace, 0, 0}), 1e-3f);
        EXPECT_EQ(host_.Position(), Vec3::Zero());
    }
}

TEST_F(MotionTest, TheHeadTurnsWithinItsClampAndTheHandReachesItsGoal) {
    Object& root = host_.CreateChild("Model").CreateChild("root");
    Object& head = root.CreateChild("head", Vec3::Up());
    Object& elbow = root.CreateChild("upper").CreateChild("lower", Vec3::Down());
    const Object& hand = elbow.CreateChild("hand", Vec3::Down());
    auto& rig = Asset::Create<HumanoidRig>();
    rig.RootBone = "root";
    // Paths begin at the root bone and leave out "Model", which stands between it and the
    // animator's host.
    rig.Paths = {{HumanBone::Head, "root/head"},
                 {HumanBone::LeftUpperArm, "root/upper"},
                 {HumanBone::LeftForearm, "root/upper/lower"},
                 {HumanBone::LeftHand, "root/upper/lower/hand"}};
    animator_.SetRig(rig);
    machine_.Layers[0].States[0].Clips[0].Clip->Tracks = {{.Path = "root/head", .Values = {0, 0, 0, 1}}};

    IkGoals& goals = host_.Add<Driver>().Goals;
    // The target lies behind the head and slightly to its right, about 169 degrees from forward. A
    // clamp weight of 0.5 stops the turn at a quarter circle, so the head ends up facing right.
    goals.Look = {.Position = {1, 1, -5}, .Weight = 1, .ClampWeight = 0.5f};
    // Both arm bones are 1 m long. With the hand 1.2 m away the elbow sits above the midpoint, 0.6
    // along z and sqrt(1 - 0.36) = 0.8 off the line, on the side of the hint.
    goals.LeftHand = {.Position = {0, 0, 1.2f}, .PositionWeight = 1, .ElbowHint = {-3, 0, 0}, .ElbowWeight = 1};
    RunFrames(5);

    EXPECT_LT(Angle(head.Forward(), Vec3::Right()), 0.1f);
    EXPECT_LT(Distance(hand.Position(), {0, 0, 1.2f}), 1e-3f);
    EXPECT_LT(Distance(elbow.Position(), {-0.8f, 0, 0.6f}), 1e-3f);
}

}  // namespace
}  // namespace engine
