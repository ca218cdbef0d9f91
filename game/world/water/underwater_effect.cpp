/*
 * Each frame compares the camera's height with the last reported water height, and swaps the fog
 * and the camera's background when it crosses. `normalFog_` keeps the fog to put back and doubles
 * as the on/off flag, so repeated calls of either switch do nothing.
 */
#include "game/world/water/underwater_effect.h"

#include "engine/reflect/description.h"
#include "game/camera_input/camera/camera_manager.h"

namespace game {
namespace {

constexpr float kSubmergedBy = 0.1f;
constexpr float kClearShare = 0.25f;  ///< of the visible distance, in which there is no fog

}  // namespace

ENGINE_TYPE(UnderwaterEffect);

void UnderwaterEffect::Describe(Description<UnderwaterEffect>& type) {
    type.Field("FogColor", &UnderwaterEffect::FogColor).Field("FogStartDistance", &UnderwaterEffect::FogStartDistance);
}

void UnderwaterEffect::OnFrame() {
    if (!gameCamera) gameCamera = CameraManager::Instance()->RigCamera;
    // With the surface at 10, the camera has to be at 9.9 or lower.
    if (depth >= gameCamera->Host().Position().y + kSubmergedBy) {
        EnableEffect();
    } else {
        DisableEffect();
        depth = kNoWater;
    }
}

void UnderwaterEffect::EnableEffect() {
    const Ref<engine::Environment> environment = engine::Environment::Current();
    // Saving a second time would store the water's own fog as the normal one.
    if (normalFog_ || !environment) return;
    normalFog_ = std::exchange(environment->Fog, {true, FogColor, kClearShare * FogStartDistance, FogStartDistance});
    gameCamera->SetClearFlags(engine::ClearMode::SolidColor);
    gameCamera->SetBackgroundColor(FogColor);
}

void UnderwaterEffect::DisableEffect() {
    if (!normalFog_) return;
    if (const Ref<engine::Environment> environment = engine::Environment::Current()) environment->Fog = *normalFog_;
    if (gameCamera) gameCamera->SetClearFlags(engine::ClearMode::Sky);
    normalFog_.reset();
}

}  // namespace game
