#pragma once

namespace game {

class SurfaceSensor;

/// What a body needs of the controller that moves and animates it.
class IBodyMotion {
public:
    /// Of the ground and water below the body.
    virtual const game::SurfaceSensor& Surface() const = 0;
    /// The larger of the forward and the sideways amount, from 0 to 1.
    virtual float MoveAmount() const = 0;
    /// Stands the body still on the ground, in its resting state.
    virtual void Reset() = 0;

protected:
    ~IBodyMotion() = default;
};

}  // namespace game
