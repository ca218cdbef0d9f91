#pragma once

#include <string>
#include <string_view>

#include "game/camera_input/modes/mode_type.h"
#include "game/core/maths/math.h"

namespace game {

class CameraCollision;
class InputManager;
class MultiCamera;

namespace camera {
class Config;
}

/// One way of placing the camera. Its object is active, and its updates are called, while the manager has it selected.
class CameraMode : public Component {
public:
    Ref<Object> Target;
    bool EnableLiveGUI = false;
    std::string DefaultConfiguration = "Default";  ///< selected on each activation

    virtual Modes::Type Kind() const = 0;

    /// Each activation calls Init, OnActivate and Reset, in this order.
    virtual void Init();
    virtual void OnActivate() {}
    virtual void Reset() {}
    virtual void OnDeactivate() {}

    virtual void FixedStepUpdate() {}
    virtual void GameUpdate();
    /// Places the camera, after everything else has moved. It is not called while the game is paused.
    virtual void PostUpdate() {}

    virtual void SetCameraTarget(Ref<Object> target) { Target = target; }
    virtual void SetCameraConfigMode(std::string_view name);
    /// The one on the mode's object; empty before the first activation, and for a mode that needs none.
    Ref<camera::Config> Configuration() const { return config_; }

    void EnableCollision(bool enable);
    /// Keeps what is at the look-at point about the same size.
    void EnableOrthoCamera(bool enable);
    bool IsOrthoCamera() const;
    Vec3 GetTargetHeadPos() const;
    /// Grows with the camera's distance, for movements that should feel alike at any zoom.
    float GetZoomFactor() const;

    static void Describe(Description<CameraMode>& type);

protected:
    /// The object that carries the cameras.
    Object& Rig() const;
    float Tuning(std::string_view key) const;
    bool Option(std::string_view key) const;
    /// A configured angle in degrees, positive down, as a pitch.
    float TunedPitch(std::string_view key) const { return -engine::ToRadians(Tuning(key)); }
    /// "TargetOffset", or zero when the configuration has none.
    Vec3 TargetOffset() const;
    /// The same offset taken as right, up and forward in the camera's horizontal frame.
    virtual Vec3 GetOffsetPos() const;

    /// The camera's present angles, turned by an input times "RotationSpeedX" and "RotationSpeedY".
    Spherical TurnedBy(Vec2 input) const;
    /// Holds the pitch between "RotationYMin" and "RotationYMax".
    Spherical PitchLimited(Spherical angles) const;

    void UpdateFOV();
    /// Moves the distance a step toward what the obstacles allow.
    void ApproachDistance(float allowed);
    /// Looks along a direction at the look-at point, from the present distance.
    void PlaceCamera(Vec3 direction);

    Ref<MultiCamera> rig_;
    Ref<InputManager> input_;
    Ref<CameraCollision> collision_;
    Ref<camera::Config> config_;
    Vec3 cameraTarget_;         ///< the look-at point
    float targetDistance_ = 0;  ///< from the camera to it
};

}  // namespace game
