#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/core/bases/scene_instance.h"

namespace game {

/// Jolts the camera rig sideways and up and down for a moment, by named configurations.
class CameraShake : public Component, public SceneInstance<CameraShake> {
public:
    struct ShakeConfig {
        std::string name;
        float magnitude = 0;  ///< metres of displacement
        float duration = 0;   ///< seconds

        static void Describe(Description<ShakeConfig>& type);
    };

    std::vector<ShakeConfig> shakeConfigs;

    /// An unknown name shakes for no time. `actionDone`, when given, replaces the callback of a shake still running.
    void Shake(std::string_view name, std::function<void()> actionDone = {});

    static void Describe(Description<CameraShake>& type);

private:
    void OnCreate() override { Register(); }
    Routine ShakeRoutine();

    float magnitude = 0;
    float duration = 0;
    std::function<void()> doneShake;
};

}  // namespace game
