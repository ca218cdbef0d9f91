/*
 * Keeps the contact points of each pair up to date. Collide skips pairs whose bounds are apart,
 * creates the library's algorithm on first need, and afterwards reuses it with its manifold until
 * Forget returns it to the pool. DropSeamContacts compares points across all pairs of one volume,
 * so those pairs have to be collided before it runs.
 */
#include "engine/physics/core/narrow_phase.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/core/pair.h"
#include "engine/physics/core/solid.h"

namespace engine::physics {
namespace {

constexpr btScalar kFlushTolerance = 0.005;  ///< metres
constexpr btScalar kSameDirection = 0.999999;
/// Cosine of the steepest slope that a walker's friction holds on to. Walls and kerbs let it slide.
constexpr btScalar kSteepestFoothold = 0.7;

/// A contact point seen from one volume: where it lies on the other, and which way it pushes.
struct Support {
    btVector3 Point;
    btVector3 Normal;
    btScalar Gap;
};

// The manifold has its own order of bodies, which need not be that of the pair. Its normal points
// from B to A, so it pushes the volume as it stands when that is body 0, and is flipped otherwise.
// The volume must have a carrier.
Support SupportOf(const Volume& volume, const btPersistentManifold& manifold, int index) {
    const btManifoldPoint& point = manifold.getContactPoint(index);
    if (manifold.getBody0() == &volume.Carrier->Rigid()) {
        return {point.getPositionWorldOnB(), point.m_normalWorldOnB, point.getDistance()};
    }
    return {point.getPositionWorldOnA(), -point.m_normalWorldOnB, point.getDistance()};
}

bool RestsOnScenery(const Volume& volume, const Pair& pair) {
    return pair.Touching && pair.Manifold && !IsDynamic(pair.OtherThan(volume).Carrier);
}

// An edge point is hidden when a deeper point with another normal has a face plane passing within
// 5 mm of it. Ground at gap -0.01 with normal (0, 1, 0) hides a point 2 mm off its plane with gap
// -0.002 and normal (0.6, 0.8, 0). The strict comparison of gaps stops a point from hiding itself.
bool IsHidden(const Volume& round, const Support& edge) {
    for (const Pair* pair : round.Pairs) {
        if (!RestsOnScenery(round, *pair)) continue;
        for (int i = 0; i < pair->Manifold->getNumContacts(); ++i) {
            const Support face = SupportOf(round, *pair->Manifold, i);
            if (face.Gap < edge.Gap && face.Normal.dot(edge.Normal) < kSameDirection &&
                std::abs((edge.Point - face.Point).dot(face.Normal)) < kFlushTolerance) {
                return true;
            }
        }
    }
    return false;
}

bool IsWalker(const Volume& volume) {
    return IsDynamic(volume.Carrier) && volume.Carrier->IsWalker();
}

void SetSurface(const Pair& pair) {
    const btScalar friction = std::sqrt(pair.First->Friction * pair.Second->Friction);
    const bool walks = IsWalker(*pair.First) || IsWalker(*pair.Second);
    for (int i = 0; i < pair.Manifold->getNumContacts(); ++i) {
        btManifoldPoint& point = pair.Manifold->getContactPoint(i);
        // Replaces the value that the library derived from the bodies. The sign of y depends on
        // the order of the bodies, hence the absolute value.
        point.m_combinedFriction = walks && std::abs(point.m_normalWorldOnB.y()) < kSteepestFoothold ? 0 : friction;
        point.m_combinedRestitution = std::max(pair.First->Bounce, pair.Second->Bounce);
    }
}

}  // namespace

NarrowPhase::NarrowPhase() : dispatcher_(&configuration_), scenery_(0, nullptr, nullptr) {
    dispatcher_.setDispatcherFlags(0);  // Points stay within one fixed distance, whatever the size of the shapes.
}

btRigidBody& NarrowPhase::RigidOf(const Volume& volume) {
    return volume.Carrier ? volume.Carrier->Rigid() : scenery_;
}

void NarrowPhase::Collide(Pair& pair) {
    if (!Intersect(pair.First->Bounds, pair.Second->Bounds)) {
        // The algorithm and the manifold stay for when the bounds meet again; just the points go.
        if (pair.Touching && pair.Manifold) pair.Manifold->clearManifold();
        pair.Touching = false;
        return;
    }
    const auto wrap = [this](const Volume& volume) {
        return btCollisionObjectWrapper(nullptr, &volume.Geometry.Shape(), &RigidOf(volume), volume.Pose, -1, -1);
    };
    const btCollisionObjectWrapper first = wrap(*pair.First);
    const btCollisionObjectWrapper second = wrap(*pair.Second);
    if (!pair.Algorithm) {
        pair.Algorithm = dispatcher_.findAlgorithm(&first, &second, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    }
    btManifoldResult result(&first, &second);
    pair.Algorithm->processCollision(&first, &second, btDispatcherInfo(), &result);
    // Asked for after processing, since some algorithms create their manifold during their first
    // run.
    if (!pair.Manifold) {
        found_.resize(0);
        pair.Algorithm->getAllContactManifolds(found_);
        if (found_.size() > 0) pair.Manifold = found_[0];
    }
    pair.Touching = pair.Manifold && pair.Manifold->getNumContacts() > 0;
    if (pair.Touching) SetSurface(pair);
}

bool NarrowPhase::CollidesApart(const Pair& pair) {
    return pair.Algorithm && pair.Manifold && pair.First->Geometry.Shape().isConvex() &&
           pair.Second->Geometry.Shape().isConvex();
}

void NarrowPhase::Forget(Pair& pair) {
    if (!pair.Algorithm) return;
    // The algorithm lives in the dispatcher's pool, so it is destroyed in place before its memory
    // goes back.
    pair.Algorithm->~btCollisionAlgorithm();
    dispatcher_.freeCollisionAlgorithm(pair.Algorithm);
    pair.Algorithm = nullptr;
    pair.Manifold = nullptr;
}

void DropSeamContacts(const Volume& round) {
    for (Pair* pair : round.Pairs) {
        if (!RestsOnScenery(round, *pair)) continue;
        // Runs backwards because removal moves the last point, already checked, into the free
        // slot.
        for (int i = pair->Manifold->getNumContacts() - 1; i >= 0; --i) {
            if (IsHidden(round, SupportOf(round, *pair->Manifold, i))) pair->Manifold->removeContactPoint(i);
        }
        pair->Touching = pair->Manifold->getNumContacts() > 0;
    }
}

}  // namespace engine::physics
