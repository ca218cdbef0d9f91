/*
 * Moves the rig each frame by the stretch of a spring that OnPlay has set up, along the vertical
 * for Stomp and along the line to the explosion for ExplosionCFX, which shakes the view as well.
 */
#include "game/camera_input/effects/spring_effects.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(Stomp);
ENGINE_TYPE(ExplosionCFX);

void SpringEffect::Describe(Description<SpringEffect>& type) {
    type.Extends<CameraEffect>()
        .Field("Mass", &SpringEffect::Mass)
        .Field("Distance", &SpringEffect::Distance)
        .Field("Strength", &SpringEffect::Strength)
        .Field("Damping", &SpringEffect::Damping);
}

void Stomp::OnUpdate() {
    const float stretch = spring_.Calculate(Time::Delta());
    Rig().Move(Vec3::Up() * FadedOrOne(stretch) * stretch);
}

void ExplosionCFX::Describe(Description<ExplosionCFX>& type) {
    type.Extends<SpringEffect>()
        .Field("position", &ExplosionCFX::position)
        .Field("Size", &ExplosionCFX::Size)
        .Field("Speed", &ExplosionCFX::Speed);
}

void ExplosionCFX::OnPlay() {
    // The base call releases the spring; without it a replay would go on from where the last one
    // ended.
    SpringEffect::OnPlay();
    // The direction is fixed at the start, so position has to be set before Play.
    towardExplosion_ = (position - Rig().Position()).Normalized();
}

void ExplosionCFX::OnUpdate() {
    const float stretch = spring_.Calculate(Time::Delta());
    Shake(Size, Speed);
    Rig().Move(towardExplosion_ * FadedOrOne(stretch) * stretch);
}

}  // namespace game
