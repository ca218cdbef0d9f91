/*
 * Compares the player's squared speed with squared limits in each frame and switches the lines'
 * root and their camera together. While they show, positions and roll are set afresh around fixed
 * values, so the random jitter never builds up into drift.
 */
#include "game/player/effects/speed_effect.h"

#include "engine/physics/body.h"
#include "engine/reflect/description.h"
#include "engine/render/camera.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"

namespace game {

ENGINE_TYPE(SpeedEffect);

void SpeedEffect::Describe(Description<SpeedEffect>& type) {
    type.Field("m_SpeedEffectCamera", &SpeedEffect::m_SpeedEffectCamera)
        .Field("m_RootLines", &SpeedEffect::m_RootLines)
        .Field("lines", &SpeedEffect::lines)
        .Field("minZPos", &SpeedEffect::minZPos)
        .Field("maxZPos", &SpeedEffect::maxZPos)
        .Field("lineLocalZPos", &SpeedEffect::lineLocalZPos)
        .Field("deltaZ", &SpeedEffect::deltaZ)
        .Field("deltaRot", &SpeedEffect::deltaRot)
        .Field("velocityForEnableEffect", &SpeedEffect::velocityForEnableEffect)
        .Field("velocityForMaxEffect", &SpeedEffect::velocityForMaxEffect);
}

void SpeedEffect::OnFrame() {
    const Player& player = *PlayerManager::Instance()->Player;
    // Without a body there is no speed to read, and the lines and camera keep their last state.
    if (!player.rigidbody) return;

    const float speedSquared = player.rigidbody->Velocity().LengthSquared();
    const float lowest = engine::Square(velocityForEnableEffect);
    const bool shown = player.Host().IsActive() && speedSquared > lowest;
    m_RootLines->SetActive(shown);
    m_SpeedEffectCamera->SetEnabled(shown);
    // Strength is linear in the squared speed: with limits of 5 and 20, 10 m/s gives (100 - 25) /
    // (400 - 25) = 0.2, and a root depth of -7.2.
    if (shown) PlaceLines(engine::InverseLerp(lowest, engine::Square(velocityForMaxEffect), speedSquared));
}

void SpeedEffect::PlaceLines(float strength) {
    m_RootLines->SetLocalPosition(m_RootLines->LocalPosition().WithZ(engine::Lerp(minZPos, maxZPos, strength)));
    m_RootLines->SetRotation(Quat::Euler(0, 0, Random().Range(-deltaRot, deltaRot)));
    for (const Ref<Object>& line : lines) {
        line->SetLocalPosition(line->LocalPosition().WithZ(lineLocalZPos + Random().Range(-deltaZ, deltaZ)));
    }
}

}  // namespace game
