#pragma once

#include "game/prelude.h"

namespace engine {
class Slider;
}

namespace game {

/// The settings' slider for how busy the streets are.
class TrafficSlider : public Component {
public:
    /// Shows the stored density on the slider, if there is one.
    static void UpdteValue();

    /// For the slider's change event.
    void ChangeDensity(float density);

    static void Describe(Description<TrafficSlider>& type);

private:
    void OnCreate() override;
    void OnStart() override { UpdteValue(); }

    static inline Ref<engine::Slider> DensitySlider;
};

}  // namespace game
