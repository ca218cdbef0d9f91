/*
 * Turns a humanoid into a limp body by putting masses and colliders on its main bones and tying
 * them together with limited joints. AddBlock and AddLimb return the bone's object, which the Join
 * functions then connect to the nearest body above it. Parts therefore have to be added from the
 * hips outwards.
 */
#include "sample/characters/ragdoll.h"

#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "sample/characters/humanoid.h"
#include "sample/kit/layers.h"

namespace sample {
namespace {

constexpr float kDrag = 0.1f;
constexpr float kAngularDrag = 3;
constexpr float kJointFrictionPerKilogram = 0.8f;  ///< N·m

Object& AddPart(Object& root, Bone bone, float mass) {
    Object& part = BoneOf(root, bone);
    auto& body = part.Add<Body>();
    body.SetMass(mass);
    body.SetDrag(kDrag);
    body.SetAngularDrag(kAngularDrag);
    return part;
}

Object& AddBlock(Object& root, Bone bone, float mass, float centreY, Vec3 size) {
    auto& box = AddPart(root, bone, mass).Add<BoxCollider>();
    box.SetCenter({0, centreY, 0});
    box.SetSize(size);
    return box.Host();
}

// The bone's origin is the upper joint and the limb hangs along -y, so the capsule's centre lies
// half a length down.
Object& AddLimb(Object& root, Bone bone, float mass, float length, float radius) {
    auto& capsule = AddPart(root, bone, mass).Add<CapsuleCollider>();
    capsule.SetCenter({0, -length / 2, 0});
    capsule.SetHeight(length);
    capsule.SetRadius(radius);
    return capsule.Host();
}

template <class Kind>
Kind& Join(Object& part) {
    auto& joint = part.Add<Kind>();
    // The search climbs past bones that have no body: an upper arm skips its shoulder and joins
    // the chest.
    joint.Connected = part.Parent()->FindInParents<Body>(Search::IncludeInactive);
    // The mass has to be set by now. A head of 5 kg gets 5 * 0.8 = 4 N·m.
    joint.Friction = part.Get<Body>().Mass() * kJointFrictionPerKilogram;
    return joint;
}

/// `middle` is the rotation at the centre of the cone, in Euler degrees.
void JoinWithBall(Object& part, Vec3 middle, float swing, float twist) {
    auto& joint = Join<ConeTwistJoint>(part);
    joint.Axis = Vec3::Up();
    joint.RestRotation = Quat::Euler(middle);
    joint.SwingLimit = swing;
    joint.TwistLimit = twist;
}

void JoinWithHinge(Object& part, AngleLimits limits) {
    Join<HingeJoint>(part).SetLimits(limits);
}

// The trunk and head weigh 41 kg and each side 17, so the total is 41 + 2 * 17 = 75. The hips get
// no joint, as the other parts hang from them.
void AddParts(Object& root) {
    AddBlock(root, Bone::Hips, 13, -0.02f, {0.32f, 0.2f, 0.22f});
    JoinWithBall(AddBlock(root, Bone::Spine, 9, 0.09f, {0.28f, 0.14f, 0.2f}), {8, 0, 0}, 25, 20);
    JoinWithBall(AddBlock(root, Bone::Chest, 14, 0.13f, {0.34f, 0.24f, 0.24f}), {8, 0, 0}, 25, 20);
    JoinWithBall(AddBlock(root, Bone::Head, 5, 0.17f, {0.21f, 0.26f, 0.23f}), {}, 40, 45);

    for (const SideBones& side : {kLeftBones, kRightBones}) {
        JoinWithBall(AddLimb(root, side.UpperArm, 3, kUpperArmLength, 0.06f), {-35, 0, 45 * side.Outward}, 95, 70);
        // The hand has no body of its own, so the capsule runs 0.1 m past the wrist. An angle of 0
        // is a straight limb, and elbows and knees bend opposite ways, hence the opposite signs of
        // their limits.
        JoinWithHinge(AddLimb(root, side.Forearm, 2.5f, kForearmLength + 0.1f, 0.05f), {-140, 0});
        JoinWithBall(AddLimb(root, side.Thigh, 7, kThighLength, 0.085f), {-35, 0, 12 * side.Outward}, 65, 25);
        JoinWithHinge(AddLimb(root, side.Shin, 4.5f, kShinLength + kAnkleHeight, 0.07f), {0, 135});
    }
}

}  // namespace

Object& RagdollTemplate(const Look& look) {
    return SharedTemplate(std::string("Characters/") + look.Name + "Ragdoll", [&](Object& root) {
        AddHumanoid(root, look);
        AddAnimator(root).SetEnabled(false);
        AddParts(root);
        // Under another name it takes no pose from the body, and lies flat instead of streaming stiffly.
        BoneOf(root, Bone::Cape).SetName("limp_cape");
        // Comes last so that it reaches the objects created above.
        root.SetLayerWithDescendants(layers::kSmallDynamic);
    });
}

}  // namespace sample
