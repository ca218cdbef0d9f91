#pragma once

#include <array>
#include <vector>

#include "engine/physics/core/world.h"
#include "engine/physics/physics_component.h"

namespace engine {
class PhysicsSettings;
}

namespace engine::physics {

/// Keeps the world and the scene in step: hands changes over, runs the steps, and writes poses back.
class Simulation {
public:
    Simulation();

    static Simulation& Get();
    /// The simulation with every change so far handed over.
    static Simulation& Current();

    physics::World World;

    void Apply(const PhysicsSettings& settings);
    void NoteChange(PhysicsComponent& component);
    void NoteMassChange(const Ref<Body>& body) { reweighed_.push_back(body); }

    /// Whether the transform writes now under way are its own.
    bool IsShowingPoses() const { return showingPoses_; }

    void Step();
    /// Writes poses to the transforms: the true ones at 1, those of a step earlier at 0.
    void ShowPoses(float fraction);

private:
    void HandOver();

    std::array<std::vector<Ref<PhysicsComponent>>, 3> changed_;  ///< by stage
    std::vector<Ref<Body>> reweighed_;
    std::vector<Ref<Body>> inMotion_;  ///< parents before children
    bool showingPoses_ = false;
};

}  // namespace engine::physics
