#include "game/services/quality/quality_manager.h"

#include "engine/reflect/description.h"
#include "game/camera_input/controls/camera_sensitivity_slider.h"
#include "game/core/profile/base_profile.h"

namespace game {
namespace {

constexpr std::string_view kCameraSensitivityKey = "cameraSensitivity";

}  // namespace

ENGINE_TYPE(QualityManager);

float QualityManager::CameraSensitivity() {
    return BaseProfile::ResolveValue(kCameraSensitivityKey, 1.0f);
}

void QualityManager::SetCameraSensitivity(float value) {
    BaseProfile::StoreValue(value, kCameraSensitivityKey);
}

void QualityManager::OnStart() {
    CameraSensitivitySlider::SetSensitivityValue(CameraSensitivity());
}

}  // namespace game
