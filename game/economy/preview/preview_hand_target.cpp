/*
 * While enabled, carries the dummy's left-hand target and elbow hint along with the gun's grip,
 * frame by frame. The IK handler is switched on with the grip and off again with it.
 */
#include "game/economy/preview/preview_hand_target.h"

#include "engine/reflect/description.h"
#include "engine/scene/scene.h"
#include "game/player/body/hand_ik.h"

namespace game {

ENGINE_TYPE(PreviewHandTarget);

void PreviewHandTarget::Describe(Description<PreviewHandTarget>& type) {
    type.Field("LeftHandHintOnWeapon", &PreviewHandTarget::LeftHandHintOnWeapon);
}

void PreviewHandTarget::OnEnable() {
    IKHandler = engine::FindInScenes<PreviewIKHandler>();
    if (!IKHandler) return;
    IKHandler->TurnThisShitOn();
    LeftHandTargetOnPlayer = IKHandler->leftIKHandTarget;
    LeftHandHintOnPlayer = IKHandler->leftIKHandHint;
}

void PreviewHandTarget::OnDisable() {
    if (IKHandler) IKHandler->TurnThisShitOff();
}

// A gun without an elbow hint of its own still places the hand; only the elbow's hint stays put.
void PreviewHandTarget::OnFrame() {
    if (LeftHandTargetOnPlayer) LeftHandTargetOnPlayer->SetPosition(Host().Position());
    if (LeftHandHintOnPlayer && LeftHandHintOnWeapon)
        LeftHandHintOnPlayer->SetPosition(LeftHandHintOnWeapon->Position());
}

}  // namespace game
