/*
 * Runs one node of a boss's state machine per frame: actions first, then transitions until one is
 * taken. Designers wire states through named output ports, and SetupStates turns those names into
 * direct references that UpdateState follows. Connect and Disconnect rerun it after changing the
 * ports.
 */
#include "game/bosses/ai/ai_graph.h"

#include <algorithm>

#include "engine/reflect/description.h"
#include "game/bosses/ai/state_controller.h"

namespace game {

ENGINE_TYPE(Action);
ENGINE_TYPE(Decision);
ENGINE_TYPE(Transition);
ENGINE_TYPE(StatePort);
ENGINE_TYPE(State);
ENGINE_TYPE(AIGraph);

void Transition::Describe(Description<Transition>& type) {
    type.Field("decision", &Transition::decision)
        .Field("trueState", &Transition::trueState)
        .Field("truePortName", &Transition::truePortName)
        .Field("falseState", &Transition::falseState)
        .Field("falsePortName", &Transition::falsePortName);
}

void StatePort::Describe(Description<StatePort>& type) {
    type.Field("name", &StatePort::name).Field("connections", &StatePort::connections);
}

void State::Describe(Description<State>& type) {
    type.Field("actions", &State::actions)
        .Field("transitions", &State::transitions)
        .Field("outputs", &State::outputs)
        .Field("sceneGizmoColor", &State::sceneGizmoColor);
}

void AIGraph::Describe(Description<AIGraph>& type) {
    type.Field("nodes", &AIGraph::nodes).Field("m_StartState", &AIGraph::m_StartState);
}

// Null connections are skipped, so a port holding null, B, C gives B. An unknown port gives null,
// which later reads as an exit that leads nowhere.
Ref<State> State::GetValue(const std::string& port) const {
    const auto found = std::ranges::find(outputs, port, &StatePort::name);
    if (found == outputs.end()) return nullptr;
    for (const Ref<State>& connection : found->connections) {
        if (connection) return connection;
    }
    return nullptr;
}

// Overwrites both exits, with null where a port leads nowhere. Code that edits outputs or port
// names directly must call this before the change takes effect.
void State::SetupStates() {
    for (Transition& transition : transitions) {
        transition.trueState = GetValue(transition.truePortName);
        transition.falseState = GetValue(transition.falsePortName);
    }
}

// A missing port is created. New connections go last, so a port already leading to A still
// resolves to A after B is added, until Disconnect clears it.
void State::Connect(const std::string& port, State& target) {
    auto found = std::ranges::find(outputs, port, &StatePort::name);
    if (found == outputs.end()) found = outputs.insert(outputs.end(), StatePort{.name = port});
    found->connections.push_back(&target);
    SetupStates();
}

void State::Disconnect(const std::string& port) {
    std::erase_if(outputs, [&](const StatePort& output) { return output.name == port; });
    SetupStates();
}

void State::UpdateState(StateController& controller) {
    // Actions and decisions may change the state's own lists through the controller: walk copies.
    for (const Ref<Action>& action : std::vector(actions)) {
        if (action) action->Act(controller);
    }
    for (const Transition& transition : std::vector(transitions)) {
        if (!transition.decision) continue;
        const Ref<State> next = transition.decision->Decide(controller) ? transition.trueState : transition.falseState;
        // A null exit makes TransitionToState return false, so the next transition is tested. A
        // decision that answers false with no falseState therefore falls through.
        if (controller.TransitionToState(next)) return;
    }
}

}  // namespace game
