/*
 * Ties a loose body to the velocity of MainRigidbody and to a range around its parent, testing
 * both in each frame.
 */
#include "game/world/props/rigid_body_slow_down.h"

#include "engine/reflect/description.h"

namespace game {
namespace {

constexpr float kMostStretch = 1.5f;

}  // namespace

ENGINE_TYPE(RigidBodySlowDown);

void RigidBodySlowDown::Describe(Description<RigidBodySlowDown>& type) {
    type.Field("MaxSpeed", &RigidBodySlowDown::MaxSpeed).Field("MainRigidbody", &RigidBodySlowDown::MainRigidbody);
}

// Needs a parent: the distance to it at the start becomes the one that OnFrame restores.
void RigidBodySlowDown::OnStart() {
    rigidbody = Host().Find<engine::Body>();
    parrantTransform = Host().Parent();
    StartDistanceToParant = Distance(Host().Position(), parrantTransform->Position());
}

void RigidBodySlowDown::OnFrame() {
    if (!rigidbody) return;
    if (Distance(MainRigidbody->Velocity(), rigidbody->Velocity()) > MaxSpeed) {
        rigidbody->SetVelocity(MainRigidbody->Velocity());
    }
    const Vec3 offset = Host().Position() - parrantTransform->Position();
    // A body that started 2 m away may drift out to 3 m; beyond that it is put back at 2 m, in the
    // direction in which it strayed.
    if (offset.Length() <= StartDistanceToParant * kMostStretch) return;
    rigidbody->Sleep();
    Host().SetPosition(parrantTransform->Position() + offset.Normalized() * StartDistanceToParant);
    rigidbody->WakeUp();
}

}  // namespace game
