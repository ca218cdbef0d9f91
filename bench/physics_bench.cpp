// What the engine adds to the physics library: a crowd of steered capsules in a city of boxes, on each.
#include "bench/bare_world.h"
#include "bench/figures.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kStepsARound = 200;
constexpr int kRounds = 9;

class Walker : public Component {
    void OnCreate() override { body_ = Host().Find<Body>(); }
    // Steer gets the step number and the body's present vertical velocity, so the walker depends
    // on the count of steps and not on frames.
    void OnStep() override { body_->SetVelocity(BareWorld::Steer(Time::StepCount(), body_->Velocity().y)); }

    Ref<Body> body_;
};

/// The bare world's scene, in the engine's.
void BuildScene() {
    // Sizes and places come from BareWorld's own constants and functions, so a change there
    // reaches this scene too.
    for (int i = 0; i < BareWorld::kTilesASide * BareWorld::kTilesASide; ++i) {
        Object& tile = Object::Create();
        tile.SetPosition(BareWorld::TilePlace(i));
        tile.Add<BoxCollider>().SetSize({BareWorld::kTileSize, 1, BareWorld::kTileSize});
    }
    for (int i = 0; i < BareWorld::kWalkersASide * BareWorld::kWalkersASide; ++i) {
        Object& walker = Object::Create();
        walker.SetPosition(BareWorld::WalkerPlace(i));
        auto& capsule = walker.Add<CapsuleCollider>();
        capsule.SetRadius(BareWorld::kWalkerRadius);
        capsule.SetHeight(BareWorld::kWalkerHeight);
        auto& body = walker.Add<Body>();
        body.SetMass(BareWorld::kWalkerMass);
        body.SetRotationLock(RotationLock::XZ);
        // Added after the body, because OnCreate looks the body up once and OnStep then uses it
        // without a check.
        walker.Add<Walker>();
    }
}

Figures Measure() {
    const Runtime runtime;
    BuildScene();
    BareWorld bare;
    const auto stepEngine = [] {
        // Counts physics steps, not frames, since a frame need not run exactly one step. If the
        // count stands at 50, frames run until it reaches 250, which matches the 200 steps that
        // the bare world takes in stepBare.
        for (const int64_t last = Time::StepCount() + kStepsARound; Time::StepCount() < last;) {
            Runtime::RunFrame(Time::kStep);
        }
    };
    const auto stepBare = [&] {
        for (int step = 0; step < kStepsARound; ++step) bare.Step();
    };
    return {{"physics_vs_bare_bullet", TimeRatio(stepEngine, stepBare, kRounds)}};
}

const Measurement kPhysics({"physics_vs_bare_bullet"}, Measure);

}  // namespace
}  // namespace bench
