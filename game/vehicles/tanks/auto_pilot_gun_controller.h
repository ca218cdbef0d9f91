#pragma once

#include <optional>

#include "game/vehicles/tanks/tank_gun_controller.h"

namespace game {

class Autopilot;
class RelationManager;

/// The cannon of a tank that an AI drives: it turns on the player and fires once the police want them.
class AutoPilotGunController : public Component {
public:
    static constexpr float FiringRange = 15;  ///< metres
    static constexpr float FiringCone = 35;   ///< degrees off the barrel

    Ref<Object> LauncherPrefab;
    TankGunLaying Laying;
    Ref<Autopilot> m_AutoPilot;
    Ref<RelationManager> m_RelationManager;

    /// Arms the gun once the autopilot has its tank and its driver.
    void Setup();
    void Init(DrivableTank& drivableTank, HitEntity& driver);
    void DeInit();
    bool IsInitialized() const { return isInit; }

    /// Whether a target that far off, and at that angle from the barrel, is worth a shell.
    static bool InSights(Vec3 toTarget, Vec3 barrel);

    static void Describe(Description<AutoPilotGunController>& type);

private:
    void OnStep() override;

    std::optional<Vec3> Target() const;
    void MoveBarrel(Vec3 target);
    void WeaponAttackEvent(Weapon& weapon);

    bool isInit = false;
    Ref<Object> Tower;
    Ref<Object> MainGun;
    Ref<Object> MainGunOut;
    Ref<engine::Body> rigidBody;
    Ref<RangeWeaponProjectile> tankWeapon;
    float inputSteer = 0;
};

}  // namespace game
