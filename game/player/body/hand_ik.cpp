/*
 * Feeds a left-hand goal to the animation's IK pass while DoIKAnimation is set. An enabled gun
 * grip finds the handler above it, switches that flag on and moves the handler's target and hint
 * to its own points each frame; disabling it switches the flag off. The player's handler also
 * requires aiming.
 */
#include "game/player/body/hand_ik.h"

#include "engine/reflect/description.h"
#include "game/player/locomotion/animation_controller.h"

namespace game {

ENGINE_TYPE(ShootinIKHandler);
ENGINE_TYPE(PreviewIKHandler);
ENGINE_TYPE(IKPointOnGun);

void LeftHandIK::Describe(Description<LeftHandIK>& type) {
    type.Field("DoIKAnimation", &LeftHandIK::DoIKAnimation)
        .Field("ikWeightHand", &LeftHandIK::ikWeightHand)
        .Field("ikWeightElbow", &LeftHandIK::ikWeightElbow)
        .Field("leftIKHandTarget", &LeftHandIK::leftIKHandTarget)
        .Field("leftIKHandHint", &LeftHandIK::leftIKHandHint);
}

void LeftHandIK::OnIk(engine::IkGoals& goals) {
    if (!DoIKAnimation) return;
    engine::HandGoal& hand = goals.LeftHand;
    // Target and hint are read without a check, so both must be assigned before DoIKAnimation is
    // set.
    hand.Position = leftIKHandTarget->Position();
    hand.Rotation = leftIKHandTarget->Rotation();
    hand.PositionWeight = ikWeightHand;
    hand.ElbowHint = leftIKHandHint->Position();
    hand.ElbowWeight = ikWeightElbow;
}

void ShootinIKHandler::OnStart() {
    animationController = Host().Find<AnimationController>();
}

void ShootinIKHandler::OnIk(engine::IkGoals& goals) {
    // The gun's flag still applies inside the base call, so the hand needs both an enabled grip
    // and an aiming player.
    if (animationController && animationController->IsAming()) LeftHandIK::OnIk(goals);
}

void PreviewIKHandler::Describe(Description<PreviewIKHandler>& type) {
    type.Extends<LeftHandIK>()
        .Method("TurnThisShitOn", &PreviewIKHandler::TurnThisShitOn)
        .Method("TurnThisShitOff", &PreviewIKHandler::TurnThisShitOff);
}

void IKPointOnGun::Describe(Description<IKPointOnGun>& type) {
    type.Field("LeftHandHintOnWeapon", &IKPointOnGun::LeftHandHintOnWeapon);
}

void IKPointOnGun::OnEnable() {
    // Among the parents, so that the same gun in an NPC's hand, or fresh from the pool, leaves the player's hand alone.
    IKHandler = Host().FindInParents<ShootinIKHandler>();
    if (IKHandler) IKHandler->DoIKAnimation = true;
}

// Uses the handler found on enabling, so the flag is cleared on the same hand that got it.
void IKPointOnGun::OnDisable() {
    if (IKHandler) IKHandler->DoIKAnimation = false;
}

void IKPointOnGun::OnFrame() {
    if (!IKHandler) return;
    // Just the position is copied; the hand's rotation stays that of the target object itself.
    if (const Ref<Object> target = IKHandler->leftIKHandTarget) target->SetPosition(Host().Position());
    if (const Ref<Object> hint = IKHandler->leftIKHandHint; hint && LeftHandHintOnWeapon) {
        hint->SetPosition(LeftHandHintOnWeapon->Position());
    }
}

}  // namespace game
