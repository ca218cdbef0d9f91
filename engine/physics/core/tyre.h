#pragma once

#include <optional>

#include "engine/physics/core/geometry.h"

namespace engine::physics {

class BroadPhase;
class Solid;

/// A wheel as the simulation sees it: a ray that springs, grips and drives.
struct Tyre {
    btTransform Mount = btTransform::getIdentity();  ///< top of the suspension, relative to the solid's origin
    int Layer = 0;
    btScalar Radius = 0;
    btScalar Travel = 0;
    btScalar Spring = 0;
    btScalar Damper = 0;
    btScalar ForwardGrip = 0;
    btScalar SideGrip = 0;
    btScalar PeakSlip = 0;  ///< radians
    btScalar Leverage = 0;
    btScalar MotorTorque = 0;
    btScalar BrakeTorque = 0;
    btScalar Steer = 0;  ///< radians

    std::optional<Impact> Ground;
    btScalar Spin = 0;  ///< radians a second
    btScalar Roll = 0;  ///< radians

    // What the search of the step found under the wheel, for the step to roll on.
    std::optional<Impact> Found;
    const Solid* FoundOn = nullptr;    ///< the solid that carries what was found, if any
    btVector3 FoundVelocity{0, 0, 0};  ///< of what was found, when a moving solid carries it

    /// An impulse along one direction at the tyre, refined over the iterations of a step.
    struct Row {
        btVector3 Direction{0, 0, 0};
        btVector3 Arm{0, 0, 0};   ///< lever × direction
        btVector3 Turn{0, 0, 0};  ///< spin gained from a unit impulse
        btScalar Mass = 0;
        btScalar GroundSpeed = 0;
        btScalar Impulse = 0;
    };
    Row Lift, Forward, Side;

    void LeaveGround();
    /// How far the hub hangs below `top`, the suspension's pose in the world, over the ground last seen.
    btScalar Drop(const btTransform& top) const;
};

/// Casts the tyres of a solid for what lies under them. It reads only the poses in the world, and changes only the
/// solid's tyres and its record of what is near, so that different solids may search at once.
void SeekGround(Solid& solid, const BroadPhase& scenery);
/// Whether a tyre has found ground that a moving solid carries, whose velocity rolling on it then depends on.
bool RestsOnMoving(const Solid& solid);
/// Gives a solid the impulses of its tyres on what SeekGround found, for one step.
void RollTyres(Solid& solid, btScalar seconds);

}  // namespace engine::physics
