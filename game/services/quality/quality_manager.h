#pragma once

#include "engine/scene/screen.h"
#include "game/core/bases/scene_instance.h"
#include "game/prelude.h"

namespace game {

/// Keeps the player's graphics settings in the profile, and puts them into effect: the picture's size, the traffic,
/// the shaders, the camera rig and its draw distance.
class QualityManager : public Component, public SceneInstance<QualityManager> {
public:
    /// The settings' view of the levels.
    enum class QualityLvls { Low, Mid, High, Ultra };

    // The stored levels, which are the engine's quality indexes.
    static constexpr int LowQualityLevelIndex = 6;
    static constexpr int MidQualityLevelIndex = 7;
    static constexpr int HighQualityLevelIndex = 8;
    static constexpr int UltraQualityLevelIndex = 9;

    static constexpr float ResolutionReduceFactor = 0.75f;
    static constexpr int MinFarClipPlane = 180;  ///< metres, the far-clip slider's range
    static constexpr int MaxFarClipPlane = 650;
    static constexpr int MinCountPedestrians = 20;  ///< the traffic slider's range
    static constexpr int MaxCountPedestrians = 35;

    /// Raised after every change of the quality.
    static engine::Event<>& UpdateQuality();
    /// Raised with the camera rig's far plane, in metres, as it is put into effect.
    static engine::Event<float>& FarClipApplied();
    /// Raised with whether two cameras are to draw the picture.
    static engine::Event<bool>& TwoCamerasApplied();
    /// Raised with a new limit of the traffic, as it was given, once it is stored.
    static engine::Event<int>& VehicleLimitApplied();
    static engine::Event<int>& PedestrianLimitApplied();

    static int QualityLevel();
    static int FarClipPlane();
    static void SetFarClipPlane(int metres);
    /// The level as the settings show it.
    static QualityLvls QualityLvl();
    static int ShaderLod();

    /// The stored camera sensitivity.
    static float CameraSensitivity();
    static void SetCameraSensitivity(float value);
    /// The sensitivity that the look controls use, which is 0 until a slider or the start of play sets it. Setting it
    /// here saves nothing.
    static float SensitivityInUse();
    static void SetSensitivityInUse(float value);

    /// Whether the player has left the presets. It is only ever set.
    static bool CustomQualitySettings();
    static void SetCustomQualitySettings(bool value);

    /// The most that traffic puts on the streets. A value is stored within the limits, and takes effect as it is.
    static int CountVehicles();
    static int CountPedestrians();
    static void SetCountVehicles(int value);
    static void SetCountPedestrians(int value);

    /// Applies a level and a draw distance, and stores them. With change, the engine's level and the camera follow
    /// under the waiting panel.
    static void SetQuality(int level, int farClip, bool change);
    /// Both the benchmark and the quality buttons choose a level through these, which apply the low level whatever
    /// is asked, with the far clip of a mid one.
    static void ChangeQuality(QualityLvls lvl, bool setNow);
    static void ChangeQuality(int level, bool setNow);
    static void ChangeTrafficDensity(int qualityLevel);
    static void SetResolution(int qualityLevel);
    static void ApplyShaderLOD();
    static void ApplyMultiCamerasConfig();
    static void SaveCurrentResolutionAsDefault();

    /// Puts the camera's far plane and the stored distance to that many metres.
    void ChangeCameraCliping(float farClip);

    static void Describe(Description<QualityManager>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    static void ApplyEngineLevel(int level, int farClip);
};

}  // namespace game
