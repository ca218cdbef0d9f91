/*
 * Holds the graphics settings in two places: the profile keeps what must outlast the run, and the
 * run state keeps events and values in use. SetQuality is the main path: it applies the
 * resolution, traffic, shaders and cameras, stores the level and far clip, and raises
 * UpdateQuality last. Cameras and traffic are not touched directly but told through events.
 * OnCreate must have saved the screen's resolution before a level is applied, and OnStart then
 * applies the stored settings.
 */
#include "game/services/quality/quality_manager.h"

#include "engine/math/scalar.h"
#include "engine/reflect/description.h"
#include "engine/reflect/enum.h"
#include "engine/render/render_quality.h"
#include "game/core/profile/base_profile.h"
#include "game/services/quality/waiting_panel_controller.h"

namespace game {
namespace {

constexpr std::string_view kCameraSensitivityKey = "cameraSensitivity";
constexpr std::string_view kCustomSettingsKey = "CustomSettings";
constexpr std::string_view kVehiclesKey = "MaxCountVehicles";
constexpr std::string_view kPedestriansKey = "MaxCountPedestrians";

constexpr int kDefaultFarClipPlane = 900;  ///< metres
constexpr int kMinCountVehicles = 15;
constexpr int kMaxCountVehicles = 25;
/// What the low level puts on the streets, below the stored limits.
constexpr int kLowLevelTraffic = 12;
/// The far clip that every chosen level gets.
constexpr int kChosenFarClip = 800;
/// Before the first application.
constexpr int kInitialShaderLod = 900;

struct LevelShaderLod {
    int Level;
    int Lod;
};
constexpr LevelShaderLod kShaderLods[] = {{7, 700}, {8, 800}, {9, 900}};
// Used for a level without a row in the table above, which includes the low level, 6.
constexpr int kLowShaderLod = 600;

// The run's side of the settings: the events, and values that are not read from the profile each
// time. The two resolutions mean nothing until resolutionSaved is true.
struct QualityRunState {
    engine::Event<> updateQuality;
    engine::Event<float> farClipApplied;
    engine::Event<bool> twoCamerasApplied;
    engine::Event<int> vehicleLimitApplied;
    engine::Event<int> pedestrianLimitApplied;
    float sensitivityInUse = 0;
    bool customQualitySettings = false;
    bool resolutionSaved = false;
    engine::Resolution defaultResolution;
    engine::Resolution reducedResolution;
    int m_ShaderLod = kInitialShaderLod;
};

engine::RunState<QualityRunState> run;

std::string LevelKey() {
    return engine::EnumName(SystemSettingsList::QualityLevel);
}

std::string FarClipKey() {
    return engine::EnumName(SystemSettingsList::FarClipPlane);
}

// True for the stored levels 8 and 9; 6, 7 and unknown numbers give one camera.
bool UsesTwoCameras(int level) {
    return level == QualityManager::HighQualityLevelIndex || level == QualityManager::UltraQualityLevelIndex;
}

}  // namespace

ENGINE_TYPE(QualityManager);

void QualityManager::Describe(Description<QualityManager>& type) {
    type.Method("ChangeCameraCliping", &QualityManager::ChangeCameraCliping);
}

engine::Event<>& QualityManager::UpdateQuality() {
    return run->updateQuality;
}

engine::Event<float>& QualityManager::FarClipApplied() {
    return run->farClipApplied;
}

engine::Event<bool>& QualityManager::TwoCamerasApplied() {
    return run->twoCamerasApplied;
}

engine::Event<int>& QualityManager::VehicleLimitApplied() {
    return run->vehicleLimitApplied;
}

engine::Event<int>& QualityManager::PedestrianLimitApplied() {
    return run->pedestrianLimitApplied;
}

int QualityManager::QualityLevel() {
    return BaseProfile::ResolveValue(LevelKey(), LowQualityLevelIndex);
}

int QualityManager::FarClipPlane() {
    return BaseProfile::ResolveValue(FarClipKey(), kDefaultFarClipPlane);
}

void QualityManager::SetFarClipPlane(int metres) {
    BaseProfile::StoreValue(metres, FarClipKey());
}

// Turns the stored index into the settings' level: 7 gives Mid, 8 High and 9 Ultra. Anything else,
// 6 included, shows as Low, so an unexpected stored number still has a button to mark.
QualityManager::QualityLvls QualityManager::QualityLvl() {
    switch (QualityLevel()) {
        case MidQualityLevelIndex: return QualityLvls::Mid;
        case HighQualityLevelIndex: return QualityLvls::High;
        case UltraQualityLevelIndex: return QualityLvls::Ultra;
        default: return QualityLvls::Low;
    }
}

int QualityManager::ShaderLod() {
    return run->m_ShaderLod;
}

float QualityManager::CameraSensitivity() {
    return BaseProfile::ResolveValue(kCameraSensitivityKey, 1.0f);
}

void QualityManager::SetCameraSensitivity(float value) {
    BaseProfile::StoreValue(value, kCameraSensitivityKey);
}

float QualityManager::SensitivityInUse() {
    return run->sensitivityInUse;
}

void QualityManager::SetSensitivityInUse(float value) {
    run->sensitivityInUse = value;
}

bool QualityManager::CustomQualitySettings() {
    return run->customQualitySettings;
}

void QualityManager::SetCustomQualitySettings(bool value) {
    // False is ignored, and once the flag is set the profile is not written again, so callers may
    // pass true on every change of a slider.
    if (!value || run->customQualitySettings) return;
    run->customQualitySettings = true;
    BaseProfile::StoreValue(true, kCustomSettingsKey);
}

int QualityManager::CountVehicles() {
    return BaseProfile::ResolveValue(kVehiclesKey, kMaxCountVehicles);
}

int QualityManager::CountPedestrians() {
    return BaseProfile::ResolveValue(kPedestriansKey, MaxCountPedestrians);
}

// The clamp touches only the stored number. The low level passes 12, so 15 is stored while
// listeners get 12.
void QualityManager::SetCountVehicles(int value) {
    BaseProfile::StoreValue(std::clamp(value, kMinCountVehicles, kMaxCountVehicles), kVehiclesKey);
    run->vehicleLimitApplied.Raise(value);
}

// Works as the vehicles' setter does, with its own range: 12 is stored as 20, and listeners get
// 12.
void QualityManager::SetCountPedestrians(int value) {
    BaseProfile::StoreValue(std::clamp(value, MinCountPedestrians, MaxCountPedestrians), kPedestriansKey);
    run->pedestrianLimitApplied.Raise(value);
}

// The order matters. The level is stored before the shader and camera steps because both read it
// back through QualityLevel, and the event comes last because its listeners read the stored level
// and far clip. Without change, only the engine's level and the camera's far plane are left as
// they were.
void QualityManager::SetQuality(int level, int farClip, bool change) {
    if (change) {
        // The values are captured by copy, since under a panel the change runs seconds after this
        // method has returned. The steps below do not wait for it.
        WaitingPanelController::StartWaitingOrApply([level, farClip] { ApplyEngineLevel(level, farClip); });
    }
    SetResolution(level);
    ChangeTrafficDensity(level);
    BaseProfile::StoreValue(level, LevelKey());
    ApplyShaderLOD();
    ApplyMultiCamerasConfig();
    SetFarClipPlane(farClip);
    run->updateQuality.Raise();
}

void QualityManager::ApplyEngineLevel(int level, int farClip) {
    engine::RenderQuality::SetLevel(level);
    // Raised here and not in SetQuality, so that the far plane moves together with the engine's
    // level, under the panel when there is one.
    run->farClipApplied.Raise(static_cast<float>(farClip));
}

void QualityManager::ChangeQuality(QualityLvls lvl, bool setNow) {
    switch (lvl) {
        case QualityLvls::Low:
        case QualityLvls::Mid:
        case QualityLvls::High:
        // The cast selects the int overload; without it this method would call itself again. A
        // value outside the four names matches no case and changes nothing.
        case QualityLvls::Ultra: return ChangeQuality(static_cast<int>(lvl), setNow);
    }
}

void QualityManager::ChangeQuality(int /*level*/, bool setNow) {
    SetQuality(LowQualityLevelIndex, kChosenFarClip, setNow);
}

void QualityManager::ChangeTrafficDensity(int qualityLevel) {
    if (qualityLevel == LowQualityLevelIndex) {
        SetCountPedestrians(kLowLevelTraffic);
        SetCountVehicles(kLowLevelTraffic);
    } else {
        // Storing the counts again looks idle, but the setters also raise the limit events, which
        // is how traffic learns its limits at this level.
        SetCountPedestrians(CountPedestrians());
        SetCountVehicles(CountVehicles());
    }
}

// The low level draws at the reduced size and the others at the default one. Both sizes come from
// SaveCurrentResolutionAsDefault, which has to run first.
void QualityManager::SetResolution(int qualityLevel) {
    const engine::Resolution& size =
        qualityLevel == LowQualityLevelIndex ? run->reducedResolution : run->defaultResolution;
    engine::Screen::SetResolution(size.Width, size.Height, true);
}

// Works from the stored level, so a new level must be stored before the call. Level 8 gives 800,
// and level 6 has no row and gives 600. The result is kept for ShaderLod as well as passed to the
// engine.
void QualityManager::ApplyShaderLOD() {
    const int level = QualityLevel();
    const auto found = std::ranges::find(kShaderLods, level, &LevelShaderLod::Level);
    run->m_ShaderLod = found == std::end(kShaderLods) ? kLowShaderLod : found->Lod;
    engine::RenderQuality::SetMaximumShaderLod(run->m_ShaderLod);
}

void QualityManager::ApplyMultiCamerasConfig() {
    run->twoCamerasApplied.Raise(UsesTwoCameras(QualityLevel()));
}

// Takes the screen as it is now for the default size and derives the low level's from it: 1920 by
// 1080 gives 1440 by 810.
void QualityManager::SaveCurrentResolutionAsDefault() {
    const engine::Resolution current = engine::Screen::CurrentResolution();
    run->defaultResolution = current;
    run->reducedResolution = current;
    run->reducedResolution.Width = engine::ToInt(static_cast<float>(current.Width) * ResolutionReduceFactor);
    run->reducedResolution.Height = engine::ToInt(static_cast<float>(current.Height) * ResolutionReduceFactor);
    run->resolutionSaved = true;
}

void QualityManager::ChangeCameraCliping(float farClip) {
    // Converted once, so that the camera and the profile get the same whole number of metres.
    const int metres = engine::ToInt(farClip);
    run->farClipApplied.Raise(static_cast<float>(metres));
    SetFarClipPlane(metres);
}

void QualityManager::OnCreate() {
    Register();
    // Written straight to the run state, because the setter ignores false and would store a true
    // value again.
    run->customQualitySettings = BaseProfile::ResolveValue(kCustomSettingsKey, false);
    // Once a run only. After the low level the screen may already be at 1440 instead of 1920, and
    // saving again would make 1440 the default and 1080 the reduced width.
    if (!run->resolutionSaved) SaveCurrentResolutionAsDefault();
}

// Puts the stored choices into effect, with the engine's part under the waiting panel if one is
// found. The resolutions are ready by now, as OnCreate saved them.
void QualityManager::OnStart() {
    SetQuality(QualityLevel(), FarClipPlane(), true);
    SetSensitivityInUse(CameraSensitivity());
}

void QualityManager::OnDestroy() {
    // Only its own registration is cleared, so a manager that has registered since stays
    // reachable.
    if (instance == this) instance = {};
}

}  // namespace game
