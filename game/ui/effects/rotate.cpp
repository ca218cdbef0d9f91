/*
 * Adds to a stored yaw each frame and writes the whole angle back, so turns made by other code are
 * overwritten.
 */
#include "game/ui/effects/rotate.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(Rotate);

void Rotate::Describe(Description<Rotate>& type) {
    type.Field("angle", &Rotate::angle).Field("ball", &Rotate::ball);
}

void Rotate::OnFrame() {
    angle.y += (ball ? BallSpeed : SlowSpeed) * engine::Time::Delta();
    Host().SetRotation(Quat::Euler(angle));
    // Cleared after the rotation is set, so a starting roll shows for one frame.
    if (ball) angle.z = 0;
}

}  // namespace game
