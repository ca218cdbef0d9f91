#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/camera_input/camera/camera_transform.h"
#include "game/camera_input/camera/multi_camera.h"
#include "game/camera_input/modes/camera_mode.h"
#include "game/core/bases/found_instance.h"

namespace game {

/// Owns the game camera: runs the input and the active mode, smooths changes of mode, and adds the effects last.
/// The modes are its siblings under the camera root.
class CameraManager : public Component, public FoundInstance<CameraManager> {
public:
    Ref<MultiCamera> RigCamera;          ///< the one on this object when not set
    float NormalTransitionSpeed = 0.5f;  ///< smoothing time at the start of a change, seconds
    float NormalTransitionTimeMax = 1;   ///< seconds until that smoothing is gone
    float FastTransitionSpeed = 0.2f;
    float FastTransitionTimeMax = 0.5f;
    bool FastTranslation = false;  ///< whether the latest change uses the fast pair
    Ref<CameraMode> ActivateModeOnStart;
    Ref<Object> CameraTarget;
    Ref<MultiCamerasConfig> TwoCamerasConfig;
    Ref<MultiCamerasConfig> OneCameraConfig;

    /// Files the mode under its kind and switches its object off. Throws when the kind is taken.
    void RegisterMode(CameraMode& mode);
    /// Throws when no mode of that kind is registered.
    Ref<CameraMode> GetCameraModeByType(Modes::Type type) const;
    Ref<CameraMode> GetCurrentCameraMode() const { return currMode_; }

    /// The mode need not be registered. Without one, input and camera stand still.
    Ref<CameraMode> SetMode(Ref<CameraMode> mode, bool fastTranslation = false);
    Ref<CameraMode> SetMode(Modes::Type type, bool fastTranslation = false);
    void ResetCameraMode() { SetMode(ActivateModeOnStart); }
    /// Names the configuration in which a mode starts from its next activation on.
    void SetDefaultConfiguration(Modes::Type type, std::string configuration);

    float TransitionSpeed() const { return FastTranslation ? FastTransitionSpeed : NormalTransitionSpeed; }
    float TransitionTimeMax() const { return FastTranslation ? FastTransitionTimeMax : NormalTransitionTimeMax; }
    /// The callback runs whenever a change of mode has settled.
    void RegisterTransitionCallback(engine::Action callback) { transitionFinished_.Add(std::move(callback)); }
    void UnregisterTransitionCallback(const engine::Action& callback) { transitionFinished_.Remove(callback); }

    void SetCameraTarget(Ref<Object> target);
    void SetCameraStatus(bool on);
    bool IsInCameraFrustrum(Vec3 point) const;

    void SetMultiCamerasConfig(Ref<MultiCamerasConfig> config);
    void SetMultiCamerasConfig(bool enableTwoCameras);

    static void Describe(Description<CameraManager>& type);

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnStep() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void RegisterSiblings();

    std::map<Modes::Type, Ref<CameraMode>> cameraModes_;
    Ref<CameraMode> currMode_;
    std::optional<CameraTransform> transition_;
    engine::Event<> transitionFinished_;
};

}  // namespace game
