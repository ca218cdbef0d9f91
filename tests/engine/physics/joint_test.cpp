/*
 * Builds bodies held by joints, lets them fall, swing or be pushed, and checks that the joints
 * hold and keep their limits. The fixture's helpers make a ragdoll as a tree of objects, in which
 * each jointed bone is a child of the bone it hangs from. A bone's local position therefore shows
 * directly how far its joint has been pulled apart. The last test runs many separate groups on
 * several threads and compares them with one another.
 */
#include "engine/base/workers.h"
#include "engine/physics/joints.h"
#include "tests/engine/physics/physics_test.h"

namespace test {
namespace {

class JointTest : public PhysicsTest {
protected:
    /// A bone that starts at `offset` from its parent and runs along `reach`.
    static Body& Bone(Object& parent, Vec3 offset, Vec3 reach, float radius, float mass) {
        // The bone's origin is the end that meets its parent, and the capsule's centre lies half
        // of `reach` away from it. Only the length and centre follow `reach`, not the capsule's
        // axis, which is left as it is; the callers all pass vertical ones.
        Object& bone = parent.CreateChild("bone", offset);
        auto& capsule = bone.Add<CapsuleCollider>();
        capsule.SetRadius(radius);
        capsule.SetHeight(reach.Length());
        capsule.SetCenter(reach / 2);
        Body& body = bone.Add<Body>();
        body.SetMass(mass);
        body.SetAngularDrag(1);
        return body;
    }

    template <class Kind>
    static Kind& Join(Body& body, Vec3 axis) {
        Kind& joint = body.Host().Add<Kind>();
        // Needs a parent that already has its Body, so a ragdoll is built from the hips outwards.
        joint.Connected = body.Host().Parent()->Find<Body>();
        joint.Axis = axis;
        joint.Friction = 1;
        return joint;
    }

