/*
 * Lets the player set the camera's far clip with a slider and keeps the two in step. The stored
 * distance flows to the slider when it is enabled and on UpdateQuality, and the slider's value
 * flows back through ChangeValue.
 */
#include "game/services/quality/quality_slider.h"

#include "engine/math/scalar.h"
#include "engine/reflect/description.h"
#include "engine/ui/slider.h"
#include "game/services/quality/quality_manager.h"

namespace game {

ENGINE_TYPE(QualitySlider);

void QualitySlider::Describe(Description<QualitySlider>& type) {
    type.Field("ApplyNow", &QualitySlider::ApplyNow)
        .Field("slider", &QualitySlider::slider)
        .Method("ChangeValue", &QualitySlider::ChangeValue);
}

void QualitySlider::OnCreate() {
    // Stays set through SetLimits and the first SetValue, so a change event raised by either does
    // not mark the settings as custom.
    updateOnEnable = true;
    // A slider must be set or be found among the children, since the next steps use it.
    if (!slider) slider = Host().FindInChildren<engine::Slider>();
    slider->SetLimits(static_cast<float>(QualityManager::MinFarClipPlane),
                      static_cast<float>(QualityManager::MaxFarClipPlane));
    QualityManager::UpdateQuality().AddOnce(this, &QualitySlider::UpdateSlider);
}

void QualitySlider::UpdateSlider() {
    slider->SetValue(static_cast<float>(QualityManager::FarClipPlane()));
    updateOnEnable = false;
}

void QualitySlider::ChangeValue(float value) {
    if (ApplyNow && QualityManager::instance) {
        QualityManager::instance->ChangeCameraCliping(value);
    } else {
        // Without a manager, or with ApplyNow off, the distance is only stored; the camera gets it
        // when a manager's OnStart next applies the profile.
        QualityManager::SetFarClipPlane(engine::ToInt(value));
    }
    if (!updateOnEnable) QualityManager::SetCustomQualitySettings(true);
}

}  // namespace game
