#pragma once

#include "engine/animation/animation_name.h"
#include "game/core/ticking/slow_update_proc.h"
#include "game/vehicles/mechs/mech_inputs.h"

namespace engine {
class Animator;
}

namespace game {

class DrivableMech;

/// The names by which code steers a mech's state machine.
namespace mech_animator_parameters {
inline constexpr engine::AnimationName kTurn = "Turn";
inline constexpr engine::AnimationName kForward = "Forward";
inline constexpr engine::AnimationName kUp = "Up";
inline constexpr engine::AnimationName kDown = "Down";
inline constexpr engine::AnimationName kRight90 = "Right90";
inline constexpr engine::AnimationName kLeft90 = "Left90";
inline constexpr engine::AnimationName kTurn180 = "Turn180";
inline constexpr engine::AnimationName kMakeShoot = "MakeShoot";
}  // namespace mech_animator_parameters

/// Feeds a mech's animator, whose clips walk and turn it, from the pilot's inputs: a held turn button gives one
/// quarter turn.
class MechAnimationController : public Component {
public:
    static constexpr float turnBackInputValue = -0.9f;
    static constexpr float DownAnimationLength = 2.8f;  ///< seconds before the animator stops

    bool isSpider = false;
    LayerMask groundLayerMask = LayerMask::All();
    bool OnGround = true;

    void Move(const MechInputs& inputs);
    void StandUp();
    void Down();
    void ResetMechPosition();
    void DisableAnimator();
    void CheckIsOnGround();

    bool ButtonsAvailableForUse() const { return buttonsAvailableForUse; }
    bool MakeShoot() const { return makeShoot; }

    static void Describe(Description<MechAnimationController>& type);

private:
    void OnCreate() override;
    void OnStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }

    Ref<engine::Animator> animator;
    Ref<DrivableMech> drivableMech;
    bool makeShoot = false;
    bool buttonsAvailableForUse = true;
    static constexpr float kGroundCheckPeriod = 0.1f;  ///< seconds
    SlowUpdateProc slowUpdateProc{[this] { CheckIsOnGround(); }, kGroundCheckPeriod};
};

}  // namespace game
