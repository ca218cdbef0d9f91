#pragma once

#include <memory>

#include "engine/math/geometry.h"
#include "engine/physics/physics_component.h"

namespace engine {

class PhysicsSurface;

namespace physics {
class Geometry;
struct Volume;
}  // namespace physics

/// A shape that bodies bump into, or as a trigger pass through. It follows its object's pose and scale, and is part of
/// the nearest body at or above it; without one it is fixed. Two colliders meet only when at least one has a body.
class Collider : public PhysicsComponent {
public:
    ~Collider() override;

    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center);
    Ref<PhysicsSurface> Surface() const { return surface_; }
    void SetSurface(Ref<PhysicsSurface> surface);

    Ref<Body> AttachedBody() const;
    /// These two also answer for a collider that is switched off.
    Bounds WorldBounds() const;

    static void Describe(Description<Collider>& type);

protected:
    Collider();

    /// Sets one measure of the shape.
    template <class Size>
    void Resize(Size& field, Size value, bool valid) {
        if (!Accepts(valid, "size") || field == value) return;
        field = value;
        resized_ = true;
        MarkChanged();
    }

    virtual physics::Geometry MakeGeometry(Vec3 scale) const = 0;
    /// How the geometry is turned against the object.
    virtual Quat GeometryRotation() const { return {}; }

private:
    void OnMoved() override;
    bool IgnoresShownPoses() const override { return volume_ && body_; }
    void OnReparented() override;
    void OnLayerChanged() override;
    void Sync() override;
    void Withdraw() override;

    void ApplySurface();
    template <class Question>
    auto Ask(Question question) const;

    bool trigger_ = false;
    Vec3 center_;
    Ref<PhysicsSurface> surface_;

    std::unique_ptr<physics::Volume> volume_;
    Ref<Body> body_;
    Vec3 builtScale_;
    bool resized_ = false;
};

}  // namespace engine
