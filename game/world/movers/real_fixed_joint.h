#pragma once

#include "game/prelude.h"

namespace game {

/// Bends a two-bone arm, from the upper arm that carries it, so that the hand reaches for a target.
class RealFixedJoint : public Component {
public:
    Ref<Object> Forearm;
    Ref<Object> Hand;
    Ref<Object> Target;
    Ref<Object> RooTransform;  ///< held at OfsetRotation while the arm is worked out
    Vec3 OfsetRotation{90, 0, 0};
    Vec3 ForearmOfsetRotation{90, 0, 0};
    Vec3 HandOfsetRotation{90, 0, 0};  ///< added to the upper arm
    float Transition = 0.1f;           ///< the share of the way to the new pose taken each frame
    float elbowAngle = 0;              ///< degrees that the elbow is turned about the line to the target
    bool Debug = false;

    static void Describe(Description<RealFixedJoint>& type);

private:
    static constexpr float kReachMargin = 0.1f;  ///< metres short of a straight arm

    void OnStart() override;
    void OnDestroy() override;
    void OnLateFrame() override;

    /// Turns a bone so that its child's line points at the target, as the helpers turn.
    void AimBone(Object& bone, Vec3 child);

    Ref<Object> armIK;        ///< "JointStart"
    Ref<Object> armRotation;  ///< "JointEnd", under armIK
    float upperArmLength = 0;
    float forearmLength = 0;
    float armLength = 0;
};

}  // namespace game
