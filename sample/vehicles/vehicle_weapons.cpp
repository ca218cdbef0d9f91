/*
 * Builds three guns for vehicles to carry, each as a shared template under a path of its own.
 * SharedTemplate gets that path and a function that fills the root object: the function adds the
 * weapon component, sets what is special to its kind, and leaves the common figures, sounds and
 * muzzle to Arm.
 */
#include "sample/vehicles/vehicle_weapons.h"

#include "game/weapons/projectiles/range_weapon_projectile.h"
#include "sample/arsenal/rounds.h"
#include "sample/sounds/sounds.h"

namespace sample {
namespace {

struct Figures {
    const char* Name;
    float Damage;
    float Delay;   ///< seconds between shots
    float Reload;  ///< seconds
    int Capacity;
    float Scatter;  ///< degrees
    Sound Shot;
};

// Takes the base weapon type, so the projectile launcher goes through the same steps as the plain
// guns.
void Arm(RangedWeapon& gun, Object& root, const Figures& figures) {
    gun.Name = figures.Name;
    gun.Damage = figures.Damage;
    gun.AttackDelay = figures.Delay;
    gun.RechargeDelay = figures.Reload;
    gun.AmmoCartridgeCapacity = figures.Capacity;
    gun.ScatterAngle = figures.Scatter;
    gun.IsFiniteAmmo = false;
    gun.AttackDistance = 200;
    gun.ShootAlarmRange = 30;
    gun.SoundAttack = ClipOf(figures.Shot);
    gun.SoundHit = ClipOf(Sound::BulletHit);
    gun.RechargeSound = ClipOf(Sound::Reload);
    gun.Muzzle = root.CreateChild(std::string(RangedWeapon::MuzzleName));
}

}  // namespace

Object& VehicleMinigunTemplate() {
    return SharedTemplate("Templates/Weapons/VehicleMinigun", [](Object& root) {
        // With 0.07 s between shots, the 100 rounds last about 7 s before the 2 s reload.
        Arm(root.Add<RangedWeapon>(), root, {"Vehicle minigun", 18, 0.07f, 2, 100, 1, Sound::RifleShot});
    });
}

Object& VehicleRocketsTemplate() {
    return SharedTemplate("Templates/Weapons/VehicleRockets", [](Object& root) {
        auto& launcher = root.Add<RangeWeaponProjectile>();
        launcher.Projectile = RocketTemplate();
        launcher.ProjectileSpeedRate = 70;
        launcher.WeaponDamageType = DamageType::Explosion;
        // With room for one rocket, the 1.2 s reload sets the pace rather than the 0.4 s delay.
        Arm(launcher, root, {"Vehicle rockets", 300, 0.4f, 1.2f, 1, 0.5f, Sound::RocketLaunch});
    });
}

Object& VehicleLaserTemplate() {
    return SharedTemplate("Templates/Weapons/VehicleLaser", [](Object& root) {
        auto& laser = root.Add<RangedWeapon>();
        laser.WeaponDamageType = DamageType::Energy;
        laser.ShotSfx = ShotSFXType::Laser;
        Arm(laser, root, {"Vehicle laser", 40, 0.25f, 1, 100, 0.3f, Sound::LaserShot});
    });
}

}  // namespace sample
