/*
 * Builds a floor of static boxes with a smaller grid of capsules standing on it, and times how
 * long the physics library takes to step them. Each step sets every capsule's velocity before the
 * world advances. The timing is done once, on first request, and the stored result serves later
 * callers.
 */
#include "bench/bare_world.h"

#include <cmath>

#include "bench/figures.h"
#include "engine/scene/time.h"

namespace bench {
namespace {

using engine::Vec3;

/// Steps in one timed round of the reference, and the rounds whose best counts. The first round, which warms the
/// caches up, is not among them.
constexpr int kReferenceSteps = 200;
constexpr int kReferenceRounds = 10;

}  // namespace

Vec3 BareWorld::TilePlace(int index) {
    // Index 205 is column 5 of row 2, so its centre is at (20, -0.5, 8). Half a unit down puts the
    // top of the one-unit-thick box at height 0.
    return Vec3(index % kTilesASide, 0, index / kTilesASide) * kTileSize + Vec3::Down() / 2;
}

Vec3 BareWorld::WalkerPlace(int index) {
    // Index 23 gives (120, 0.9, 90): half the height up, so that the capsule's foot touches the
    // floor.
    return Vec3(index % kWalkersASide + 1, 0, index / kWalkersASide + 1) * 30 + Vec3::Up() * kWalkerHeight / 2;
}

Vec3 BareWorld::Steer(int64_t step, float fallSpeed) {
    // Half a radian a second at speed 3 makes a circle of radius 6.
    const float angle = static_cast<float>(step) * engine::Time::kStep / 2;
    return {3 * std::cos(angle), fallSpeed, 3 * std::sin(angle)};
}

BareWorld::BareWorld() {
    // Spares the library from recomputing the bounds of the 10,000 resting tiles in every step.
    world_.setForceUpdateAllAabbs(false);
    // Zero mass makes a body static in Bullet.
    for (int i = 0; i < kTilesASide * kTilesASide; ++i) Add(0, tile_, TilePlace(i));
    for (int i = 0; i < kWalkersASide * kWalkersASide; ++i) {
        walkers_.push_back(&Add(kWalkerMass, capsule_, WalkerPlace(i)));
        // Turning is left free about the vertical axis alone, so a capsule cannot tip over.
        walkers_.back()->setAngularFactor({0, 1, 0});
        walkers_.back()->setActivationState(DISABLE_DEACTIVATION);
    }
}

void BareWorld::Step() {
    ++step_;
    for (btRigidBody* walker : walkers_) {
        // The vertical speed is carried over, or gravity could never build up a fall.
        const Vec3 velocity = Steer(step_, static_cast<float>(walker->getLinearVelocity().y()));
        walker->setLinearVelocity({velocity.x, velocity.y, velocity.z});
    }
    // With zero substeps Bullet advances by exactly the time given, so one call is one step.
    world_.stepSimulation(engine::Time::kStep, 0);
}

btRigidBody& BareWorld::Add(btScalar mass, btCollisionShape& shape, Vec3 place) {
    btVector3 inertia;
    shape.calculateLocalInertia(mass, inertia);
    btRigidBody& body = *bodies_.emplace_back(std::make_unique<btRigidBody>(mass, nullptr, &shape, inertia));
    // There is no motion state, so the place is set on the body itself, and before it joins the
    // world, which takes its bounds from there.
    body.getWorldTransform().setOrigin({place.x, place.y, place.z});
    world_.addRigidBody(&body);
    return body;
}

double ReferenceSeconds() {
    static const double best = [] {
        BareWorld world;
        const auto round = [&] {
            for (int step = 0; step < kReferenceSteps; ++step) world.Step();
        };
        round();
        return Fastest({[&] { return SecondsOf(round); }}, kReferenceRounds).front() / kReferenceSteps;
    }();
    return best;
}

}  // namespace bench
