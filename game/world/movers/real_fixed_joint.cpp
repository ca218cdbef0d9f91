/*
 * Solves a two-bone arm once a frame, in the late update, from lengths measured at the start. The
 * upper arm is aimed at the target, bent away from that line by the angle that the law of cosines
 * gives, and the forearm is then aimed from the elbow's new place. The result is blended with the
 * rotations held before, and the root is turned back.
 */
#include "game/world/movers/real_fixed_joint.h"

#include <cmath>

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(RealFixedJoint);

void RealFixedJoint::Describe(Description<RealFixedJoint>& type) {
    type.Field("Forearm", &RealFixedJoint::Forearm)
        .Field("Hand", &RealFixedJoint::Hand)
        .Field("Target", &RealFixedJoint::Target)
        .Field("RooTransform", &RealFixedJoint::RooTransform)
        .Field("OfsetRotation", &RealFixedJoint::OfsetRotation)
        .Field("ForearmOfsetRotation", &RealFixedJoint::ForearmOfsetRotation)
        .Field("HandOfsetRotation", &RealFixedJoint::HandOfsetRotation)
        .Field("Transition", &RealFixedJoint::Transition)
        .Field("elbowAngle", &RealFixedJoint::elbowAngle)
        .Field("Debug", &RealFixedJoint::Debug);
}

// Forearm and Hand must be set by now. The lengths are taken once, so a later change of the arm's
// scale is not followed.
void RealFixedJoint::OnStart() {
    armIK = Object::Create("JointStart");
    armRotation = armIK->CreateChild("JointEnd");
    upperArmLength = Distance(Host().Position(), Forearm->Position());
    forearmLength = Distance(Forearm->Position(), Hand->Position());
    armLength = upperArmLength + forearmLength;
}

// The helper was not made a child of the arm, so it has to be removed here.
void RealFixedJoint::OnDestroy() {
    if (armIK) armIK->Destroy();
}

// The bone's own axes need not point along the bone. armIK first looks along it, armRotation takes
// on the bone's pose beneath, and turning armIK to the target carries that pose round with the
// offset between the two kept.
void RealFixedJoint::AimBone(Object& bone, Vec3 child) {
    armIK->SetPosition(bone.Position());
    armIK->LookAt(child);
    armRotation->SetPose(bone.Position(), bone.Rotation());
    armIK->LookAt(Target->Position());
    bone.SetRotation(armRotation->Rotation());
}

void RealFixedJoint::OnLateFrame() {
    if (!Target || !armIK) return;
    Object& upperArm = Host();
    // Taken before the root is turned, since these are what the blend starts from.
    const Quat upperBefore = upperArm.Rotation(), forearmBefore = Forearm->Rotation();
    const Quat rootBefore = RooTransform->Rotation();
    RooTransform->SetRotation(Quat::Euler(OfsetRotation));

    AimBone(upperArm, Forearm->Position());
    // The cap keeps the elbow slightly bent. With two bones of 0.3 and a target 2 metres away,
    // reach is 0.5, the cosine 0.25 / 1 / 0.3 = 0.83 and the angle about 34 degrees.
    const float reach = std::min(Distance(upperArm.Position(), Target->Position()), armLength - kReachMargin);
    const float cosine = (upperArmLength * upperArmLength - forearmLength * forearmLength + reach * reach) /
                         (2 * reach) / upperArmLength;
    const float angle = engine::ToDegrees(engine::Acos(cosine));
    // A target too close for the two lengths: the upper arm aims straight at it.
    if (std::isnan(angle)) {
        // This way out skips the blend and the offsets, but the root still has to be put back.
        RooTransform->SetRotation(rootBefore);
        return;
    }
    upperArm.SetRotation(Quat::AngleAxis(-angle, upperArm.Forward()) * upperArm.Rotation());
    // Has to follow the bend, which moves the elbow that the forearm is aimed from.
    AimBone(*Forearm, Hand->Position());
    const Vec3 toTarget = (Target->Position() - upperArm.Position()).Normalized();
    upperArm.SetRotation(Quat::AngleAxis(elbowAngle, toTarget) * upperArm.Rotation());

    const float share = std::clamp(Transition, 0.0f, 1.0f);
    upperArm.SetRotation(Slerp(upperBefore, upperArm.Rotation(), share));
    Forearm->SetRotation(Slerp(forearmBefore, Forearm->Rotation(), share));
    // Added after the blend, so the offsets apply in full whatever Transition is.
    Forearm->SetRotation(Quat::Euler(Forearm->Rotation().EulerAngles() + ForearmOfsetRotation));
    upperArm.SetRotation(Quat::Euler(upperArm.Rotation().EulerAngles() + HandOfsetRotation));
    RooTransform->SetRotation(rootBefore);
}

}  // namespace game
