#pragma once

#include "engine/animation/animation_name.h"
#include "game/prelude.h"

namespace engine {
class Animator;
}

namespace game {

class BikeController;

/// The names by which code steers a bicycle's state machine.
namespace bike_animator_parameters {
inline constexpr engine::AnimationName kSteer = "Steer";          ///< 0 full left .. 1 full right
inline constexpr engine::AnimationName kDirection = "Direction";  ///< -1, 0 or 1 on the pedals
inline constexpr engine::AnimationName kSpeed = "Speed";
inline constexpr engine::AnimationName kRevers = "Revers";
inline constexpr engine::AnimationName kEnter = "Enter";
inline constexpr engine::AnimationName kSit = "Sit";
}  // namespace bike_animator_parameters

/// Moves a bicycle's rider with the bicycle's own animator: climbing on, and then pedalling and steering.
class BikeAnimatorController : public Component {
public:
    static constexpr float maxAnimatorSpid = 4;     ///< the "Speed" of the animator at top speed
    static constexpr float tweakingTimeout = 0.3f;  ///< seconds of fitting before the bones change over

    float TimeToSit = 1;  ///< seconds from climbing on to riding

    void Init(Ref<engine::Animator> bikeAnimator);
    void DeInit();

    bool IsSeated() const { return sit; }

    static void Describe(Description<BikeAnimatorController>& type);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

    Routine Sitting();

    bool sit = false;
    bool sitting = false;  ///< the climb on has begun
    bool isTweaking = false;
    float tweakingTimer = 0;
    Ref<engine::Animator> animator;
    Ref<BikeController> bikeController;
    engine::RoutineHandle sittingRoutine_;
};

}  // namespace game
