/*
 * Turns the view along a sine wave while holding the camera at its starting spot.
 */
#include "game/camera_input/effects/head_swings.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(Yes);
ENGINE_TYPE(No);

void HeadSwing::Describe(Description<HeadSwing>& type) {
    type.Extends<CameraEffect>().Field("Angle", &HeadSwing::Angle).Field("Speed", &HeadSwing::Speed);
}

void HeadSwing::OnUpdate() {
    // At 1 the rig is pinned to the start; in the fade-out the weight drops and hands it back to
    // the camera mode.
    const float held = Phase() == FadeState::FadeOut ? FadeWeight() : 1;
    Rig().SetPosition(Lerp(Rig().Position(), startPosition_, held));
    OffsetAngles(Axis() * Angle * FadeWeight() * std::sin(Elapsed() * Speed));
}

}  // namespace game
