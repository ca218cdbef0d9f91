#pragma once

#include <vector>

#include "game/actors/damage/hit_entity.h"

namespace game {

class DrivableVehicle;
class IgnoreCollision;

/// A vehicle's health. As it falls the vehicle smokes and burns; at zero it explodes and leaves a wreck.
class VehicleStatus : public HitEntity {
public:
    enum class SmokeState { None, Low, Medium, Critical };

    struct Smoke {
        VehicleStatus::SmokeState SmokeState = SmokeState::None;
        Ref<Object> SmokeParticle;

        static void Describe(Description<Smoke>& type);
    };

    bool IsArmored = false;  ///< its driver cannot be hurt through it
    std::vector<Ref<engine::Collider>> AdditionalColliders;
    Ref<Object> DestroyReplace;
    Vec3 DestroyOffset;
    Ref<Object> SmokePoint;
    std::vector<Smoke> CarSmokes;
    Ref<Object> Explosion;
    float ReplacementDestroyTime = 5;  ///< seconds

    void Initialization(bool setUpHealth, bool registerInManager) override;
    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction) override;
    void SpecifficEffect(Vec3 hitPos) override;
    void Repair(float amount);

    /// The share of its health that is left, to one decimal.
    float HealthProcent() const;
    SmokeState CurrentSmokeState() const { return use_.SmokeState; }
    bool IsBurning() const { return use_.Burned; }
    Ref<HitEntity> GetVehicleDriver() const override;

    void SetCameraIgnoreCollision();
    void RemoveCameraIgnoreCollision();

    static void Describe(Description<VehicleStatus>& type);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDie() override;
    bool CountsAsAKill() const override { return false; }

private:
    void Restore();
    void WorsenRelations();
    SmokeState CalculateSmokeState(float currentHpProcent) const;
    Ref<Object> GetCurrentSmoke(SmokeState state) const;
    void UpdateSmokeState();
    void RemoveSmoke();
    void IgniteCar();
    Routine CarBurned();
    void KillDriver();
    Object& LaunchWreck();
    void DeInitOnExplosion();

    /// What one use holds, and none passes on to the next.
    struct Use {
        VehicleStatus::SmokeState SmokeState = SmokeState::None;
        Ref<Object> Smoke;
        bool Burned = false;
        std::vector<Ref<IgnoreCollision>> IgnoreCollisions;  ///< keeping the camera out while it is driven
    };

    Ref<DrivableVehicle> rootDrivableVehicle;
    Use use_;
};

}  // namespace game
