#include <algorithm>
#include <span>

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include "engine/base/workers.h"
#include "engine/physics/core/fast_motion.h"
#include "engine/physics/core/link.h"
#include "engine/physics/core/solid.h"
#include "engine/physics/core/tyre.h"
#include "engine/physics/core/world.h"

namespace engine::physics {
namespace {

constexpr int kIterations = 8;
constexpr int kIterationsWithJoints = 24;
constexpr btScalar kAllowedOverlap = 0.001;  ///< metres
constexpr btScalar kOverlapRecovery = 0.4;   ///< share of an overlap that one step undoes

constexpr btScalar kStillSpeed = 0.06;     ///< metres a second
constexpr btScalar kStillSpin = 0.2;       ///< radians a second
constexpr btScalar kJointedAllowance = 9;  ///< times the square of those
constexpr btScalar kTimeToSleep = 0.6;     ///< seconds

/// Solids pushed by a worker thread at a time: one without tyres is too quick to hand over alone.
constexpr size_t kSolidsAPiece = 8;
/// Contacts and joints that a worker thread solves at least, in a run of whole islands.
constexpr size_t kRowsAPiece = 48;
/// Pairs that a worker thread collides at a time.
constexpr size_t kCollisionsAPiece = 16;
/// Trigger pairs that a worker thread tests for overlap at a time.
constexpr size_t kOverlapsAPiece = 16;
/// Fewer solids with tyres than this are pushed on the calling thread: handing them out would cost more than it saves.
constexpr size_t kFewestTyredToShare = 2;

/// Judged as a whole and by mass, so that one trapped, trembling hand does not keep a ragdoll awake.
bool IsStill(std::span<Solid* const> island) {
    btScalar mass = 0, motion = 0;
    for (const Solid* solid : island) {
        if (std::ranges::any_of(solid->Tyres, [](const Tyre* tyre) { return tyre->MotorTorque != 0; })) return false;
        const btRigidBody& rigid = solid->Rigid();
        const btScalar own = rigid.getLinearVelocity().length2() / (kStillSpeed * kStillSpeed) +
                             rigid.getAngularVelocity().length2() / (kStillSpin * kStillSpin);
        if (own > 1 && solid->Links.empty()) return false;
        mass += rigid.getMass();
        motion += rigid.getMass() * own;
    }
    return motion < mass * kJointedAllowance;
}

/// A kerb or a ramp lifts a walker, but must not throw it.
void KeepOnGround(Solid& walker) {
    btVector3 velocity = walker.Rigid().getLinearVelocity();
    velocity.setY(std::min(velocity.y(), std::max(walker.VelocityBeforeSolving().y(), 0.0)));
    walker.Rigid().setLinearVelocity(velocity);
}

/// Calls `work(index)` for every index below `count`, handing them to the worker threads `perPiece` at a time.
template <class Work>
void ForEachInPieces(size_t count, size_t perPiece, const Work& work) {
    Workers::ForEach((count + perPiece - 1) / perPiece, [&](size_t piece) {
        const size_t end = std::min(count, (piece + 1) * perPiece);
        for (size_t index = piece * perPiece; index < end; ++index) work(index);
    });
}

bool Overlap(const Volume& a, const Volume& b) {
    return Intersect(a.Bounds, b.Bounds) && a.Geometry.Overlaps(a.Pose, b.Geometry, b.Pose);
}

}  // namespace

void World::Step(btScalar seconds) {
    ++step_;
    moved_.clear();
    islandEnds_.clear();
    contacts_.clear();
    constraints_.clear();
    broadPhase_.UpdatePairs();

    CollideAhead();
    // By index, since an island wakes what it touches.
    for (size_t i = 0; i < awake_.size(); ++i) GatherIsland(*awake_[i]);
    Push(seconds);
    Solve(seconds);
    for (Solid* solid : moved_) Advance(*solid, seconds);

    broadPhase_.UpdatePairs();
    ListTouches();
    LetStillIslandsSleep(seconds);
}

// Every awake solid is visited as its island is gathered, and a collision depends only on the poses, which stay as
// they are until the solids advance: colliding its pairs earlier finds what gathering them would.
void World::CollideAhead() {
    collisionsAhead_.clear();
    for (const Solid* solid : awake_) {
        if (!solid->IsDynamic()) continue;  // as gathering passes it by
        for (const Volume* volume : solid->Volumes) {
            if (volume->IsTrigger) continue;
            for (Pair* pair : volume->Pairs) {
                if (pair->IsTrigger || pair->CollidedAheadInStep == step_) continue;
                if (!NarrowPhase::CollidesApart(*pair)) continue;
                pair->CollidedAheadInStep = step_;
                collisionsAhead_.push_back(pair);
            }
        }
    }
    ForEachInPieces(collisionsAhead_.size(), kCollisionsAPiece,
                    [&](size_t index) { narrowPhase_.Collide(*collisionsAhead_[index]); });
}

void World::GatherIsland(Solid& seed) {
    if (seed.VisitedInStep == step_) return;
    size_t next = moved_.size();
    Visit(&seed);
    for (; next < moved_.size(); ++next) {
        Solid& solid = *moved_[next];
        CollideVolumesOf(solid);
        for (Link* link : solid.Links) {
            if (&link->Own() == &solid || !link->Own().IsDynamic()) link->Prepare(narrowPhase_.Scenery(), constraints_);
            Visit(link->OtherThan(solid));
        }
    }
    islandEnds_.push_back({moved_.size(), contacts_.size(), constraints_.size()});
}

void World::Visit(Solid* solid) {
    if (!IsDynamic(solid) || solid->VisitedInStep == step_) return;
    if (!solid->Awake) Wake(*solid);
    solid->VisitedInStep = step_;
    moved_.push_back(solid);
}

void World::CollideVolumesOf(Solid& solid) {
    for (Volume* volume : solid.Volumes) {
        if (volume->IsTrigger) continue;
        int touching = 0;
        for (Pair* pair : volume->Pairs) {
            if (pair->IsTrigger || pair->VisitedInStep == step_) continue;
            pair->VisitedInStep = step_;
            if (pair->CollidedAheadInStep != step_) narrowPhase_.Collide(*pair);
            if (!pair->Touching) continue;
            ++touching;
            contacts_.push_back(pair);
            Visit(pair->OtherThan(*volume).Carrier);
        }
        if (touching > 1 && volume->Geometry.IsRound()) DropSeamContacts(*volume);
    }
}

// Until the solids advance no pose changes, so the searches under the wheels may all be made at once, and so may the
// pushes, each of which changes only its own solid. A tyre on a moving solid, though, reads that solid's velocity as
// pushing one solid after another would leave it: before its push if it comes later. Such solids wait for the rest.
void World::Push(btScalar seconds) {
    const auto push = [&](Solid& solid) {
        solid.Accelerate(Gravity, seconds);
        if (!solid.Tyres.empty()) RollTyres(solid, seconds);
        solid.RememberVelocity();
    };
    const auto pushUnlessLater = [&](size_t index) {
        Solid& solid = *moved_[index];
        solid.MovedIndex = index;
        solid.VelocityBeforePush = solid.Rigid().getLinearVelocity();
        if (!solid.Tyres.empty()) SeekGround(solid, broadPhase_);
        solid.PushedLater = RestsOnMoving(solid);
        if (!solid.PushedLater) push(solid);
    };
    const size_t tyred = std::ranges::count_if(moved_, [](const Solid* solid) { return !solid->Tyres.empty(); });
    if (tyred < kFewestTyredToShare) {
        for (size_t index = 0; index < moved_.size(); ++index) pushUnlessLater(index);
    } else {
        ForEachInPieces(moved_.size(), kSolidsAPiece, pushUnlessLater);
    }

    for (Solid* solid : moved_) {
        if (!solid->PushedLater) continue;
        for (Tyre* tyre : solid->Tyres) {
            const Solid* ground = tyre->FoundOn;
            if (!IsDynamic(ground)) continue;
            const bool pushedBefore = ground->VisitedInStep != step_ || ground->MovedIndex < solid->MovedIndex;
            tyre->FoundVelocity = pushedBefore ? ground->Rigid().getLinearVelocity() : ground->VelocityBeforePush;
        }
        push(*solid);
    }
}

// Islands share no solid, and a fixed one is never changed by the solver, so they can be solved apart, in runs on the
// worker threads, with what solving them all at once would give: each run keeps the order of its contacts and joints.
// That holds for as many iterations for all, which is the most that any joint asks for.
void World::Solve(btScalar seconds) {
    if (contacts_.empty() && constraints_.empty()) return;
    rigids_.clear();
    manifolds_.clear();
    for (Solid* solid : moved_) rigids_.push_back(&solid->Rigid());
    for (const Pair* pair : contacts_) manifolds_.push_back(pair->Manifold);

    btContactSolverInfo info;
    info.m_timeStep = seconds;
    info.m_numIterations = constraints_.empty() ? kIterations : kIterationsWithJoints;
    for (const btTypedConstraint* constraint : constraints_) {
        info.m_numIterations = std::max(info.m_numIterations, constraint->getOverrideNumSolverIterations());
    }
    info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    info.m_linearSlop = kAllowedOverlap;
    info.m_erp2 = kOverlapRecovery;
    info.m_splitImpulsePenetrationThreshold = 0;  // Overlaps are undone by moving, never by adding speed.

    pieceEnds_.clear();
    IslandEnd begin;
    for (const IslandEnd& end : islandEnds_) {
        if (end.Contacts - begin.Contacts + end.Constraints - begin.Constraints < kRowsAPiece &&
            &end != &islandEnds_.back()) {
            continue;
        }
        pieceEnds_.push_back(end);
        begin = end;
    }
    Workers::ForEach(pieceEnds_.size(), [&](size_t piece) {
        thread_local btSequentialImpulseConstraintSolver solver;
        const IslandEnd from = piece == 0 ? IslandEnd() : pieceEnds_[piece - 1];
        const IslandEnd& to = pieceEnds_[piece];
        solver.solveGroup(rigids_.data() + from.Solids, static_cast<int>(to.Solids - from.Solids),
                          manifolds_.data() + from.Contacts, static_cast<int>(to.Contacts - from.Contacts),
                          constraints_.data() + from.Constraints, static_cast<int>(to.Constraints - from.Constraints),
                          info, nullptr, nullptr);
    });
}

void World::Advance(Solid& solid, btScalar seconds) {
    const btVector3 shift = solid.Rigid().getLinearVelocity() * seconds;
    solid.Advance(shift * FreeShareOf(solid, shift, broadPhase_), seconds);
    if (solid.IsWalker()) KeepOnGround(solid);
    for (Volume* volume : solid.Volumes) broadPhase_.Move(*volume, shift);
}

void World::ListTouches() {
    // Each test reads only the poses of the two volumes and writes only its pair, so they can all be made at once.
    overlapTests_.clear();
    for (const auto& pair : broadPhase_.Pairs()) {
        if (pair->IsTrigger && pair->Stale) overlapTests_.push_back(pair.get());
    }
    ForEachInPieces(overlapTests_.size(), kOverlapsAPiece, [&](size_t index) {
        Pair& pair = *overlapTests_[index];
        pair.Touching = Overlap(*pair.First, *pair.Second);
    });

    touches_.clear();
    for (const auto& pair : broadPhase_.Pairs()) {
        // A trigger pair has been tested above, and another has been collided if it was in the step.
        if (!pair->IsTrigger && pair->VisitedInStep != step_) {
            const bool asleep = IsDynamic(pair->First->Carrier) || IsDynamic(pair->Second->Carrier);
            if (asleep) continue;
            pair->Touching = false;
        }
        if (pair->Touching) {
            touches_.push_back({pair.get(), pair->WasTouching ? Touch::Phase::Stay : Touch::Phase::Enter});
        } else if (pair->WasTouching) {
            touches_.push_back({pair.get(), Touch::Phase::Exit});
        }
        pair->Stale = pair->WasTouching && !pair->Touching;  // Has the broad phase look at a parted pair once more.
        pair->WasTouching = pair->Touching;
    }
}

void World::LetStillIslandsSleep(btScalar seconds) {
    size_t begin = 0;
    for (const IslandEnd& end : islandEnds_) {
        const std::span island(moved_.data() + begin, end.Solids - begin);
        const bool still = IsStill(island);
        for (Solid* solid : island) solid->StillTime = still ? solid->StillTime + seconds : 0;
        if (std::ranges::all_of(island, [](const Solid* solid) { return solid->StillTime >= kTimeToSleep; })) {
            for (Solid* solid : island) PutToSleep(*solid);
        }
        begin = end.Solids;
    }
}

}  // namespace engine::physics
