#pragma once

#include "game/camera_input/modes/camera_mode.h"

namespace game {

/// Stands still and turns toward a point, by itself toward the target.
class LookAtCameraMode : public CameraMode {
public:
    Modes::Type Kind() const override { return Modes::Type::LookAt; }
    void Init() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

    /// Turns to the view that one point has of another.
    void LookAt(Vec3 from, Vec3 to, float seconds);
    void LookAt(Vec3 to, float seconds) { LookAt(Rig().Position(), to, seconds); }
    void LookFrom(Vec3 from, float seconds) { LookAt(from, cameraTarget_, seconds); }
    /// Takes whatever the camera points at as the look-at point.
    void ApplyCurrentCamera();

    void RegisterFinishCallback(engine::Action callback) { finished_.Add(std::move(callback)); }
    void UnregisterFinishCallback(const engine::Action& callback) { finished_.Remove(callback); }

private:
    static constexpr float kIdle = -1;

    Vec3 oldTarget_, newTarget_;
    Quat oldRotation_, newRotation_;
    float turnSeconds_ = 1;
    float secondsLeft_ = kIdle;
    engine::Event<> finished_;
};

}  // namespace game
