// Getting up: the ragdoll's pose is blended into an animation that starts lying where the ragdoll lies.
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "game/actors/body/animator_parameters.h"
#include "game/npc/ragdoll/ragdoll_status.h"
#include "game/npc/ragdoll/ragdoll_wake_uper.h"

namespace game {
namespace {

using engine::HumanBone;

/// Seconds that the animator is given to reach the get-up state, during which the root is lined up with the ragdoll.
constexpr float kGetUpTransTime = 0.05f;
constexpr float kGroundRayLift = 1;  // metres
using animator_parameters::kGetUpFromBack;
using animator_parameters::kGetUpFromChest;

Vec3 Between(const engine::Animator& animator, HumanBone left, HumanBone right) {
    return (animator.Bone(left)->Position() + animator.Bone(right)->Position()) / 2;
}

}  // namespace

// The state runs from Ragdolled through BlendToAnim to Animated. A knock-down is heeded in
// Animated alone; during the blend, false has no effect.
void RagdollWakeUper::SetRagdollWakeUpStatus(bool wakeUp) {
    if (wakeUp && CurrentState == RagdollState::Ragdolled && use_.Body) BeginGettingUp();
    if (!wakeUp && CurrentState == RagdollState::Animated) FallBack();
}

void RagdollWakeUper::BeginGettingUp() {
    CurrentState = RagdollState::BlendToAnim;
    // Restarting KnockdownTime gives a player another ten seconds before TryWakeup steps in.
    use_.BlendStart = use_.KnockdownTime = Time::Now();
    // The world poses must be saved before Rebind and the animator below can change them.
    for (BodyPart& part : use_.BodyParts) {
        part.StoredPosition = part.Transform->Position();
        part.StoredRotation = part.Transform->Rotation();
    }

    const Object& hips = *use_.Anim->Bone(HumanBone::Hips);
    use_.HipPosition = hips.Position();
    use_.HeadPosition = use_.Anim->Bone(HumanBone::Head)->Position();
    use_.FeetPosition = Between(*use_.Anim, HumanBone::LeftToe, HumanBone::RightToe);

    // Hips whose forward axis points up mean a body on its back; level ones, with y at 0, count as
    // lying on the chest.
    const bool onItsBack = hips.Forward().y > 0;
    use_.ReplaceTime = onItsBack ? WakeUpFromBackAnimationLength : WakeUpFromChestAnimLength;
    use_.Anim->Rebind();  // a second attempt must not resume the first
    use_.Anim->SetEnabled(true);
    use_.Anim->SetBool(onItsBack ? kGetUpFromBack : kGetUpFromChest, true);
}

void RagdollWakeUper::FallBack() {
    // Stops FinishGettingUp, which would otherwise hand back a body that is lying down. The
    // status's own watch ended when it started the get-up, so it is begun again.
    StopRoutines();
    use_.Status->CheckWakeUpAbility();
    use_.Anim->SetEnabled(false);
    CurrentState = RagdollState::Ragdolled;
}

void RagdollWakeUper::OnLateFrame() {
    if (CurrentState == RagdollState::Ragdolled) return;
    HoldLimbsTogether();
    if (CurrentState != RagdollState::BlendToAnim) return;

    const float sinceTransition = Time::Now() - use_.BlendStart - kGetUpTransTime;
    if (sinceTransition <= 0) MoveRootUnderBody();
    // With BlendTime at 0.5, the share is 1 up to 0.05 s after the start, 0.5 at 0.3 s and 0 from
    // 0.55 s. The clamp makes the end exactly 0, as the test below needs.
    const float ragdollShare = 1 - engine::Clamp01(sinceTransition / BlendTime);
    BlendPose(ragdollShare);
    if (ragdollShare == 0) StartRoutine(FinishGettingUp());
}

/// The limbs stay bodies, so that a car can still hit them, and the simulation pulls at what the clips do not key.
void RagdollWakeUper::HoldLimbsTogether() {
    use_.Status->StopLimbs();
    const Ref<Object> hips = use_.Anim->Bone(HumanBone::Hips);
    for (const BodyPart& part : use_.BodyParts) {
        if (part.Transform != hips) part.Transform->SetLocalPosition(part.RestOffset);
    }
}

void RagdollWakeUper::MoveRootUnderBody() {
    // Moves the root by the gap between the two hips: along one axis, root at 2, fallen hips at 5
    // and animated hips at 4 give 3.
    Vec3 position = use_.Root->Position() + use_.HipPosition - use_.Anim->Bone(HumanBone::Hips)->Position();
    const auto rayLength = static_cast<float>(RayLayerMask.Bits);
    for (const auto& hit :
         engine::Physics::CastRayAll(position + Vec3::Up() * kGroundRayLift, Vec3::Down(), rayLength)) {
        // The ragdoll's own limbs lie in the ray's way, and triggers are not ground. If nothing
        // else is hit, the height worked out from the hips stands.
        if (hit.Collider->IsTrigger() || hit.Collider->Host().IsUnder(*use_.Root)) continue;
        position.y = hit.Point.y;
        break;
    }

    const Vec3 animatedFeet = Between(*use_.Anim, HumanBone::LeftFoot, HumanBone::RightFoot);
    // Both headings run from feet to head and are flattened, so that the turn between them is
    // purely about the vertical.
    const Vec3 animatedHeading = (use_.Anim->Bone(HumanBone::Head)->Position() - animatedFeet).Flat();
    const float turn = SignedAngle(animatedHeading, (use_.HeadPosition - use_.FeetPosition).Flat(), Vec3::Up());
    use_.Root->SetPose(position, use_.Root->Rotation() * Quat::Euler(0, turn, 0));
}

void RagdollWakeUper::BlendPose(float ragdollShare) {
    const Ref<Object> hips = use_.Anim->Bone(HumanBone::Hips);
    for (const BodyPart& part : use_.BodyParts) {
        Object& bone = *part.Transform;
        if (!bone.IsUnder(*hips)) continue;  // no clip would put back what lies above the hips
        // The other bones need just their rotation, as HoldLimbsTogether has already fixed their
        // offsets.
        if (part.Transform == hips) bone.SetPosition(Lerp(bone.Position(), part.StoredPosition, ragdollShare));
        bone.SetRotation(Slerp(bone.Rotation(), part.StoredRotation, ragdollShare));
    }
}

Routine RagdollWakeUper::FinishGettingUp() {
    // Keeps the turn about the vertical and drops any tilt, because DeInitRagdoll copies this
    // rotation to the body.
    use_.Root->SetRotation(Quat::Euler(0, use_.Root->Rotation().EulerAngles().y, 0));
    use_.Anim->SetBool(kGetUpFromBack, false);
    use_.Anim->SetBool(kGetUpFromChest, false);
    CurrentState = RagdollState::Animated;

    // FallBack and DeInitRagdoll both stop this wait, so a body knocked down meanwhile is not
    // handed back.
    co_await engine::Seconds(use_.ReplaceTime);
    DeInitRagdoll(false);
}

}  // namespace game
