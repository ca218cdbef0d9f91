/*
 * Works out a pose in the axes of the upright figure, then turns it into the local rotations that
 * a skeleton takes. A Figure is posed once, in its constructor: trunk first, then arms and legs,
 * since a limb starts from where the bones above have put it. Solve reads the result and brings in
 * Tilt and Shift, which play no part in the figure itself.
 */
#include "sample/characters/clips/pose.h"

#include "engine/animation/ik_goals.h"

namespace sample {
namespace {

Vec3 Sided(Vec3 outward, const SideBones& side) {
    return outward.WithX(outward.x * side.Outward);
}

Vec3 SidedAngles(Vec3 angles, float outward) {
    return {angles.x, angles.y * outward, angles.z * outward};
}

/// The bones of the upright figure, in its own space.
class Figure {
public:
    explicit Figure(const Pose& pose) : hips_(RestOffset(Bone::Hips) + pose.Hips) {
        const Quat pelvis = Quat::Euler(pose.Pelvis);
        Turn(Bone::Hips, pelvis);
        // Spine and chest are both told against the pelvis, not against each other: a Torso of 40
        // degrees turns the spine by 20 and the chest by 40. The head below ignores the trunk and
        // keeps to the figure's axes.
        Turn(Bone::Spine, pelvis * Quat::Euler(pose.Torso / 2));
        Turn(Bone::Chest, pelvis * Quat::Euler(pose.Torso));
        Turn(Bone::Head, Quat::Euler(pose.Head));
        Turn(Bone::Cape, Rotation(Bone::Chest) * Quat::Euler(pose.Cape.x, 0, 0));
        Turn(Bone::CapeTip, Rotation(Bone::Cape) * Quat::Euler(pose.Cape.y, 0, 0));
        PoseArm(kLeftBones, pose.LeftArm);
        PoseArm(kRightBones, pose.RightArm);
        PoseLeg(kLeftBones, pose.LeftLeg);
        PoseLeg(kRightBones, pose.RightLeg);
    }

    Vec3 Position(Bone bone) const {
        return bone == Bone::Hips ? hips_ : Position(ParentOf(bone)) + Rotation(ParentOf(bone)) * RestOffset(bone);
    }

    // The climb through the parents ends at the hips, which the constructor turns before it asks
    // for any rotation.
    Quat Rotation(Bone bone) const {
        const std::optional<Quat>& own = rotations_[static_cast<int>(bone)];
        return own ? *own : Rotation(ParentOf(bone));
    }

private:
    void Turn(Bone bone, Quat rotation) { rotations_[static_cast<int>(bone)] = rotation; }

    void PoseArm(const SideBones& side, const ArmPose& arm) {
        const Vec3 wrist = Position(side.UpperArm) + Sided(arm.Hand, side);
        PoseLimb(side.UpperArm, side.Forearm, side.Hand, wrist, Sided(arm.Elbow, side), -1);
        // Takes kGripAngles off first, so that the held thing, not the hand, ends up at Grip.
        const Quat gripping = Quat::Euler(SidedAngles(arm.Grip, side.Outward)) * Quat::Euler(kGripAngles).Inverse();
        Turn(side.Hand, Slerp(Rotation(side.Forearm), gripping, arm.Gripping));
    }

    // The foot's goal is counted from the figure's origin, not from the hip, so lowering the hips
    // bends the knees and leaves the soles in place.
    void PoseLeg(const SideBones& side, const LegPose& leg) {
        const Vec3 knee = Sided(leg.Knee, side);
        PoseLimb(side.Thigh, side.Shin, side.Foot, Sided(leg.Foot, side) + Vec3::Up() * kAnkleHeight, knee, 1);
        // The toes turn out with the knee: its default way {0.1, 0.2, 1} gives about 5.6 degrees.
        Turn(side.Foot, Quat::Euler(leg.Pitch, ToDegrees(Asin(knee.Normalized().x)), 0));
    }

    /// Both bones share their x axis, so the middle joint is a pure hinge. `facing` is the z that it points to at rest.
    void PoseLimb(Bone upper, Bone lower, Bone end, Vec3 goal, Vec3 bendWay, float facing) {
        const Vec3 root = Position(upper);
        const Vec3 middle = BendPoint(root, goal, root + bendWay, RestOffset(lower).Length(), RestOffset(end).Length());
        // `bendWay` must not run along the limb, or this product vanishes and leaves no hinge.
        const Vec3 hinge = Cross(bendWay, goal - root).Normalized() * facing;
        const auto along = [&](Vec3 way) {
            const Vec3 up = -way.Normalized();
            return Quat::FromAxes(hinge, up, Cross(hinge, up));
        };
        Turn(upper, along(middle - root));
        Turn(lower, along(goal - middle));
    }

    Vec3 hips_;
    std::array<std::optional<Quat>, kBoneCount> rotations_;  ///< a bone without one follows its parent
};

}  // namespace

void Pose::Hold(Side side, Vec3 point, Vec3 gripAngles) {
    const SideBones& bones = BonesOf(side);
    const Quat hand = Quat::Euler(gripAngles) * Quat::Euler(kGripAngles).Inverse();
    ArmPose& arm = Arm(side);
    // PoseArm runs this backwards. The shoulder's place comes from the trunk as it is now, so a
    // later change to Hips, Pelvis or Torso would carry the fist off the point.
    arm.Hand = Sided(point - hand * kGripOffset - Figure(*this).Position(bones.UpperArm), bones);
    arm.Elbow = {0.6f, -1, -0.3f};
    arm.Grip = SidedAngles(gripAngles, bones.Outward);
    arm.Gripping = 1;
}

// Limbs just change sides, as their x already points outward. The cape bends about x alone, so a
// mirror leaves it as it is.
Pose Pose::Mirrored() const {
    Pose mirrored = *this;
    std::swap(mirrored.LeftArm, mirrored.RightArm);
    std::swap(mirrored.LeftLeg, mirrored.RightLeg);
    for (Vec3* place : {&mirrored.Hips, &mirrored.Shift}) place->x = -place->x;
    for (Vec3* angles : {&mirrored.Pelvis, &mirrored.Torso, &mirrored.Head, &mirrored.Tilt}) {
        *angles = SidedAngles(*angles, -1);
    }
    return mirrored;
}

SolvedPose Solve(const Pose& pose) {
    const Figure figure(pose);
    SolvedPose solved{figure.Position(Bone::Hips) + pose.Shift};
    for (int index = 0; index < kBoneCount; ++index) {
        const Bone bone{index};
        // Tilt goes in front of the hips' rotation only; the other bones are told against their
        // parents and follow. A bone that Figure has not turned comes out as the identity.
        const Quat frame = bone == Bone::Hips ? Quat::Euler(pose.Tilt) : figure.Rotation(ParentOf(bone)).Inverse();
        solved.Rotations[index] = (frame * figure.Rotation(bone)).Normalized();
    }
    return solved;
}

}  // namespace sample
