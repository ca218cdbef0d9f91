#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <LinearMath/btTransform.h>

class btRigidBody;
class btTypedConstraint;

namespace engine::physics {

class Solid;

/// Where a joint sits, and how it may turn. Angles are radians.
struct LinkSettings {
    enum class Kind { Hinge, ConeTwist };
    struct Range {
        btScalar Min = 0;
        btScalar Max = 0;
    };

    Kind Type = Kind::Hinge;
    btTransform OwnFrame;    ///< relative to the solid's origin; the joint's axis is x
    btTransform OtherFrame;  ///< the same at angle zero, relative to the other solid's origin or to the world
    std::optional<Range> Twist;
    btScalar Swing = 0;
    btScalar Friction = 0;  ///< N·m
};

/// A joint as the simulation sees it. Without another solid it holds on to the world.
class Link {
public:
    Link(Solid& own, Solid* other, const LinkSettings& settings);
    ~Link();

    Solid& Own() const { return own_; }
    Solid* Other() const { return other_; }
    Solid* OtherThan(const Solid& solid) const { return &solid == &own_ ? other_ : &own_; }

    /// Adds its constraints to those of this step.
    void Prepare(btRigidBody& scenery, std::vector<btTypedConstraint*>& constraints);

private:
    void Build(btRigidBody& otherRigid);

    Solid& own_;
    Solid* other_;
    LinkSettings settings_;
    std::unique_ptr<btTypedConstraint> hold_;
    std::unique_ptr<btTypedConstraint> friction_;
    btVector3 builtForCentres_[2];
};

}  // namespace engine::physics
