#include "sample/kit/machine_builder.h"

namespace sample {

TransitionCondition On(std::string parameter) {
    return {std::move(parameter), Comparison::IsSet};
}

TransitionCondition Off(std::string parameter) {
    return {std::move(parameter), Comparison::IsClear};
}

TransitionCondition Equal(std::string parameter, int value) {
    return {std::move(parameter), Comparison::Equals, static_cast<float>(value)};
}

MachineBuilder::MachineBuilder(StateMachine& machine) : machine_(machine) {
    Layer("Base");
}

MachineBuilder& MachineBuilder::Floats(std::initializer_list<const char*> names, float initial) {
    return Declare(names, ParameterKind::Float, initial);
}

MachineBuilder& MachineBuilder::Ints(std::initializer_list<const char*> names, int initial) {
    return Declare(names, ParameterKind::Int, static_cast<float>(initial));
}

MachineBuilder& MachineBuilder::Bools(std::initializer_list<const char*> names, bool initial) {
    return Declare(names, ParameterKind::Bool, initial ? 1 : 0);
}

MachineBuilder& MachineBuilder::Triggers(std::initializer_list<const char*> names) {
    return Declare(names, ParameterKind::Trigger, 0);
}

MachineBuilder& MachineBuilder::Declare(std::initializer_list<const char*> names, ParameterKind kind, float initial) {
    for (const char* name : names) machine_.Parameters.push_back({name, kind, initial});
    return *this;
}

MachineBuilder& MachineBuilder::Layer(std::string name, std::vector<std::string> mask) {
    machine_.Layers.push_back({std::move(name), std::move(mask)});
    return *this;
}

MachineBuilder& MachineBuilder::AnyTo(std::string state, Conditions conditions, float fade) {
    machine_.Layers.back().FromAnyState.push_back({std::move(state), std::move(conditions), fade});
    return *this;
}

MachineBuilder& MachineBuilder::State(std::string name, Ref<AnimationClip> clip) {
    return clip ? Blend(std::move(name), "", {{clip}}) : Blend(std::move(name), "", {});
}

MachineBuilder& MachineBuilder::Blend(std::string name, std::string x, std::vector<BlendPoint> clips) {
    return Blend(std::move(name), std::move(x), "", std::move(clips));
}

MachineBuilder& MachineBuilder::Blend(std::string name, std::string x, std::string y, std::vector<BlendPoint> clips) {
    machine_.Layers.back().States.push_back({std::move(name), std::move(clips), std::move(x), std::move(y)});
    return *this;
}

MachineBuilder& MachineBuilder::Speed(float speed, std::string parameter) {
    LastState().Speed = speed;
    LastState().SpeedParameter = std::move(parameter);
    return *this;
}

MachineBuilder& MachineBuilder::To(std::string state, Conditions conditions, float fade) {
    LastState().Transitions.push_back({std::move(state), std::move(conditions), fade});
    return *this;
}

MachineBuilder& MachineBuilder::Then(std::string state, float exitTime, float fade, Conditions conditions) {
    LastState().Transitions.push_back({std::move(state), std::move(conditions), fade, exitTime});
    return *this;
}

}  // namespace sample
