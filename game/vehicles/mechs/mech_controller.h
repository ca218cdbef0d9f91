#pragma once

#include <optional>

#include "game/camera_input/controls/input_names.h"
#include "game/vehicles/mechs/mech_inputs.h"
#include "game/vehicles/vehicle_controller.h"

namespace engine {
class SoundClip;
}

namespace game {

class DrivableMech;
class InputManager;
class MechAnimationController;

/// Walks a mech by feeding its animator the stick and the turn buttons, and plays its steps.
class MechController : public VehicleController {
public:
    static constexpr std::string_view SteerAxeName = input_names::kHorizontal;
    static constexpr std::string_view ThrottleAxeName = input_names::kVertical;
    static constexpr std::string_view LaserShootStateName = input_names::kFire;

    LayerMask GroundMask;
    Ref<engine::SoundClip> FootStepsClip;
    Ref<engine::SoundClip> IdleClip;
    Ref<engine::SoundClip> StadUp;
    Ref<engine::SoundClip> SitDown;
    float IdlePitch = 0.8f;
    float minMovePitch = 0.4f;
    float maxMovePitch = 1.2f;

    game::VehicleType GetVehicleType() const override { return game::VehicleType::Mech; }
    void Init(game::DrivableVehicle& drivableVehicle) override;
    void DeInit(engine::Action callbackAfterDeInit) override;

    /// Maps a value from one range onto another.
    static float NormalizeValue(float value, float minNewRange, float maxNewRange, float minOldRange,
                                float maxOldRange);
    /// The pitch of a footstep for a stick held that far.
    static float StepPitch(Vec2 move, float minPitch, float maxPitch);

    static void Describe(Description<MechController>& type);

protected:
    void OnStep() override;
    virtual void Footsteps();
    void Inputs();
    void EffectForEnableOrDisable(bool enable);
    /// Plays a clip once, on the engine's source.
    void PlaySpecial(const Ref<engine::SoundClip>& clip);

    /// What one time at the controls holds; each Init starts it afresh.
    struct Use {
        float SpecialSoundTimer = 0;  ///< seconds
        Ref<game::DrivableMech> DrivableMech;
        Ref<MechAnimationController> AnimationController;
        MechInputs Inputs;
        std::optional<float> NextStepAt;  ///< when the next footstep is due
    };

    Use use_;
};

/// The two-legged mech, which turns a quarter at a time with the side buttons.
class MechBigfootController : public MechController {
public:
    static constexpr float turnBackInputValue = -0.8f;

    Ref<engine::SoundClip> toSideRotation;
    Ref<engine::SoundClip> toBackRotation;

    void Init(game::DrivableVehicle& drivableVehicle) override;

    static void Describe(Description<MechBigfootController>& type);

protected:
    void Footsteps() override;
};

/// The spider, which keeps its body along the ground below it and turns its top to the aim.
class MechSpiderController : public MechController {
public:
    static constexpr float RayDistance = 2;
    static constexpr float CameraOffset = -100;

    void Init(game::DrivableVehicle& drivableVehicle) override;

    static void Describe(Description<MechSpiderController>& type);

protected:
    void OnStep() override;
    void OnFrame() override;

private:
    Ref<Object> cameraTransform;
    Quat targetRotation;
};

}  // namespace game
