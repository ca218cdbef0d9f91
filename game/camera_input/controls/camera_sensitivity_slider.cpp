/*
 * Ties a slider to the camera sensitivity, of which QualityManager holds two: the one in use and
 * the saved one. Enabling copies the saved value into use and shows it, and SetValue writes both.
 */
#include "game/camera_input/controls/camera_sensitivity_slider.h"

#include "engine/reflect/description.h"
#include "engine/ui/slider.h"
#include "game/services/quality/quality_manager.h"

namespace game {

ENGINE_TYPE(CameraSensitivitySlider);

void CameraSensitivitySlider::Describe(Description<CameraSensitivitySlider>& type) {
    type.Field("valueSlider", &CameraSensitivitySlider::valueSlider)
        .Method("SetValue", &CameraSensitivitySlider::SetValue)
        .Method("ChangeSlider", &CameraSensitivitySlider::ChangeSlider);
}

float CameraSensitivitySlider::GetSensitivityValue() {
    return QualityManager::SensitivityInUse();
}

void CameraSensitivitySlider::SetSensitivityValue(float value) {
    QualityManager::SetSensitivityInUse(value);
}

void CameraSensitivitySlider::OnEnable() {
    SetSensitivityValue(QualityManager::CameraSensitivity());
    // Reads the value in use, so it must follow the line above.
    valueSlider->SetValue(GetSensitivityValue());
}

void CameraSensitivitySlider::SetValue(float value) {
    SetSensitivityValue(value);
    QualityManager::SetCameraSensitivity(value);
}

void CameraSensitivitySlider::ChangeSlider(float delta) {
    // Moves the slider instead of calling SetValue, so that the position shown changes as well.
    valueSlider->SetValue(valueSlider->Value() + delta);
}

}  // namespace game
