#pragma once

#include "engine/scene/component.h"

namespace engine {

class Body;

namespace physics {
class Simulation;
}

/// A component with a counterpart in the simulation. Changes are only noted as they happen, and handed over together
/// before the next query or step.
class PhysicsComponent : public Component {
protected:
    /// The order of the hand-over: each stage rests on the ones before it.
    enum class Stage { Bodies, Parts, Joints };

    explicit PhysicsComponent(Stage stage) : stage_(stage) {}

    void MarkChanged();
    /// Logs an error about a number that the simulation must not see.
    bool Accepts(bool valid, std::string_view what) const;
    /// The nearest working body on this object or above it.
    Ref<Body> NearestBody() const;

    /// Whether OnMoved surely ignores the poses that the simulation shows, so that it need not hear of them.
    virtual bool IgnoresShownPoses() const { return false; }
    /// Follows a change of what IgnoresShownPoses says.
    void RefreshPoseWatch();

    /// Makes the counterpart match the component.
    virtual void Sync() = 0;
    /// Takes the counterpart out of the simulation.
    virtual void Withdraw() = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Body;
    friend class physics::Simulation;

    PoseWatch NeededPoseWatch() const;

    Stage stage_;
    bool changed_ = false;
};

}  // namespace engine
