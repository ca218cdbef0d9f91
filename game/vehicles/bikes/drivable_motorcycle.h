#pragma once

#include "game/vehicles/drivable_vehicle.h"

namespace engine {
class Animator;
}

namespace game {

class BikeTrigger;

/// The body of a motorcycle: upright while ridden, and it throws its rider off at a hard blow.
class DrivableMotorcycle : public DrivableVehicle {
public:
    Ref<game::BikeTrigger> BikeTrigger;

    void Init() override;
    void Drag(const engine::RayHit& raycastHit, engine::Body& source) override;
    VehicleType GetVehicleType() const override { return VehicleType::Motorbike; }
    bool HasExitAnimation() const override { return true; }
    bool HasEnterAnimation() const override { return true; }
    bool IsControlsPlayerAnimations() const override { return false; }
    /// The rider's weight keeps it up; a car's anti-roll has no place on it.
    void ApplyStabilization(float /*force*/) override {}
    void OnDriverStatusDamageEvent(float damage, Ref<HitEntity> owner) override;
    void SetDummyDriver(Ref<game::DummyDriver> driver) override;
    bool IsAbleToEnter() const override;
    /// Locks the roll while somebody rides it.
    void ConstraintsSetup(bool isIn) override;
    void Drive(Player& driver) override;
    void SteerStabilization(float steer) override;
    void GetOut() override;
    void StopVehicle() override;
    void OnContactEnter(const engine::Contact& contact) override;
    /// Off the left foot peg or the right one.
    Vec3 GetExitPosition(bool toLeft) const override;
    bool IsDoorBlockedOffset(LayerMask blockedLayerMask, const Object& driver, Vec3& offset,
                             bool horizontalCheckOnly) const override;

    static void Describe(Description<DrivableMotorcycle>& type);

private:
    void OnReturnToPool();
    void OnDummyDriverLeft();
    void ThrowDummyDriver(Ref<HitEntity> disturber, Vec3 direction, bool canWakeUp);
    void LetGo();

    engine::Span dummyRide_;  ///< while a dummy driver rides it, whose hurts throw it off
};

/// The body of a bicycle, whose own animator pedals with the rider.
class DrivableBike : public DrivableVehicle {
public:
    Ref<game::BikeTrigger> BikeTrigger;
    /// The seat skeleton, under the animator; the rider's bones take its place while they ride.
    Ref<Object> metarig;

    /// Keeps its health and colour as they are.
    void Init() override { StartUse(); }
    VehicleType GetVehicleType() const override { return VehicleType::Bicycle; }
    bool HasExitAnimation() const override { return false; }
    bool HasEnterAnimation() const override { return false; }
    bool IsControlsPlayerAnimations() const override { return true; }
    void Drive(Player& driver) override;
    void GetOut() override;
    void OnContactEnter(const engine::Contact& contact) override;
    Ref<Object> SeatSkeleton() const override { return metarig; }

    /// The body's own, found on first use.
    Ref<engine::Animator> Animator() const;

    static void Describe(Description<DrivableBike>& type);

private:
    mutable Ref<engine::Animator> animator;
};

}  // namespace game
