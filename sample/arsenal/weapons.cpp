/*
 * Builds the weapons that a hand can hold, out of a table of figures for guns and a few calls for
 * blows. WeaponTemplate first adds the model, then the component that does the attacking, and last
 * the icon. For a gun, AddMechanism picks the component by arm and AddGun fills in the figures
 * that guns share; for the bat, AddMelee and AddBlows do the like. The fists have no template or
 * model: AddFists puts them straight on a holder and hangs their strikes on the two grips.
 */
#include "engine/audio/sound_clip.h"
#include "engine/physics/colliders.h"
#include "game/player/body/hand_ik.h"
#include "game/weapons/holding/weapon_controller.h"
#include "game/weapons/melee/melee_damage_trigger.h"
#include "game/weapons/melee/melee_weapon.h"
#include "game/weapons/projectiles/range_weapon_projectile.h"
#include "game/weapons/ranged/energy_ammo_ranged_weapon.h"
#include "game/weapons/ranged/minigun_ranged_weapon.h"
#include "game/weapons/shot_effects/laser_tracer.h"
#include "sample/arsenal/arsenal.h"
#include "sample/arsenal/rounds.h"
#include "sample/arsenal/weapon_looks.h"
#include "sample/characters/machines.h"
#include "sample/kit/layers.h"
#include "sample/sounds/sounds.h"

