/*
 * Keeps a collider's volume in the physics world in step with its settings and its object. Most
 * changes only mark the collider, and Sync then builds, reshapes or remounts the volume; Withdraw
 * takes it out. While volume_ exists, body_ is the body it was built on, even if the hierarchy has
 * changed since.
 */
#include "engine/physics/collider.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/body.h"
#include "engine/physics/core/conversions.h"
#include "engine/physics/core/simulation.h"
#include "engine/physics/core/solid.h"
#include "engine/physics/physics_surface.h"
#include "engine/reflect/description.h"

namespace engine {

using physics::FromBullet;
using physics::IsSane;
using physics::Simulation;
using physics::ToBullet;

void Collider::Describe(Description<Collider>& type) {
    type.Field("Trigger", &Collider::trigger_)
        .Field("Center", &Collider::center_)
        .Field("Surface", &Collider::surface_);
}

Collider::Collider() : PhysicsComponent(Stage::Parts) {}
Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
    if (trigger == trigger_) return;
    // The volume takes the trigger flag only when it is built, so it is dropped and made anew.
    // Withdraw must see the old flag to know whether the body loses mass.
    Withdraw();
    trigger_ = trigger;
    MarkChanged();
}

void Collider::SetCenter(Vec3 center) {
    if (!Accepts(IsSane(center), "centre")) return;
    center_ = center;
    MarkChanged();
}

void Collider::SetSurface(Ref<PhysicsSurface> surface) {
    if (surface == surface_) return;
    surface_ = surface;
    // Without a volume there is nothing to do yet, as Sync applies the surface when it builds one.
    if (volume_) ApplySurface();
    if (body_) body_->WakeUp();
}

void Collider::ApplySurface() {
    // Negative friction becomes 0, and a bounce of 1.5 becomes 1.
    volume_->Friction = surface_ ? std::max(surface_->Friction, 0.0f) : PhysicsSurface::kPlainFriction;
    volume_->Bounce = surface_ ? Clamp01(surface_->Bounce) : 0;
}

Ref<Body> Collider::AttachedBody() const {
    return volume_ ? body_ : NearestBody();
}

// Asks the built geometry if it still fits, and otherwise a temporary one. That way it also
// answers for a collider that is not in the world, or was resized since the last Sync.
template <class Question>
auto Collider::Ask(Question question) const {
    const btTransform pose = ToBullet(Host().PointToWorld(center_), Host().Rotation() * GeometryRotation());
    const Vec3 scale = Abs(Host().WorldScale());
    if (volume_ && !resized_ && scale == builtScale_) return question(volume_->Geometry, pose);
    return question(MakeGeometry(scale), pose);
}

Bounds Collider::WorldBounds() const {
    return Ask([](const physics::Geometry& geometry, const btTransform& pose) {
        btVector3 low, high;
        geometry.Shape().getAabb(pose, low, high);
        // Bounds takes a centre and half the size: corners (0, 0, 0) and (2, 4, 6) give (1, 2, 3)
        // for both.
        return Bounds{FromBullet((low + high) / 2), FromBullet((high - low) / 2)};
    });
}

void Collider::OnMoved() {
    // A collider on a body moves with it, so poses that are merely shown change nothing about its
    // mount.
    if (!body_ || !Simulation::Get().IsShowingPoses()) MarkChanged();
}

void Collider::OnReparented() {
    // Under the same body the volume can stay, and Sync only has to look at its mount.
    if (volume_ && NearestBody() != body_) Withdraw();
    MarkChanged();
}

void Collider::OnLayerChanged() {
    if (!volume_) return;
    volume_->Layer = Host().Layer();
    Simulation::Get().World.Refilter(*volume_);
}

void Collider::Sync() {
    if (!volume_) body_ = NearestBody();
    if (body_ && !body_->solid_->InWorld) return;
    // Mirroring does not count as a change of scale.
    const Vec3 scale = Abs(Host().WorldScale());
    const auto mount = physics::MountOf(Host(), center_, GeometryRotation(), body_ ? &body_->Host() : nullptr);
    if (!Accepts(mount && IsSane(scale), "pose or scale")) return;

    physics::World& world = Simulation::Get().World;
    if (!volume_) {
        volume_ = std::make_unique<physics::Volume>(MakeGeometry(scale), this, body_ ? body_->solid_.get() : nullptr,
                                                    *mount, Host().Layer(), trigger_);
        ApplySurface();
        world.Add(*volume_);
        if (body_) body_->AddDependent(*this);
        RefreshPoseWatch();
    } else if (resized_ || scale != builtScale_) {
        volume_->Mount = *mount;
        world.Reshape(*volume_, MakeGeometry(scale));
    } else if (*mount == volume_->Mount) {
        // Leaves early when the collider has not moved relative to its body, which spares the body
        // a new mass calculation.
        return;
    } else {
        world.Remount(*volume_, *mount);
    }
    builtScale_ = scale;
    resized_ = false;
    // Triggers add no mass, so only solid colliders make the body work it out again.
    if (body_ && !trigger_) body_->MarkMassChanged();
}

void Collider::Withdraw() {
    if (!volume_) return;
    // The world lets go of the volume before it is destroyed, and body_ is cleared last because
    // the mass mark needs it.
    Simulation::Get().World.Remove(*volume_);
    if (body_ && !trigger_) body_->MarkMassChanged();
    volume_.reset();
    body_ = nullptr;
    RefreshPoseWatch();
}

}  // namespace engine
