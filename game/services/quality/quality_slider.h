#pragma once

#include "game/prelude.h"

namespace engine {
class Slider;
}

namespace game {

/// The settings' slider for how far the camera sees.
class QualitySlider : public Component {
public:
    bool ApplyNow = true;        ///< whether the camera follows at once, or only the stored distance changes
    Ref<engine::Slider> slider;  ///< the one among its children when not set

    /// Shows the stored distance.
    void UpdateSlider();
    /// The slider's change event.
    void ChangeValue(float value);

    static void Describe(Description<QualitySlider>& type);

private:
    void OnCreate() override;
    void OnEnable() override { UpdateSlider(); }

    /// While set, a change comes from showing the stored value and is no choice of the player's.
    bool updateOnEnable = true;
};

}  // namespace game
