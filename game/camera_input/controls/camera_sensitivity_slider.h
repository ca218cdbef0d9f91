#pragma once

#include "game/prelude.h"

namespace engine {
class Slider;
}

namespace game {

/// The setting that scales how far the look controls turn the camera.
class CameraSensitivitySlider : public Component {
public:
    Ref<engine::Slider> valueSlider;

    /// The value in use, which is 0 until a slider or the quality settings set it. Setting it here saves nothing.
    static float GetSensitivityValue();
    static void SetSensitivityValue(float value);

    /// Uses and saves a value; the slider calls it.
    void SetValue(float value);
    /// For the plus and minus buttons.
    void ChangeSlider(float delta);

    static void Describe(Description<CameraSensitivitySlider>& type);

private:
    void OnEnable() override;
};

}  // namespace game
