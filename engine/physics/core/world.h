#pragma once

#include <vector>

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include "engine/physics/core/broad_phase.h"
#include "engine/physics/core/narrow_phase.h"

namespace engine::physics {

class Link;
struct MassLayout;

/// News about one pair, valid until the world next changes.
struct Touch {
    enum class Phase { Enter, Stay, Exit };

    const physics::Pair* Pair;
    Phase When;
};

/// The simulation. It runs the library's collision algorithms and solver in a loop of its own, because the library's
/// world visits every object in every step and knows neither a layer nor a friction per collider.
class World {
public:
    btVector3 Gravity{0, -9.81, 0};

    BroadPhase& Volumes() { return broadPhase_; }

    void Add(Solid& solid);
    /// Its volumes, tyres and links must have been removed.
    void Remove(Solid& solid);
    void Teleport(Solid& solid, const btTransform& origin);
    void SetMass(Solid& solid, btScalar mass, const MassLayout& layout, const btVector3& freeAxes);
    void Wake(Solid& solid);
    void PutToSleep(Solid& solid);

    void Add(Volume& volume);
    void Remove(Volume& volume);
    void Remount(Volume& volume, const btTransform& mount);
    void Reshape(Volume& volume, Geometry geometry);
    /// Follows a change of its layer.
    void Refilter(Volume& volume);

    void Add(Link& link);
    void Remove(Link& link);

    void Step(btScalar seconds);
    /// The solids that the last step moved.
    const std::vector<Solid*>& Moved() const { return moved_; }
    const std::vector<Touch>& Touches() const { return touches_; }

private:
    void WakeNeighbours(const Volume& volume);
    void Refilter(Link& link);

    /// Collides ahead, on the worker threads, the pairs of the awake solids that may be collided apart.
    void CollideAhead();
    void GatherIsland(Solid& seed);
    void Visit(Solid* solid);
    void CollideVolumesOf(Solid& solid);
    /// Gravity, drag, the queued pushes and the tyres for the moved solids, on the worker threads where that is safe.
    void Push(btScalar seconds);
    void Solve(btScalar seconds);
    void Advance(Solid& solid, btScalar seconds);
    void LetStillIslandsSleep(btScalar seconds);
    void ListTouches();

    /// Where an island's solids, contacts and joints end in the step's lists, which hold island after island.
    struct IslandEnd {
        size_t Solids = 0;
        size_t Contacts = 0;
        size_t Constraints = 0;
    };

    NarrowPhase narrowPhase_;
    BroadPhase broadPhase_{narrowPhase_};
    std::uint64_t step_ = 0;
    std::vector<Solid*> awake_;

    // The work of one step.
    std::vector<Solid*> moved_;
    std::vector<IslandEnd> islandEnds_;
    std::vector<IslandEnd> pieceEnds_;  ///< of the runs of islands that are solved together
    std::vector<Pair*> contacts_;
    std::vector<btCollisionObject*> rigids_;
    std::vector<btPersistentManifold*> manifolds_;
    std::vector<btTypedConstraint*> constraints_;
    std::vector<Pair*> collisionsAhead_;
    std::vector<Pair*> overlapTests_;  ///< trigger pairs that a volume of has moved
    std::vector<Touch> touches_;
};

}  // namespace engine::physics
