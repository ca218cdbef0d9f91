/*
 * Runs the physics world within the frame. Changed components wait in queues by stage until
 * Current hands them over, so callers that use it see a world brought up to date, while Get leaves
 * the queues alone. Step then advances the world, records the bodies that moved, shows their poses
 * and sends the notices.
 */
#include "engine/physics/core/simulation.h"

#include "engine/base/run_state.h"
#include "engine/content/resources.h"
#include "engine/physics/body.h"
#include "engine/physics/core/conversions.h"
#include "engine/physics/core/notices.h"
#include "engine/physics/core/solid.h"
#include "engine/physics/physics_settings.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"

namespace engine::physics {
namespace {

RunState<Simulation> simulation;

// Undoes the blended poses of the last frame, so that steps start from the simulated ones.
const FrameTask kShowTruePoses(Phase::BeforeSteps, [] { Simulation::Current().ShowPoses(1); });
const FrameTask kStep(Phase::Simulation, [] { Simulation::Current().Step(); });
const FrameTask kShowBlendedPoses(Phase::AfterSteps, [] { Simulation::Current().ShowPoses(Time::StepFraction()); });

}  // namespace

Simulation::Simulation() {
    if (const auto settings = Resources::Find<PhysicsSettings>(PhysicsSettings::kPath)) Apply(*settings);
}

Simulation& Simulation::Get() {
    return *simulation;
}

Simulation& Simulation::Current() {
    simulation->HandOver();
    return *simulation;
}

void Simulation::Apply(const PhysicsSettings& settings) {
    if (!IsSane(settings.Gravity)) throw InputError("{}: impossible gravity", settings.Label());
    World.Gravity = ToBullet(settings.Gravity);
    std::array<uint32_t, Layers::kCount> meeting{};
    for (int first = 0; first < Layers::kCount; ++first) {
        for (int second = 0; second < Layers::kCount; ++second) {
            // One bit for each layer met: a layer that meets layers 0 and 3 gets 9.
            if (settings.Meet(first, second)) meeting[first] |= 1u << second;
        }
    }
    World.Volumes().SetLayerMatrix(meeting);
}

void Simulation::NoteChange(PhysicsComponent& component) {
    changed_[static_cast<size_t>(component.stage_)].push_back(component);
}

void Simulation::HandOver() {
    for (std::vector<Ref<PhysicsComponent>>& stage : changed_) {
        for (const Ref<PhysicsComponent>& component : stage) {
            if (!component) continue;
            component->changed_ = false;
            if (component->IsLive()) component->Sync();
        }
        stage.clear();
    }
    // Masses follow once all stages have synced, so they are worked out from the updated
    // components.
    for (const Ref<Body>& body : reweighed_) {
        if (body) body->UpdateMass();
    }
    reweighed_.clear();
}

void Simulation::Step() {
    for (const Ref<Body>& body : inMotion_) {
        if (!body) continue;
        body->inMotion_ = false;
        body->RefreshPoseWatch();
    }
    inMotion_.clear();

    World.Step(Time::kStep);
    for (Solid* solid : World.Moved()) {
        solid->Owner->RecordStep();
        inMotion_.push_back(solid->Owner);
    }
    // ShowPoses goes through the bodies in this order, by rising depth_; equal depths keep the
    // order of World.Moved().
    std::ranges::stable_sort(inMotion_, {}, [](const Ref<Body>& body) { return body->depth_; });
    // Has to come before the notices, so that hooks find objects where this step left them.
    ShowPoses(1);
    SendNotices(World.Touches());
}

void Simulation::ShowPoses(float fraction) {
    showingPoses_ = true;
    for (const Ref<Body>& body : inMotion_) {
        if (body && body->inMotion_ && !body->kinematic_) body->Show(fraction);
    }
    showingPoses_ = false;
}

}  // namespace engine::physics
