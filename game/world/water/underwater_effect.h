#pragma once

#include <optional>

#include "engine/render/environment.h"
#include "game/core/bases/scene_instance.h"

namespace game {

class MultiCamera;

/// Closes the fog in while the camera is under the water's surface.
class UnderwaterEffect : public Component, public SceneInstance<UnderwaterEffect> {
public:
    Color FogColor;
    float FogStartDistance = 25;  ///< metres at which the water hides everything

    /// Reports the height of the surface. It is forgotten once the camera is above it.
    void SetDepth(float d) { depth = d; }

    static void Describe(Description<UnderwaterEffect>& type);

private:
    static constexpr float kNoWater = -1000;

    void OnCreate() override { Register(); }
    void OnFrame() override;
    void OnDisable() override { DisableEffect(); }

    void EnableEffect();
    void DisableEffect();

    Ref<MultiCamera> gameCamera;
    float depth = kNoWater;
    std::optional<engine::Fog> normalFog_;  ///< kept while the effect is on
};

}  // namespace game
