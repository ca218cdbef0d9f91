#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/ik_goals.h"

namespace engine {

/// Bends a posed humanoid toward its goals. Bones that the model lacks are passed over.
class HumanoidIk {
public:
    HumanoidIk() = default;
    explicit HumanoidIk(const Animator& animator);

    /// `facing` is the character's rotation: the pose is taken to look along its forward.
    void Solve(const IkGoals& goals, Quat facing) const;

private:
    struct Arm {
        Ref<Object> Upper, Lower, Hand;

        void Reach(const HandGoal& goal) const;
    };

    void Look(const LookGoal& goal, Quat facing) const;

    Ref<Object> spine_, chest_, head_, leftEye_, rightEye_;
    Arm left_, right_;
};

}  // namespace engine
