#pragma once

#include <vector>

#include "game/core/pools/initable.h"
#include "game/vehicles/vehicle_specific.h"

namespace engine {
class Animator;
class Renderer;
class SoundClip;
}  // namespace engine

namespace game {

/// The doors, lights and sounds of one model of car.
class CarSpecific : public VehicleSpecific, public IInitable {
public:
    static constexpr const char* LeftDoorOpenTrigger = "LeftOpen";
    static constexpr const char* RightDoorOpenTrigger = "RightOpen";
    static constexpr const char* EnterInCarAnimatorBool = "EnterInCar";

    Ref<engine::Animator> CarAnimator;
    float GetOutAnimationTime = 3;  ///< seconds
    float PitchOffset = 0;
    std::vector<Ref<Object>> Taillights;
    Ref<engine::SoundClip> GearShiftSound;
    std::vector<Ref<engine::SoundClip>> EngineSounds;  ///< by gear
    Ref<engine::SoundClip> BrakeSound;
    std::vector<Ref<engine::Renderer>> m_Renderers;  ///< painted in the body's colour

    void Init() override;
    void DeInit() override;

    /// Does nothing without an animator.
    void OpenDoor(VehicleDoor door, bool isGettingIn);

    static void Describe(Description<CarSpecific>& type);
};

}  // namespace game
