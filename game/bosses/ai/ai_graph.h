#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

class StateController;
class State;

/// One operation that a state runs on its boss every frame.
class Action : public Asset {
public:
    virtual void Act(StateController& controller) = 0;

    static void Describe(Description<Action>&) {}
};

/// A question about the boss that picks one of a transition's two exits.
class Decision : public Asset {
public:
    virtual bool Decide(StateController& controller) = 0;

    static void Describe(Description<Decision>&) {}
};

/// A way out of a state, guarded by a decision. The exits are resolved from the state's output ports.
struct Transition {
    Ref<game::Decision> decision;
    Ref<State> trueState;
    std::string truePortName;
    Ref<State> falseState;
    std::string falsePortName;

    static void Describe(Description<Transition>& type);
};

/// An output port of a state and the states drawn to it, the first of which is the one that counts.
struct StatePort {
    std::string name;
    std::vector<Ref<State>> connections;

    static void Describe(Description<StatePort>& type);
};

/// A node of a boss's graph: the actions it runs and the transitions it tests, both in order.
class State : public Asset {
public:
    std::vector<Ref<Action>> actions;
    std::vector<Transition> transitions;
    std::vector<StatePort> outputs;
    Color sceneGizmoColor{0.5f, 0.5f, 0.5f, 1};

    /// Resolves each transition's exits from what its named ports are connected to.
    void SetupStates();
    /// The first state connected to the port, or nothing.
    Ref<State> GetValue(const std::string& port) const;

    /// Draws a connection from one of its ports, and resolves the exits again.
    void Connect(const std::string& port, State& target);
    /// Removes every connection of the port, and resolves the exits again.
    void Disconnect(const std::string& port);

    /// Runs the actions, then takes the first transition whose picked exit is set.
    void UpdateState(StateController& controller);

    static void Describe(Description<State>& type);
};

/// A boss's state machine as designers draw it: its nodes and where it starts.
class AIGraph : public Asset {
public:
    std::vector<Ref<State>> nodes;
    Ref<State> m_StartState;

    static void Describe(Description<AIGraph>& type);
};

}  // namespace game
