/*
 * Turns the bones of an already posed humanoid in place, first for the gaze and then for each arm.
 * The order matters: turning the spine and chest carries along whatever hangs below them, so the
 * arms are solved from where they end up. Bones are looked up once, at construction, while their
 * positions are read anew during each solve.
 */
#include "engine/animation/detail/humanoid_ik.h"

namespace engine {
namespace {

/// Swings a bone about its joint, so that the joint at its end lies toward a point.
void Swing(Object& bone, const Object& end, Vec3 point) {
    const Vec3 joint = bone.Position();
    bone.SetRotation(Quat::FromTo(end.Position() - joint, point - joint) * bone.Rotation());
}

}  // namespace

HumanoidIk::HumanoidIk(const Animator& animator)
    : spine_(animator.Bone(HumanBone::Spine)),
      chest_(animator.Bone(HumanBone::Chest)),
      head_(animator.Bone(HumanBone::Head)),
      leftEye_(animator.Bone(HumanBone::LeftEye)),
      rightEye_(animator.Bone(HumanBone::RightEye)),
      left_{animator.Bone(HumanBone::LeftUpperArm), animator.Bone(HumanBone::LeftForearm),
            animator.Bone(HumanBone::LeftHand)},
      right_{animator.Bone(HumanBone::RightUpperArm), animator.Bone(HumanBone::RightForearm),
             animator.Bone(HumanBone::RightHand)} {}

void HumanoidIk::Solve(const IkGoals& goals, Quat facing) const {
    Look(goals.Look, facing);
    left_.Reach(goals.LeftHand);
    right_.Reach(goals.RightHand);
}

void HumanoidIk::Look(const LookGoal& goal, Quat facing) const {
    if (!head_ || goal.Weight <= 0 || !IsFinite(goal.Position)) return;
    const Vec3 way = facing.Inverse() * (goal.Position - head_->Position());
    // A ClampWeight of 0 allows 180 degrees either way, 0.5 allows 90, and 1 allows no turn.
    const float limit = 180 * (1 - Clamp01(goal.ClampWeight));
    const float yaw = Clamp(ToDegrees(Atan2(way.x, way.z)), -limit, limit);
    const float pitch = Clamp(ToDegrees(Atan2(-way.y, way.Flat().Length())), -limit, limit);

    const auto turn = [&](float share) {
        const float weighted = share * Clamp01(goal.Weight);
        return facing * Quat::Euler(pitch * weighted, yaw * weighted, 0) * facing.Inverse();
    };
    // A bone has inherited its parent's share of the turn, and adds the rest of its own.
    const auto bend = [&](const Ref<Object>& bone, float inherited, float share) {
        if (bone && share > inherited) bone->SetRotation(turn(share) * turn(inherited).Inverse() * bone->Rotation());
    };
    // The shares nest: with BodyWeight 0.4, HeadWeight 0.5 and EyesWeight 0.5, the spine aims for
    // 0.2 of the turn, the chest 0.4, the head 0.7 and the eyes 0.85.
    const float body = Clamp01(goal.BodyWeight);
    const float head = Lerp(body, 1, goal.HeadWeight);
    const float eyes = Lerp(head, 1, goal.EyesWeight);
    bend(spine_, 0, body / 2);
    bend(chest_, body / 2, body);
    bend(head_, body, head);
    bend(leftEye_, head, eyes);
    bend(rightEye_, head, eyes);
}

void HumanoidIk::Arm::Reach(const HandGoal& goal) const {
    if (!Upper || !Lower || !Hand) return;
    if (goal.PositionWeight > 0 && IsFinite(goal.Position) && IsFinite(goal.ElbowHint)) {
        const Vec3 shoulder = Upper->Position(), elbow = Lower->Position(), wrist = Hand->Position();
        const Vec3 target = Lerp(wrist, goal.Position, goal.PositionWeight);
        const Vec3 hint = Lerp(elbow, goal.ElbowHint, goal.ElbowWeight);
        // The upper arm goes first and carries the forearm, so the second swing reads the elbow
        // and wrist where this one left them. If the target is out of reach, the forearm still
        // points at it.
        Swing(*Upper, *Lower, BendPoint(shoulder, target, hint, Distance(shoulder, elbow), Distance(elbow, wrist)));
        Swing(*Lower, *Hand, target);
    }
    // This comes last, because turning either arm bone also turns the hand.
    if (goal.RotationWeight > 0) Hand->SetRotation(Slerp(Hand->Rotation(), goal.Rotation, goal.RotationWeight));
}

}  // namespace engine
