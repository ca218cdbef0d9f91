// What the engine adds to the physics library: a crowd of steered capsules in a city of boxes, on each.
#include <memory>

#include <btBulletDynamicsCommon.h>

#include "bench/figures.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kTilesASide = 100;
constexpr int kWalkersASide = 10;
constexpr float kTileSize = 4;
constexpr float kWalkerRadius = 0.3f;
constexpr float kWalkerHeight = 1.8f;
constexpr float kWalkerMass = 75;
constexpr int kStepsARound = 200;
constexpr int kRounds = 9;

Vec3 TilePlace(int index) {
    return Vec3(index % kTilesASide, 0, index / kTilesASide) * kTileSize + Vec3::Down() / 2;
}

Vec3 WalkerPlace(int index) {
    return Vec3(index % kWalkersASide + 1, 0, index / kWalkersASide + 1) * 30 + Vec3::Up() * kWalkerHeight / 2;
}

/// Round a circle of a few tiles.
Vec3 Steer(int64_t step, float fallSpeed) {
    const float angle = static_cast<float>(step) * Time::kStep / 2;
    return {3 * std::cos(angle), fallSpeed, 3 * std::sin(angle)};
}

class Walker : public Component {
    void OnCreate() override { body_ = Host().Find<Body>(); }
    void OnStep() override { body_->SetVelocity(Steer(Time::StepCount(), body_->Velocity().y)); }

    Ref<Body> body_;
};

void BuildScene() {
    for (int i = 0; i < kTilesASide * kTilesASide; ++i) {
        Object& tile = Object::Create();
        tile.SetPosition(TilePlace(i));
        tile.Add<BoxCollider>().SetSize({kTileSize, 1, kTileSize});
    }
    for (int i = 0; i < kWalkersASide * kWalkersASide; ++i) {
        Object& walker = Object::Create();
        walker.SetPosition(WalkerPlace(i));
        auto& capsule = walker.Add<CapsuleCollider>();
        capsule.SetRadius(kWalkerRadius);
        capsule.SetHeight(kWalkerHeight);
        auto& body = walker.Add<Body>();
        body.SetMass(kWalkerMass);
        body.SetRotationLock(RotationLock::XZ);
        walker.Add<Walker>();
    }
}

/// The same scene in the library's own world.
class BareWorld {
public:
    BareWorld() {
        world_.setForceUpdateAllAabbs(false);
        for (int i = 0; i < kTilesASide * kTilesASide; ++i) Add(0, tile_, TilePlace(i));
        for (int i = 0; i < kWalkersASide * kWalkersASide; ++i) {
            walkers_.push_back(&Add(kWalkerMass, capsule_, WalkerPlace(i)));
            walkers_.back()->setAngularFactor({0, 1, 0});
            walkers_.back()->setActivationState(DISABLE_DEACTIVATION);
        }
    }

    void Step() {
        ++step_;
        for (btRigidBody* walker : walkers_) {
            const Vec3 velocity = Steer(step_, static_cast<float>(walker->getLinearVelocity().y()));
            walker->setLinearVelocity({velocity.x, velocity.y, velocity.z});
        }
        world_.stepSimulation(Time::kStep, 0);
    }

private:
    btRigidBody& Add(btScalar mass, btCollisionShape& shape, Vec3 place) {
        btVector3 inertia;
        shape.calculateLocalInertia(mass, inertia);
        btRigidBody& body = *bodies_.emplace_back(std::make_unique<btRigidBody>(mass, nullptr, &shape, inertia));
        body.getWorldTransform().setOrigin({place.x, place.y, place.z});
        world_.addRigidBody(&body);
        return body;
    }

    btBoxShape tile_{{kTileSize / 2, 0.5, kTileSize / 2}};
    btCapsuleShape capsule_{kWalkerRadius, kWalkerHeight - 2 * kWalkerRadius};
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<btRigidBody*> walkers_;
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadPhase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadPhase_, &solver_, &configuration_};
    int64_t step_ = 0;
};

Figures Measure() {
    const Runtime runtime;
    BuildScene();
    BareWorld bare;
    const auto stepEngine = [] {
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
