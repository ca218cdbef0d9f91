#include "sample/people/npc_kits.h"

#include "engine/reflect/enum.h"
#include "game/weapons/ranged/fire_eyes.h"
#include "game/weapons/ranged/ranged_weapon.h"
#include "game/weapons/shot_effects/laser_tracer.h"
#include "sample/arsenal/arsenal.h"
#include "sample/arsenal/rounds.h"
#include "sample/sounds/sounds.h"

namespace sample {
namespace {

/// The hero's weapons in slower and weaker hands, so that a fight against three can be won.
void Handicap(Weapon& weapon, float damage, float secondsBetweenAttacks) {
    weapon.Damage = damage;
    weapon.AttackDelay = secondsBetweenAttacks;
}

Weapon& AddArm(Arm arm, Object& grip) {
    return Place(WeaponTemplate(arm).Host(), grip).Get<Weapon>();
}

void AddPistol(Object& grip) {
    auto& pistol = AddArm(Arm::Pistol, grip).Host().Get<RangedWeapon>();
    Handicap(pistol, 5, 1.1f);
    pistol.ScatterAngle = 5;
    pistol.AmmoOutOfCartridgeCount = 60;
    pistol.RangedFireDistanceNPC = 14;
}

/// Where a robot's eyes are, from its feet, and how far apart.
constexpr Vec3 kEyes{0, 1.75f, 0.2f};
constexpr float kEyesApart = 0.18f;

/// A robot's eyes as a gun that shows nothing but its two beams, one from each eye. The kit hangs at the robot's feet,
/// so the gun stands at eye height and turns with the body.
void AddEyeLasers(Object& kit) {
    Object& eyes = kit.CreateChild("FireEyes", kEyes);
    auto& gun = eyes.Add<FireEyes>();
    gun.Name = "Eye lasers";
    gun.Type = WeaponTypes::SMG;
    gun.RangedWeaponType = RangedWeaponType::FireEyes;
    gun.WeaponDamageType = DamageType::Energy;
    gun.ShotSfx = ShotSFXType::Laser;
    gun.Damage = 6;
    gun.AttackDelay = 0.6f;
    gun.RechargeDelay = 1.5f;
    gun.AmmoCartridgeCapacity = 6;
    gun.AmmoOutOfCartridgeCount = 120;
    gun.ScatterAngle = 4;
    gun.AttackDistance = 60;
    gun.RangedFireDistanceNPC = 18;
    gun.ShootAlarmRange = 20;
    gun.SoundAttack = ClipOf(Sound::LaserShot);
    gun.Muzzle = eyes.CreateChild(std::string(RangedWeapon::MuzzleName), {-kEyesApart / 2, 0, 0});
    gun.SecondMuzzle = eyes.CreateChild("SecondMuzzle", {kEyesApart / 2, 0, 0});
    gun.Tracer = gun.Muzzle;
    auto& beams = eyes.Add<FireEyesTracer>();
    beams.LaserPrefab = LaserBeamTemplate();
    beams.SegmentLength = 1.5f;
    beams.LaserScatter = 0.05f;
    beams.LifeTime = 0.15f;
}

}  // namespace

WeaponForSmartHumanoidNPC& KitTemplate(NpcKit kit) {
    Object& kitTemplate = SharedTemplate(fmt::format("People/{}Kit", EnumName(kit)), [kit](Object& root) {
        Object& right = root.CreateChild("RightHand");
        Object& left = root.CreateChild("LeftHand");
        auto& placeholders = root.Add<WeaponForSmartHumanoidNPC>();
        placeholders.RightHandWeaponPlaceholder = right;
        placeholders.LeftHandWeaponPlaceholder = left;

        if (kit == NpcKit::Pistol) AddPistol(right);
        if (kit == NpcKit::EyeLasers) AddEyeLasers(root);
        if (kit == NpcKit::Bat) {
            Handicap(AddArm(Arm::Bat, right), 10, 1.4f);
        } else {
            Handicap(AddFists(root, right, left), 5, 1);
        }
    });
    return kitTemplate.Get<WeaponForSmartHumanoidNPC>();
}

}  // namespace sample
