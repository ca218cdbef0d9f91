#include "game/services/quality/quality_manager.h"

#include "engine/reflect/description.h"
#include "game/camera_input/controls/camera_sensitivity_slider.h"
#include "game/core/profile/base_profile.h"
#include "game/traffic/traffic_manager.h"
#include "game/traffic/traffic_slider.h"

namespace game {
namespace {

constexpr std::string_view kCameraSensitivityKey = "cameraSensitivity";
constexpr std::string_view kCustomSettingsKey = "CustomSettings";
constexpr std::string_view kVehiclesKey = "MaxCountVehicles";
constexpr std::string_view kPedestriansKey = "MaxCountPedestrians";

constexpr int kMinCountVehicles = 15;
constexpr int kMaxCountVehicles = 25;
constexpr int kMinCountPedestrians = 20;
constexpr int kMaxCountPedestrians = 35;

}  // namespace

ENGINE_TYPE(QualityManager);

float QualityManager::CameraSensitivity() {
    return BaseProfile::ResolveValue(kCameraSensitivityKey, 1.0f);
}

void QualityManager::SetCameraSensitivity(float value) {
    BaseProfile::StoreValue(value, kCameraSensitivityKey);
}

int QualityManager::CountVehicles() {
    return BaseProfile::ResolveValue(kVehiclesKey, kMaxCountVehicles);
}

int QualityManager::CountPedestrians() {
    return BaseProfile::ResolveValue(kPedestriansKey, kMaxCountPedestrians);
}

void QualityManager::SetCountVehicles(int value) {
    BaseProfile::StoreValue(std::clamp(value, kMinCountVehicles, kMaxCountVehicles), kVehiclesKey);
    if (TrafficManager::instance) TrafficManager::instance->MaxCountVehicles = value;
}

void QualityManager::SetCountPedestrians(int value) {
    BaseProfile::StoreValue(std::clamp(value, kMinCountPedestrians, kMaxCountPedestrians), kPedestriansKey);
    TrafficSlider::UpdteValue();
    if (TrafficManager::instance) TrafficManager::instance->MaxCountPedestrians = value;
}

void QualityManager::MarkSettingsAsCustom() {
    BaseProfile::StoreValue(true, kCustomSettingsKey);
}

void QualityManager::OnStart() {
    SetCountPedestrians(CountPedestrians());
    SetCountVehicles(CountVehicles());
    CameraSensitivitySlider::SetSensitivityValue(CameraSensitivity());
}

}  // namespace game
