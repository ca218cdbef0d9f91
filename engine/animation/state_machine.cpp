/*
 * Describes the types that make up a machine's content and turns a machine into its plan. The
 * nested types each describe their own fields, and the machine adds a content check. Both the
 * check and Plan construct a MachinePlan, so they refuse the same bad names.
 */
#include "engine/animation/state_machine.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/detail/machine_plan.h"
#include "engine/animation/state_behaviour.h"
#include "engine/reflect/description.h"

namespace engine {

ENGINE_TYPE(StateMachine);

// Names and members are paired by hand, here and in the functions below: a member added to a
// struct stays undescribed until it gets an entry of its own.
void AnimationParameter::Describe(Description<AnimationParameter>& type) {
    type.Field("Name", &AnimationParameter::Name)
        .Field("Kind", &AnimationParameter::Kind)
        .Field("Default", &AnimationParameter::Default);
}

void TransitionCondition::Describe(Description<TransitionCondition>& type) {
    type.Field("Parameter", &TransitionCondition::Parameter)
        .Field("Test", &TransitionCondition::Test)
        .Field("Value", &TransitionCondition::Value);
}

void Transition::Describe(Description<Transition>& type) {
    type.Field("To", &Transition::To)
        .Field("Conditions", &Transition::Conditions)
        .Field("Fade", &Transition::Fade)
        .Field("ExitTime", &Transition::ExitTime)
        .Field("Restarts", &Transition::Restarts);
}

void BlendPoint::Describe(Description<BlendPoint>& type) {
    type.Field("Clip", &BlendPoint::Clip).Field("At", &BlendPoint::At);
}

void AnimationState::Describe(Description<AnimationState>& type) {
    type.Field("Name", &AnimationState::Name)
        .Field("Clips", &AnimationState::Clips)
        .Field("BlendX", &AnimationState::BlendX)
        .Field("BlendY", &AnimationState::BlendY)
        .Field("Speed", &AnimationState::Speed)
        .Field("SpeedParameter", &AnimationState::SpeedParameter)
        .Field("Transitions", &AnimationState::Transitions)
        .Field("Behaviours", &AnimationState::Behaviours);
}

void AnimationLayer::Describe(Description<AnimationLayer>& type) {
    type.Field("Name", &AnimationLayer::Name)
        .Field("Mask", &AnimationLayer::Mask)
        .Field("States", &AnimationLayer::States)
        .Field("FromAnyState", &AnimationLayer::FromAnyState);
}

void StateMachine::Describe(Description<StateMachine>& type) {
    type.Field("Parameters", &StateMachine::Parameters)
        .Field("Layers", &StateMachine::Layers)
        .Check(&StateMachine::CheckContent);
}

// The first plan is kept, so later changes to Parameters or Layers do not reach it. If planning
// throws, plan_ stays empty and the next call tries again.
std::shared_ptr<const MachinePlan> StateMachine::Plan() const {
    if (!plan_) plan_ = std::make_shared<MachinePlan>(*this);
    return plan_;
}

// The plan made here is discarded at once and plan_ is left alone, so a check does not fix the
// plan that Plan will hand out.
void StateMachine::CheckContent() const {
    // Planning resolves every name, and throws on one that leads nowhere.
    MachinePlan{*this};
}

}  // namespace engine
