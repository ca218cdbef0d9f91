// Keeps the left hand on a two-handed gun.
#pragma once

#include "engine/animation/ik_goals.h"
#include "game/prelude.h"

namespace game {

class AnimationController;

/// Draws a model's left hand to a target while DoIKAnimation is set.
class LeftHandIK : public Component, public engine::IkHandler {
public:
    bool DoIKAnimation = false;
    float ikWeightHand = 1;
    float ikWeightElbow = 1;
    Ref<Object> leftIKHandTarget;
    Ref<Object> leftIKHandHint;  ///< what the elbow bends toward

    static void Describe(Description<LeftHandIK>& type);

protected:
    void OnIk(engine::IkGoals& goals) override;
};

/// The player's hand, which holds on only while aiming.
class ShootinIKHandler : public LeftHandIK {
private:
    void OnStart() override;
    void OnIk(engine::IkGoals& goals) override;

    Ref<AnimationController> animationController;
};

/// The hand of a model in the shop's preview.
class PreviewIKHandler : public LeftHandIK {
public:
    void TurnThisShitOn() { DoIKAnimation = true; }
    void TurnThisShitOff() { DoIKAnimation = false; }

    static void Describe(Description<PreviewIKHandler>& type);
};

/// A gun's left-hand grip: while the gun is out, it is the target of its holder's hand.
class IKPointOnGun : public Component {
public:
    Ref<Object> LeftHandHintOnWeapon;

    static void Describe(Description<IKPointOnGun>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    Ref<ShootinIKHandler> IKHandler;
};

}  // namespace game
