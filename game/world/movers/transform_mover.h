#pragma once

#include "game/prelude.h"

namespace game {

/// Moves and turns a transform at a steady rate, in the transform's own axes.
class TransformMover : public Component {
public:
    Ref<Object> Target;
    Vec3 Speed;     ///< metres a second along the target's own axes
    Vec3 Rotation;  ///< its length is degrees a second, its direction the axis in the target's own frame
    bool MoveInFixedUpdate = false;

    /// One frame's (or step's) worth of movement.
    void Move();

    static void Describe(Description<TransformMover>& type);

private:
    void OnFrame() override {
        if (!MoveInFixedUpdate) Move();
    }
    void OnStep() override {
        if (MoveInFixedUpdate) Move();
    }
};

}  // namespace game
