#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/state_behaviour.h"
#include "engine/animation/state_machine.h"
#include "sample/prelude.h"

namespace sample {

using Conditions = std::vector<TransitionCondition>;

// Parameters are AnimationNames, so that those which the game sets come from its constants.

/// For a bool or a trigger.
TransitionCondition On(AnimationName parameter);
TransitionCondition Off(AnimationName parameter);
TransitionCondition Equal(AnimationName parameter, int value);
/// For a float.
TransitionCondition Below(AnimationName parameter, float value);

/// Writes a state machine as one chain of calls. What follows a State applies to that state:
///
///     MachineBuilder(machine).Bools({"Open"})
///         .State("Shut", shutClip).To("Opening", {On("Open")})
///         .State("Opening", openClip).Then("Shut");
class MachineBuilder {
public:
    static constexpr float kFade = 0.15f;

    /// Begins the machine's first layer.
    explicit MachineBuilder(StateMachine& machine);

    MachineBuilder& Floats(std::initializer_list<AnimationName> names, float initial = 0);
    MachineBuilder& Ints(std::initializer_list<AnimationName> names, int initial = 0);
    MachineBuilder& Bools(std::initializer_list<AnimationName> names, bool initial = false);
    MachineBuilder& Triggers(std::initializer_list<AnimationName> names);

    MachineBuilder& Layer(std::string name, std::vector<std::string> mask = {});
    /// A transition out of every state of the present layer but its target.
    MachineBuilder& AnyTo(std::string state, Conditions conditions, float fade = kFade);

    /// A layer starts in its first state. One without a clip lets the layers before it show.
    MachineBuilder& State(std::string name, Ref<AnimationClip> clip = {});
    MachineBuilder& Blend(std::string name, AnimationName x, std::vector<BlendPoint> clips);
    MachineBuilder& Blend(std::string name, AnimationName x, AnimationName y, std::vector<BlendPoint> clips);
    MachineBuilder& Speed(float speed, AnimationName parameter = {});
    MachineBuilder& To(std::string state, Conditions conditions, float fade = kFade);
    /// A transition that waits until that share of the state has played.
    MachineBuilder& Then(std::string state, float exitTime = 1, float fade = kFade, Conditions conditions = {});

    template <class Behaviour>
    MachineBuilder& With(Behaviour behaviour = {}) {
        LastState().Behaviours.push_back(std::make_shared<Behaviour>(std::move(behaviour)));
        return *this;
    }

private:
    MachineBuilder& Declare(std::initializer_list<AnimationName> names, ParameterKind kind, float initial);
    AnimationState& LastState() { return machine_.Layers.back().States.back(); }

    StateMachine& machine_;
};

}  // namespace sample