    static void Limb(Body& trunk, Vec3 offset, float length, float mass) {
        Body& upper = Bone(trunk.Host(), offset, {0, -length, 0}, 0.07f, mass);
        Join<ConeTwistJoint>(upper, Vec3::Down());
        Body& lower = Bone(upper.Host(), {0, -length, 0}, {0, -length, 0}, 0.06f, mass / 2);
        Join<HingeJoint>(lower, Vec3::Right()).SetLimits(AngleLimits{0, 120});
        // Starts the knee or elbow bent. Only the rotation changes, so the local position still
        // gives the joint's offset.
        lower.Host().SetLocalRotation(Quat::Euler(40, 0, 0));
    }
};

TEST_F(JointTest, AThrownRagdollKeepsItsLimbsAndComesToRest) {
    Ground();
    for (const Vec3 velocity : {Vec3{0, 0, 0.5f}, Vec3{6, 4, 2}, Vec3{-3, -25, 8}}) {
        Object& doll = Object::Create("Doll");
        // Kept inactive until all eleven bones are joined and have their velocity, so that no
        // half-built doll is ever stepped. The search for bones must include inactive ones for the
        // same reason.
        doll.SetActive(false);
        Body& hips = Bone(doll, {0, 1.5f, 0}, {0, 0.3f, 0}, 0.14f, 15);
        Body& chest = Bone(hips.Host(), {0, 0.3f, 0}, {0, 0.35f, 0}, 0.15f, 20);
        Join<ConeTwistJoint>(chest, Vec3::Up()).SwingLimit = 25;
        Join<ConeTwistJoint>(Bone(chest.Host(), {0, 0.35f, 0}, {0, 0.25f, 0}, 0.11f, 5), Vec3::Up());
        for (const float side : {-1.0f, 1.0f}) {
            Limb(hips, {0.1f * side, 0, 0}, 0.45f, 8);
            Limb(chest, {0.24f * side, 0.3f, 0}, 0.3f, 3);
        }
        const auto bones = doll.FindAllInChildren<Body>(Search::IncludeInactive);
        std::vector<Vec3> offsets;
        for (const Ref<Body>& bone : bones) {
            bone->SetVelocity(velocity);
            offsets.push_back(bone->Host().LocalPosition());
        }
        doll.SetActive(true);

        float widestGap = 0;
        for (int frame = 0; frame < 240; ++frame) {
            RunFrames();
            // Starts at 1 because the first bone is the hips, which hang on no joint and whose
            // local position changes as the doll flies.
            for (size_t i = 1; i < bones.size(); ++i) {
                widestGap = std::max(widestGap, Distance(bones[i]->Host().LocalPosition(), offsets[i]));
            }
        }
        // The throw at -25 m/s has a length of about 26.4 and is allowed the wider gap; the other
        // two, of 0.5 and about 7.5, must stay within 0.1.
        EXPECT_LT(widestGap, velocity.Length() > 20 ? 0.35f : 0.1f);
        EXPECT_NEAR(hips.Host().Position().y, 0.15f, 0.15f);
        for (const Ref<Body>& bone : bones) EXPECT_LT(bone->Velocity().Length(), 0.1f) << velocity.y;
        doll.DestroyNow();
    }
}

TEST_F(JointTest, AHingeStopsAtItsLimitsOnTheSideTheyName) {
    Body& turret = Ball({});
    auto& hinge = turret.Host().Add<HingeJoint>();
    hinge.Axis = Vec3::Up();
    hinge.SetLimits(AngleLimits{-10, 70});
    float torque = 0;
    // A torque lasts for one step, so it is given again in each. The small part about X pushes
    // across the hinge's axis, which the hinge has to resist.
    turret.Host().Add<Probe>().EachStep = [&] { turret.AddTorque({0.1f, torque, 0}); };

    for (const auto& [push, stop] : {std::pair{0.5f, 70.0f}, {-0.5f, -10.0f}}) {
        torque = push;
        RunSeconds(2);
        EXPECT_LT(Angle(turret.Host().Rotation(), Quat::Euler(0, stop, 0)), 2);
    }
}

// Many islands are collided and solved in pieces on the worker threads. Each must come out as it would alone: every
// pendulum swings as the first does, and every box beside one rests on the ground.
TEST_F(JointTest, ManyIslandsOnTheWorkerThreadsEachBehaveAsTheFirst) {
    constexpr int kCount = 60;
    Ground();
    std::vector<Ref<Body>> pendulums, boxes;
    for (int i = 0; i < kCount; ++i) {
        // At 8 m apart no group can touch the next: a pendulum's box reaches less than 1.6 m from
        // its pivot. The box beside it starts 4 m away in z at a height of 0.6, and so drops 0.1 m
        // onto the ground.
        const Vec3 place{8.0f * i, 3, 0};
        Body& pendulum = Make<Body>("Pendulum");
        pendulum.SetMass(5);
        pendulum.Host().Add<BoxCollider>().SetCenter({0, -1, 0});
        pendulum.Host().SetPose(place, Quat::Euler(30 + i % 3, 0, 0));
        pendulum.Host().Add<HingeJoint>();
        pendulums.push_back(pendulum);
        Body& box = Make<Body>("Box");
        box.SetMass(20);
        box.Host().Add<BoxCollider>();
        box.Host().SetPosition(place + Vec3{0, -2.4f, 4});
        boxes.push_back(box);
    }
    Workers::SetThreads(4);
    RunSeconds(1.5f);
    Workers::SetThreads(0);
    for (int i = 0; i < kCount; ++i) {
        const Vec3 reach = pendulums[i]->Host().Rotation() * Vec3::Down();
        // The starting angles repeat as 30, 31 and 32 degrees, so each pendulum is held against
        // the one among the first three that began alike. Directions are compared, which leaves
        // out their different places.
        const Vec3 firstReach = pendulums[i % 3]->Host().Rotation() * Vec3::Down();
        EXPECT_LT(Distance(reach, firstReach), 1e-4f) << "pendulum " << i;
        EXPECT_NEAR(boxes[i]->Host().Position().y, 0.5f, 0.01f) << "box " << i;
        EXPECT_LT(boxes[i]->Velocity().Length(), 0.01f) << "box " << i;
    }
}

}  // namespace
}  // namespace test
