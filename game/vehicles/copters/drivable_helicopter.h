#pragma once

#include <vector>

#include "game/vehicles/drivable_vehicle.h"

namespace engine {
class SoundSource;
}

namespace game {

class HelicopterGunController;

/// The body of a helicopter: its rotors turn and sound, flown or not, and run down by themselves.
class DrivableHelicopter : public DrivableVehicle {
public:
    static constexpr std::string_view WaterLayerName = "Water";

    Ref<Object> GunController;  ///< the template of a HelicopterGunController
    Ref<Object> MinigunPoint;
    std::vector<Ref<Object>> RocketsPoints;  ///< used in turn
    Ref<Object> BigBlade;
    Ref<Object> SmallBlade;
    Ref<Object> AdditionalObstacles;  ///< shown with the navigation obstacle
    float RigidbodyMaxDrag = 1;

    VehicleType GetVehicleType() const override { return VehicleType::Copter; }
    bool HasGPS() const override { return false; }
    void Init() override;
    Note NoteUse() const override {
        return Both(DrivableVehicle::NoteUse(), NoteOf(*this, &DrivableHelicopter::rotor_));
    }
    void Drive(Player& driver) override;
    void GetOut() override;
    bool AddObstacle() override;
    void RemoveObstacle() override;
    /// Whether it stands, as its controller sees it; an unflown one always does.
    bool IsGrounded() const override;

    /// Degrees that the main rotor turns a step.
    float CurrentBladesRotateSpeed() const { return rotor_.BladesRotateSpeed; }
    void SetBladesRotateSpeed(float speed) { rotor_.BladesRotateSpeed = speed; }

    static void Describe(Description<DrivableHelicopter>& type);

protected:
    void OnCreate() override;
    void OnStep() override;

private:
    void ReturnGun();

    /// What one flight of the rotor holds, and none passes on to the next.
    struct RotorUse {
        float BladesRotateSpeed = 0;  ///< degrees a step

        bool operator==(const RotorUse&) const = default;
    };

    RotorUse rotor_;
    float maxBladeRotateSpeed = 0;
    Ref<HelicopterGunController> gunControllerLocal;
    Ref<engine::SoundSource> bladesAudioSource;
    static int waterLayerNumber;
};

}  // namespace game
