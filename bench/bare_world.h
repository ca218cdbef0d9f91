#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/math/vector.h"

namespace bench {

/// A crowd of steered capsules in a city of boxes, stepped by the physics library alone: the work that the engine's
/// physics is weighed against, and the unit that every time figure is also given in.
class BareWorld {
public:
    static constexpr int kTilesASide = 100;
    static constexpr int kWalkersASide = 10;
    static constexpr float kTileSize = 4;
    static constexpr float kWalkerRadius = 0.3f;
    static constexpr float kWalkerHeight = 1.8f;
    static constexpr float kWalkerMass = 75;

    static engine::Vec3 TilePlace(int index);
    static engine::Vec3 WalkerPlace(int index);
    /// A walker's velocity at a step: round a circle of a few tiles, falling as it was.
    static engine::Vec3 Steer(int64_t step, float fallSpeed);

    BareWorld();

    void Step();

private:
    btRigidBody& Add(btScalar mass, btCollisionShape& shape, engine::Vec3 place);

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

}  // namespace bench
