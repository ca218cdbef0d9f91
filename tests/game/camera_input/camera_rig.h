/*
 * Builds a complete third-person camera around a target at the origin and offers short ways to
 * feed it look input and read its pose. The constructor puts the parts together under a
 * switched-off root and switches it on last, so that they wake with the target and the start mode
 * already set. Tests then run frames, usually Settle first, and read the angles in degrees and the
 * distances in units.
 */
#pragma once

#include "engine/input/virtual_input.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/collision/camera_collision.h"
#include "game/camera_input/config/configs.h"
#include "game/camera_input/controls/camera_sensitivity_slider.h"
#include "game/camera_input/controls/input_names.h"
#include "game/camera_input/effects/effect_manager.h"
#include "game/camera_input/input/third_person_input.h"
#include "game/camera_input/modes/third_person_camera_mode.h"
#include "tests/support/engine_test.h"

namespace game {

/// A camera with its built-in defaults, in the third-person mode, on a stand-in that faces +x.
class CameraRig : public test::EngineTest {
protected:
    CameraRig() {
        // A yaw of 90 turns the target from +z to +x, so the camera behind it rests on the
        // negative x axis.
        target_->SetRotation(Quat::Euler(0, 90, 0));
        root_->SetActive(false);
        Object& input = root_->CreateChild("CameraInput");
        input.Add<InputManager>();
        input.Add<ThirdPersonInput>();

        rig_ = root_->CreateChild("Rig", {0, 3, -3});
        rig_->Add<MultiCamera>().Cameras = {rig_->Add<engine::Camera>()};
        rig_->Add<camera::CollisionConfig>();
        rig_->Add<CameraCollision>();
        rig_->Add<EffectManager>();
        manager_ = rig_->Add<CameraManager>();
        manager_->CameraTarget = target_;
        manager_->ActivateModeOnStart = NewMode<ThirdPersonCameraMode, camera::ThirdPersonConfig>();
        root_->SetActive(true);
        // The sensitivity is static and outlasts a test, so a value changed by an earlier one is
        // put back here.
        CameraSensitivitySlider::SetSensitivityValue(1);
    }

    // Makes a mode with its configuration on the same object. The object stays off while both are
    // added, and the configuration comes first, so that it is there when the mode wakes.
    template <class Mode, class Tuning>
    Mode& NewMode() {
        Object& object = root_->CreateChild("Mode");
        object.SetActive(false);
        object.Add<Tuning>();
        return object.Add<Mode>();
    }

    /// Lets the hold after an activation, and any transition, run out.
    static void Settle() { RunSeconds(2); }

    /// Gives one frame of look input.
    void Look(Vec2 amount) {
        // The axes hold their value until changed, so they are set back to zero after the single
        // frame; otherwise the camera would go on turning.
        lookX_.SetValue(amount.x);
        lookY_.SetValue(amount.y);
        RunFrames();
        lookX_.SetValue(0);
        lookY_.SetValue(0);
    }

    // Belongs to the mode current at the time of the call, so after SetMode it gives another
    // configuration.
    camera::Config& Tuning() const { return *manager_->GetCurrentCameraMode()->Configuration(); }
    float FieldOfView() const { return manager_->RigCamera->FieldOfView(); }
    // Degrees around the vertical: 0 looks along +z and 90 along +x, the way the target faces.
    float Yaw() const { return engine::ToDegrees(Math::ToSpherical(rig_->Forward()).Yaw); }
    /// Degrees, positive up.
    float Pitch() const { return engine::ToDegrees(Math::ToSpherical(rig_->Forward()).Pitch); }
    // Leaves out height, so it measures only how far the camera stands away over the ground.
    float Reach() const { return Distance(rig_->Position().Flat(), target_->Position().Flat()); }

    Ref<Object> target_ = Object::Create("Target");
    Ref<Object> root_ = Object::Create("GameCamera");
    Ref<Object> rig_;
    Ref<CameraManager> manager_;

private:
    // As members, the axes exist before the constructor body runs, so the input finds them when
    // the root is switched on.
    engine::VirtualAxis lookX_ = engine::VirtualAxis::Create(input_names::kHorizontalR);
    engine::VirtualAxis lookY_ = engine::VirtualAxis::Create(input_names::kVerticalR);
    // What the input reads, so that it finds no axis missing.
    engine::VirtualAxis moveX_ = engine::VirtualAxis::Create(input_names::kHorizontal);
    engine::VirtualAxis moveY_ = engine::VirtualAxis::Create(input_names::kVertical);
};

}  // namespace game
