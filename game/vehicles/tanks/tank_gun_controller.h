#pragma once

#include "game/camera_input/controls/input_names.h"
#include "game/prelude.h"

namespace engine {
class Body;
class HingeJoint;
class Image;
class SoundSource;
}  // namespace engine

namespace game {

class DrivableTank;
class HitEntity;
class RangeWeaponProjectile;
class TankController;
class Weapon;

/// How a tank's tower and barrel are laid, shared by the driver's gun and an AI tank's.
struct TankGunLaying {
    int FirekickForce = 500;
    int RotationTorque = 100;
    int MainGunSlerpSpeed = 5;
    float MaximumAngularVelocity = 1;  ///< radians a second
    int MaximumRotaitonLimit = 160;    ///< degrees either way from ahead
    float MinElevationLimit = 10;      ///< degrees down
    float MaxElevationLimit = 25;      ///< degrees up
    bool UseLimitsForRotation = true;

    static void Describe(Description<TankGunLaying>& type);
};

/// The cannon of a tank that the player drives: the tower follows the camera, the barrel the aim, and Fire shoots.
class TankGunController : public Component {
public:
    static constexpr std::string_view ShootStateName = input_names::kFire;
    static constexpr float TowerTurnRate = 100;  ///< degrees a second

    Ref<Object> LauncherPrefab;            ///< a RangeWeaponProjectile
    Ref<engine::SoundSource> AudioSource;  ///< for the reload; this object's own when not set
    TankGunLaying Laying;

    void Init(DrivableTank& drivableTank, HitEntity& driver);
    void DeInit();

    Ref<RangeWeaponProjectile> Cannon() const { return tankWeapon; }

    static void Describe(Description<TankGunController>& type);

    /// Turns the barrel toward a point, within its limits of elevation.
    static void MoveBarrel(Object& mainGun, Vec3 target, const TankGunLaying& laying, float fraction);
    /// Sets the hinge's limits of the tower's turn.
    static void JointConfiguration(engine::HingeJoint& joint, const TankGunLaying& laying);
    /// The sound, the flash and the kick of a shot, and the reload after it.
    static void Recoil(Weapon& weapon, engine::Body& tower, float kick);
    /// Returns the cannon to the pool, and leaves the barrel at its highest.
    static void PutAway(Ref<RangeWeaponProjectile>& cannon, Object& mainGun, const TankGunLaying& laying);

private:
    void OnFrame() override;
    void OnStep() override;

    bool Active() const;
    void WeaponAttackEvent(Weapon& weapon);
    void RechargeStartedEvent(Weapon& weapon);
    void TurnTower();

    Ref<Object> Tower;
    Ref<Object> MainGun;
    Ref<Object> MainGunOut;
    Ref<engine::Body> rigidBody;
    Ref<RangeWeaponProjectile> tankWeapon;
    Ref<engine::Image> shootIndicator;
    Ref<TankController> currTankController;
};

}  // namespace game
