/*
 * Fills a StateMachine through chained calls that append to its lists. There is no separate
 * cursor: the last layer, and the last state in it, are what the next call works on, so the order
 * of calls decides where everything lands. States and parameters are referred to by name, as
 * strings.
 */
#include "sample/kit/machine_builder.h"

namespace sample {

TransitionCondition On(AnimationName parameter) {
    return {std::string(parameter.Text()), Comparison::IsSet};
}

TransitionCondition Off(AnimationName parameter) {
    return {std::string(parameter.Text()), Comparison::IsClear};
}

TransitionCondition Equal(AnimationName parameter, int value) {
    // The number to compare with is held as a float for ints too, which is exact up to 2^24.
    return {std::string(parameter.Text()), Comparison::Equals, static_cast<float>(value)};
}

TransitionCondition Below(AnimationName parameter, float value) {
    return {std::string(parameter.Text()), Comparison::Below, value};
}

MachineBuilder::MachineBuilder(StateMachine& machine) : machine_(machine) {
    // Gives State and AnyTo a layer to write to from the start; a later call to Layer adds a
    // second one and doesn't rename this.
    Layer("Base");
}

MachineBuilder& MachineBuilder::Floats(std::initializer_list<AnimationName> names, float initial) {
    return Declare(names, ParameterKind::Float, initial);
}

MachineBuilder& MachineBuilder::Ints(std::initializer_list<AnimationName> names, int initial) {
    return Declare(names, ParameterKind::Int, static_cast<float>(initial));
}

MachineBuilder& MachineBuilder::Bools(std::initializer_list<AnimationName> names, bool initial) {
    return Declare(names, ParameterKind::Bool, initial ? 1 : 0);
}

MachineBuilder& MachineBuilder::Triggers(std::initializer_list<AnimationName> names) {
    return Declare(names, ParameterKind::Trigger, 0);
}

MachineBuilder& MachineBuilder::Declare(std::initializer_list<AnimationName> names, ParameterKind kind, float initial) {
    for (const AnimationName name : names) machine_.Parameters.push_back({std::string(name.Text()), kind, initial});
    return *this;
}

MachineBuilder& MachineBuilder::Layer(std::string name, std::vector<std::string> mask) {
    machine_.Layers.push_back({std::move(name), std::move(mask)});
    return *this;
}

MachineBuilder& MachineBuilder::AnyTo(std::string state, Conditions conditions, float fade) {
    // Belongs to the layer and not to a state, so it may come before the layer's first State.
    machine_.Layers.back().FromAnyState.push_back({std::move(state), std::move(conditions), fade});
    return *this;
}

MachineBuilder& MachineBuilder::State(std::string name, Ref<AnimationClip> clip) {
    // Without a clip the state gets an empty list of blend points, not a point that holds a null
    // clip.
    return clip ? Blend(std::move(name), "", {{clip}}) : Blend(std::move(name), "", {});
}

MachineBuilder& MachineBuilder::Blend(std::string name, AnimationName x, std::vector<BlendPoint> clips) {
    // A blend along one axis is stored as one along two, with an empty name for the second.
    return Blend(std::move(name), x, "", std::move(clips));
}

MachineBuilder& MachineBuilder::Blend(std::string name, AnimationName x, AnimationName y,
                                      std::vector<BlendPoint> clips) {
    machine_.Layers.back().States.push_back(
        {std::move(name), std::move(clips), std::string(x.Text()), std::string(y.Text())});
    return *this;
}

MachineBuilder& MachineBuilder::Speed(float speed, AnimationName parameter) {
    // Like To, Then and With, this needs a State or Blend since the latest Layer, because
    // LastState takes the back of that layer's list. A second call replaces both values, and
    // without a parameter it clears the name.
    LastState().Speed = speed;
    LastState().SpeedParameter = std::string(parameter.Text());
    return *this;
}

MachineBuilder& MachineBuilder::To(std::string state, Conditions conditions, float fade) {
    // Transitions pile up in call order. The target is kept as text and isn't looked up here, so
    // it may name a state that is added later.
    LastState().Transitions.push_back({std::move(state), std::move(conditions), fade});
    return *this;
}

MachineBuilder& MachineBuilder::Then(std::string state, float exitTime, float fade, Conditions conditions) {
    // Unlike To, this also fills in the exit time: 0.5 stands for half of the state, and the
    // default 1 for its end.
    LastState().Transitions.push_back({std::move(state), std::move(conditions), fade, exitTime});
    return *this;
}

}  // namespace sample
