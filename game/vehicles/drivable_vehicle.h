#pragma once

#include <vector>

#include "engine/physics/body.h"
#include "game/actors/body/draggable.h"
#include "game/actors/sensors/water_sensor.h"
#include "game/core/pools/initable.h"
#include "game/core/pools/use_state.h"
#include "game/core/ticking/slow_update_proc.h"
#include "game/vehicles/vehicle_sound.h"
#include "game/vehicles/vehicle_specific.h"

namespace engine {
class BoxCollider;
class NavObstacle;
class Renderer;
}  // namespace engine

namespace game {

class DriverStatus;
class DummyDriver;
class HitEntity;
class Player;
class VehicleController;
class VehicleSource;
class VehicleStatus;

inline constexpr float kKmhPerMetreASecond = 3.6f;
inline constexpr float kParkingBrakeTorque = 100;  ///< N·m a wheel

/// What one use of a vehicle shows its riders and drivers, which none passes on to the next. Its names are the
/// vehicle's own, as the rest of the game reads them there.
struct VehicleRideState {
    bool DeepInWater = false;
    bool AnimateGetInOut = true;  ///< whether the next getting in or out is played, or done at once

    bool operator==(const VehicleRideState&) const = default;
};

/// The body of any vehicle: its points, colour, collisions, water state and driver. It does not drive; it takes a
/// controller from the pool when the player gets in, and AI drivers work its wheels directly.
class DrivableVehicle : public Component,
                        public IInitable,
                        public IDraggable,
                        public IUseState,
                        public VehicleRideState {
public:
    struct VehiclePointsContainer {
        Ref<Object> CenterOfMass;
        Ref<Object> DriverPosition;
        Ref<Object> TrafficDriverPosition;
        /// On the ground: the left door, the right door, a driver being pulled out, the player pulling, a corpse.
        std::vector<Ref<Object>> EnterFromPositions;
        Ref<Object> JumpOutPosition;

        static void Describe(Description<VehiclePointsContainer>& type);
    };

    bool DebugLog = false;
    Ref<Object> VehicleSubstrateColider;  ///< stands in for the wheels while the vehicle is parked
    Ref<Object> Wheels;
    Ref<Object> VehicleControllerPrefab;
    Ref<VehicleSpecific> VehicleSpecificPrefab;
    VehicleSound SoundsPrefab;
    Ref<Object> SimpleModel;  ///< shown while no VehicleSpecific is
    std::vector<Ref<engine::Renderer>> m_Renderers;
    std::vector<Color> m_Colors;
    bool Tuning = false;        ///< whether it is painted in one of m_Colors
    float Acceleration = 1;     ///< a factor of the driven pull
    float MaxSpeed = 100;       ///< km/h
    float DamagePerSpeed = 10;  ///< per m/s of impact
    float SpeedForImpact = 7;   ///< m/s
    bool DamagingFromCollision = true;
    VehiclePointsContainer VehiclePoints;
    Ref<game::WaterSensor> WaterSensor;
    float MaxAcceptableWaterHigh = 0.8f;  ///< metres above the origin
    float ToSitPositionLerpTic = 0.15f;   ///< the share of the way to the seat that the rider moves each frame
    float ExitRightMinDistance = 0;       ///< metres
    float ExitLeftMinDistance = 0;        ///< metres
    float ExitUpMinDistance = 3;          ///< metres
    bool isTransformer = false;           ///< it is the car form of a robot
    bool QuestTarget = false;             ///< keeps it from being despawned

    bool OnGround = false;
    Ref<DriverStatus> CurrentDriver;
    Ref<game::DummyDriver> DummyDriver;
    Ref<VehicleController> controller;

    void Init() override;
    void DeInit() override;
    Note NoteUse() const override;
    void Drag(const engine::RayHit& raycastHit, engine::Body& source) override;

    virtual VehicleType GetVehicleType() const { return VehicleType::Car; }
    virtual bool HasEnterAnimation() const { return true; }
    virtual bool HasExitAnimation() const { return true; }
    /// Whether its own animator moves the rider.
    virtual bool IsControlsPlayerAnimations() const { return false; }
    virtual bool HasGPS() const { return true; }

    virtual bool IsGrounded() const { return OnGround; }
    /// The "metarig" that the driving player is fitted to.
    virtual Ref<Object> SeatSkeleton() const;

    Ref<engine::Body> MainRigidbody() const;
    Ref<VehicleStatus> GetVehicleStatus() const;
    Ref<VehicleSource> GetVehicleSource() const { return vehicleSource; }
    bool DriverIsVulnerable() const;
    /// Whether its model plays the radio while the player drives it.
    bool HasRadio() const;
    /// km/h along its forward axis.
    float Speed() const;
    Color GetVehicleColor() const;
    void ChangeColor(const std::vector<Ref<engine::Renderer>>& renderers) const;
    void ApplyCenterOfMass(Ref<Object> newCenterOfMass);
    /// As a box the size of its hull, with the body at rest.
    void CalculateInertiaTensor();

    virtual bool IsAbleToEnter() const;
    virtual bool PointOnTheLeft(Vec3 pointPosition) const;
    virtual Vec3 GetExitPosition(bool toLeft) const;
    /// Whether the left door is blocked. `offset` becomes the way from the vehicle to where its driver can leave.
    virtual bool IsDoorBlockedOffset(LayerMask blockedLayerMask, const Object& driver, Vec3& offset,
                                     bool horizontalCheckOnly) const;
    virtual void OpenVehicleDoor(VehicleDoor /*door*/, bool /*isGettingIn*/) {}

    virtual void Drive(Player& driver);
    virtual void GetOut();
    virtual void SetDummyDriver(Ref<game::DummyDriver> driver);
    void ResetDriver();
    virtual void OnDriverStatusDamageEvent(float /*damage*/, Ref<HitEntity> /*owner*/) {}

    virtual void StopVehicle();
    void ChangeSubstrate(bool isSubstrate);
    virtual void ApplyStabilization(float /*force*/) {}
    virtual void SteerStabilization(float /*steer*/) {}
    virtual void ConstraintsSetup(bool /*isIn*/) {}

    /// Carves the vehicle out of the navigation mesh; false when it already is.
    virtual bool AddObstacle();
    virtual void RemoveObstacle();
    void DestroyVehicle();

    void OnContactEnter(const engine::Contact& contact) override;

    static void Describe(Description<DrivableVehicle>& type);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override;

    virtual void CheckLocationOnGround() { OnGround = true; }
    virtual void OnCollisionSpecific(const engine::Contact& /*contact*/) {}
    /// The part of Init that a transformer's car, which keeps its colour and health, shares.
    void Prepare(bool setUpHealth);
    /// Forgets all that the last use left: what every kind of vehicle does first as it is taken.
    void StartUse();

private:
    void TakeOverFromAi();
    void OnControllerReleased();
    void OnDummyDriverReturned();
    void ShowSimpleModel();
    Routine CheckingIsOnWater();
    void DrowningDummyDriver();
    void VerySlowUpdate();
    void Effects(const engine::Contact& contact);
    void DealCollisionDamage(const engine::Contact& contact, float impact);

    static constexpr float kLightHitSoundGap = 0.5f;  ///< seconds between the sounds of small things hit

    /// What one use holds, and none passes on to the next.
    struct Use {
        float WaterDepth = game::WaterSensor::defaultSurfaceHeight;  ///< the height of the surface
        float HitTimer = kLightHitSoundGap;                          ///< seconds until a small thing hit is heard again

        bool operator==(const Use&) const = default;
    };

    int m_ColorIndex = 0;
    Use use_;
    Ref<engine::NavObstacle> obstacle;
    Ref<engine::BoxCollider> boxSource;
    Ref<VehicleSource> vehicleSource;
    Ref<VehicleController> oldController;  ///< still letting go
    mutable Ref<VehicleStatus> vehStatus;
    mutable Ref<engine::Body> mainRigidbody;
    engine::RoutineHandle waterCheck_;
    static constexpr float kDespawnCheckPeriod = 10;  ///< seconds
    SlowUpdateProc verySlowUpdateProc{[this] { VerySlowUpdate(); }, kDespawnCheckPeriod};
};

}  // namespace game
