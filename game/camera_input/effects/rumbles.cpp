/*
 * Exposes the Size and Speed that both kinds of rumble inherit, so neither has a Describe of its
 * own.
 */
#include "game/camera_input/effects/rumbles.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(Earthquake);
ENGINE_TYPE(SprintShake);

void Rumble::Describe(Description<Rumble>& type) {
    type.Extends<CameraEffect>().Field("Size", &Rumble::Size).Field("Speed", &Rumble::Speed);
}

}  // namespace game
