#pragma once

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace engine::physics {

struct Pair;
struct Volume;

/// Finds the contact points of pairs with the library's algorithms.
class NarrowPhase {
public:
    NarrowPhase();

    /// The immovable body that all volumes without a solid belong to.
    btRigidBody& Scenery() { return scenery_; }
    btDispatcher& Dispatcher() { return dispatcher_; }

    void Collide(Pair& pair);
    /// Whether the pair may be collided on any thread, at the same time as others: so it may once it has its
    /// algorithm and points, and meets no mesh, which would take an algorithm for each triangle from the shared pools.
    static bool CollidesApart(const Pair& pair);
    /// Drops the points and the algorithm of a pair.
    void Forget(Pair& pair);

private:
    btRigidBody& RigidOf(const Volume& volume);

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btRigidBody scenery_;
    btManifoldArray found_;
};

/// Removes the points where a round volume brushes the edge of a box that lies flush with the one it slides on.
/// Left in, they would kick it into the air at every seam.
void DropSeamContacts(const Volume& round);

}  // namespace engine::physics
