#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/asset.h"

namespace engine {

class AnimationClip;
class StateBehaviour;
struct MachinePlan;

enum class ParameterKind {
    Float,
    Int,
    Bool,
    Trigger,  ///< a bool that the transition it allows clears again
};

/// A value through which code steers a state machine.
struct AnimationParameter {
    std::string Name;
    ParameterKind Kind = ParameterKind::Float;
    float Default = 0;

    static void Describe(Description<AnimationParameter>& type);
};

enum class Comparison { IsSet, IsClear, Below, Equals, Differs };

/// A test of one parameter.
struct TransitionCondition {
    std::string Parameter;
    Comparison Test = Comparison::IsSet;
    float Value = 0;

    static void Describe(Description<TransitionCondition>& type);
};

/// A way into a state, taken when all its conditions hold.
struct Transition {
    std::string To;
    std::vector<TransitionCondition> Conditions;
    float Fade = 0;                 ///< seconds
    std::optional<float> ExitTime;  ///< passes of the old state that must be over first
    bool Restarts = false;          ///< lets an any-state transition enter the state that already plays

    static void Describe(Description<Transition>& type);
};

/// A clip of a state, and the parameter values at which it plays alone.
struct BlendPoint {
    Ref<AnimationClip> Clip;
    Vec2 At;

    static void Describe(Description<BlendPoint>& type);
};

/// No clip, one clip, or several that play in step and are blended along one parameter or two.
struct AnimationState {
    std::string Name;
    std::vector<BlendPoint> Clips;  ///< in ascending order when there is no BlendY
    std::string BlendX, BlendY;
    float Speed = 1;
    std::string SpeedParameter;           ///< multiplies Speed; a negative result plays backwards
    std::vector<Transition> Transitions;  ///< the first that is open is taken
    std::vector<std::shared_ptr<StateBehaviour>> Behaviours;

    static void Describe(Description<AnimationState>& type);
};

/// A set of states of which one plays. What it keys replaces the pose of the layers before it.
struct AnimationLayer {
    std::string Name;
    std::vector<std::string> Mask;         ///< the paths that it may move, each with all below it; empty for all
    std::vector<AnimationState> States;    ///< it starts in the first
    std::vector<Transition> FromAnyState;  ///< tried before the playing state's own

    static void Describe(Description<AnimationLayer>& type);
};

/// The parameters, states and transitions that an Animator plays. Root motion comes from the first layer.
class StateMachine : public Asset {
public:
    std::vector<AnimationParameter> Parameters;
    std::vector<AnimationLayer> Layers;

    /// The machine with its names resolved, made on first use and shared by its animators.
    std::shared_ptr<const MachinePlan> Plan() const;

    static void Describe(Description<StateMachine>& type);

private:
    void CheckContent() const;

    mutable std::shared_ptr<const MachinePlan> plan_;
};

}  // namespace engine