namespace sample {
namespace {

using Hold = RangedWeaponType;

/// The figures that every gun has. Times are seconds, and angles degrees.
struct Gun {
    // WeaponTemplate finds the row by this and uses it without a check, so every arm but the bat
    // must have one.
    Arm Which;
    const char* Name;
    WeaponNameList Listed;
    WeaponTypes Type;
    Hold Held;
    AmmoTypes Ammo;
    // Read it together with the delay: the minigun's 150 rounds, 0.05 seconds apart, last about
    // 7.5 seconds.
    int Capacity;
    float Damage, Delay, Reload, Scatter, Kick;
    Sound Shot;
};

// clang-format off
constexpr Gun kGuns[] = {
    // cartridge, damage, delay, reload, scatter, kick
    {Arm::Pistol, "Pistol", WeaponNameList::Glock, WeaponTypes::Pistol, Hold::Pistol, AmmoTypes::mm9,
     12, 28, 0.3f, 1.1f, 0.8f, 1.2f, Sound::PistolShot},
    {Arm::Shotgun, "Shotgun", WeaponNameList::Shotgun, WeaponTypes::Shotgun, Hold::Shotgun, AmmoTypes::cal12,
     6, 16, 0.85f, 1.6f, 6, 3.5f, Sound::ShotgunShot},
    {Arm::Rifle, "Rifle", WeaponNameList::M4A1, WeaponTypes::Rifle, Hold::AssaultRifle, AmmoTypes::NATO556mm,
     30, 20, 0.11f, 1.5f, 1.6f, 0.6f, Sound::RifleShot},
    {Arm::Minigun, "Minigun", WeaponNameList::Minigun, WeaponTypes::Heavy, Hold::Minigun, AmmoTypes::mm762,
     150, 16, 0.05f, 2.5f, 3, 0.3f, Sound::RifleShot},
    {Arm::EnergyGun, "Energy gun", WeaponNameList::Lasergun, WeaponTypes::SMG, Hold::Lasergun, AmmoTypes::None,
     1, 35, 0.25f, 1, 0, 0.4f, Sound::LaserShot},
    {Arm::RocketLauncher, "Rocket launcher", WeaponNameList::RPG, WeaponTypes::Heavy, Hold::RocketLauncher, AmmoTypes::Rocket,
     1, 400, 0.6f, 1.4f, 0, 4, Sound::RocketLaunch},
    {Arm::FireLauncher, "Fire launcher", WeaponNameList::Launcher, WeaponTypes::Heavy, Hold::Launcher, AmmoTypes::Grenade,
     4, 15, 0.8f, 1.8f, 0, 2.5f, Sound::CannonShot},
    {Arm::HomingLauncher, "Missile launcher", WeaponNameList::FLASH, WeaponTypes::Heavy, Hold::RocketLauncher, AmmoTypes::HomingRocket,
     4, 60, 0.7f, 2, 0, 3, Sound::RocketLaunch},
};
// clang-format on

RangedWeapon& AddLauncher(Object& object, Object& round, float speed, float lift) {
    // The round itself is a template from rounds.h. The launcher adds the speed and the lift,
    // which is why three launchers differ in no more than the arguments passed here.
    auto& launcher = object.Add<RangeWeaponProjectile>();
    launcher.Projectile = round;
    launcher.ProjectileSpeedRate = speed;
    launcher.CurveRate = lift;
    launcher.WeaponDamageType = DamageType::Explosion;
    return launcher;
}

RangedWeapon& AddMinigun(Object& object) {
    auto& minigun = object.Add<MinigunRangedWeapon>();
    // The barrels are a child that AddWeaponModel makes, so the model has to be on the object
    // before this runs.
    minigun.RotatedObject = object.FindChild(kMinigunBarrels);
    minigun.RotateToShooting = 20;
    minigun.CrankingCounter = 22;
    return minigun;
}

RangedWeapon& AddEnergyGun(Object& object) {
    auto& gun = object.Add<EnergyAmmoRangedWeapon>();
    gun.EnergyPerShot = 6;
    gun.WeaponDamageType = DamageType::Energy;
    gun.ShotSfx = ShotSFXType::Laser;
    auto& beam = object.Add<LaserTracer>();
    beam.LaserPrefab = LaserBeamTemplate();
    beam.SegmentLength = 1.5f;
    beam.LaserScatter = 0.08f;
    // This is shorter than the gun's delay of 0.25, so one beam is gone before the next shot.
    beam.LifeTime = 0.12f;
    return gun;
}

RangedWeapon& AddMechanism(Object& object, Arm arm) {
    switch (arm) {
        case Arm::Minigun: return AddMinigun(object);
        case Arm::EnergyGun: return AddEnergyGun(object);
        case Arm::RocketLauncher: return AddLauncher(object, RocketTemplate(), 55, 0.04f);
        case Arm::FireLauncher: return AddLauncher(object, FireGrenadeTemplate(), 26, 0.12f);
        case Arm::HomingLauncher: return AddLauncher(object, HomingRocketTemplate(), 35, 0);
        // Pistol, shotgun and rifle come here, for their figures alone set them apart. The bat
        // does not pass through this switch.
        default: return object.Add<RangedWeapon>();
    }
}

/// Where the hero's other hand holds the gun while aiming, with the elbow bent out to the left and down.
void AddSupportGrip(Object& gun, Vec3 support) {
    // In the gun's space, x is to the right, y up and z forward. The shotgun is held at (0, 0.055,
    // 0.34), which puts the elbow at (-0.35, -0.245, 0.14).
    constexpr Vec3 kElbowFromHand{-0.35f, -0.3f, -0.2f};
    Object& grip = gun.CreateChild("SupportGrip", support);
    grip.Add<IKPointOnGun>().LeftHandHintOnWeapon = gun.CreateChild("SupportElbow", support + kElbowFromHand);
}

Weapon& AddGun(Object& object, const Gun& figures) {
    // The mechanism comes first because it decides the class of the component. What it sets
    // itself, such as the damage type, is left alone below.
    RangedWeapon& gun = AddMechanism(object, figures.Which);
    gun.Name = figures.Name;
    gun.WeaponNameInList = figures.Listed;
    gun.Type = figures.Type;
    gun.RangedWeaponType = figures.Held;
    gun.AmmoType = figures.Ammo;
    gun.AmmoCartridgeCapacity = figures.Capacity;
    gun.Damage = figures.Damage;
    gun.AttackDelay = figures.Delay;
    gun.RechargeDelay = figures.Reload;
    gun.ScatterAngle = figures.Scatter;
    gun.FireKickPower = figures.Kick;
    gun.AttackDistance = 150;
    gun.ShootAlarmRange = 20;
    gun.SoundAttack = ClipOf(figures.Shot);
    gun.SoundHit = ClipOf(Sound::BulletHit);
    gun.RechargeSound = ClipOf(Sound::Reload);
    gun.Muzzle = object.CreateChild(std::string(RangedWeapon::MuzzleName), MuzzleOf(figures.Which));
    // The tracer starts from the same child as the shot, so moving the muzzle in the design moves
    // both.
    gun.Tracer = gun.Muzzle;
    if (const std::optional<Vec3> support = SupportOf(figures.Which)) AddSupportGrip(object, *support);
    return gun;
}

/// The trigger is much larger than what it stands for, so that a blow which looks like a hit is one.
MeleeDamageTrigger& AddStrike(Object& parent, Vec3 centre, float radius, Ref<Player> wielder = {}) {
    Object& object = parent.CreateChild("Strike", centre);
    object.SetLayer(layers::kStrike);
    auto& collider = object.Add<SphereCollider>();
    collider.SetRadius(radius);
    collider.SetTrigger(true);
    // It starts switched off, so that a weapon which is merely carried strikes nothing.
    collider.SetEnabled(false);
    // The fists pass their wielder and get the player's kind of trigger. The bat is a template
    // with no wielder yet, and gets the plain one.
    if (!wielder) return object.Add<MeleeDamageTrigger>();
    auto& trigger = object.Add<MeleeDamageTriggerPlayer>();
    trigger.Playerplayer = wielder;
    return trigger;
}

MeleeWeapon& AddMelee(Object& object, float damage, float delay, Sound hit) {
    auto& weapon = object.Add<MeleeWeapon>();
    weapon.Archetype = WeaponArchetype::Melee;
    weapon.AmmoType = AmmoTypes::None;
    weapon.WeaponDamageType = DamageType::MeleeHit;
    weapon.Damage = damage;
    weapon.AttackDelay = delay;
    weapon.AttackDistance = 1.4f;
    weapon.SoundAttack = ClipOf(Sound::Swing);
    weapon.SoundHit = ClipOf(hit);
    return weapon;
}

void AddBlows(MeleeWeapon& weapon, MeleeDamageTrigger& trigger, std::initializer_list<MeleeAttackState> blows) {
    // Each blow keeps its own length but shares the trigger. The list is added to and not
    // replaced, so the fists can call this once for each hand and end with 3 + 4 = 7 blows.
    for (const MeleeAttackState blow : blows) weapon.MeleeAnimations.push_back({blow, trigger, MeleeSeconds(blow)});
}

Weapon& AddBat(Object& object) {
    using enum MeleeAttackState;
    MeleeWeapon& bat = AddMelee(object, 40, 0.75f, Sound::WoodHit);
    bat.Name = "Bat";
    bat.WeaponNameInList = WeaponNameList::Bat;
    bat.MeleeType = MeleeWeaponType::DoubleHand;
    // The sphere spans -0.05 to 1.05 along y, and the bat reaches from -0.14 to 0.79 there. Wood,
    // grip and some air beyond the tip all count.
    AddBlows(bat, AddStrike(object, {0, 0.5f, 0}, 0.55f), {DoubleArmHit1, DoubleArmHit2, DoubleArmHit3});
    return bat;
}

}  // namespace

Weapon& WeaponTemplate(Arm arm) {
    Object& weapon = SharedTemplate("Weapons/" + EnumName(arm), [arm](Object& object) {
        // Before the mechanism, because AddMinigun looks for a child of the model.
        AddWeaponModel(object, arm);
        (arm == Arm::Bat ? AddBat(object) : AddGun(object, *std::ranges::find(kGuns, arm, &Gun::Which))).image =
            IconOf(arm);
    });
    return weapon.Get<Weapon>();
}

Weapon& AddFists(Object& holder, Object& rightGrip, Object& leftGrip, Ref<Player> wielder) {
    using enum MeleeAttackState;
    // The sphere is centred on the grip, so a fist strikes half a metre around the hand on every
    // side.
    constexpr float kReach = 0.5f;
    MeleeWeapon& fists =
        AddMelee(holder.CreateChild(std::string(WeaponController::FistsName)), 20, 0.52f, Sound::Punch);
    fists.Name = "Fists";
    fists.Type = WeaponTypes::None;
    fists.image = FistsIcon();
    AddBlows(fists, AddStrike(leftGrip, {}, kReach, wielder), {PunchLeft1, PunchLeft2, PunchLeft3});
    AddBlows(fists, AddStrike(rightGrip, {}, kReach, wielder), {PunchRight1, PunchRight2, PunchRight3, PunchRight4});
    return fists;
}

}  // namespace sample
