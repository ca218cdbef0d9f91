#pragma once

namespace game {

enum class WeaponArchetype { Ranged, Grenade, Melee };

enum class WeaponTypes { None = -1, Melee, Pistol, Rifle, Heavy, Shotgun, SMG };

enum class WeaponSlotTypes { None = -1, Melee, Additional, Main, Heavy, Universal };

/// Chooses a shot's flash and trace.
enum class ShotSFXType { None = -1, Gun, Laser, AlternativeLaser };

enum class AmmoTypes {
    None = -1,
    mm9,
    Magnum357,
    NATO556mm,
    mm762,
    cal12,
    Rocket,
    HomingRocket,
    Grenade,
    Battery,
    HVBattery,
};

/// The numbers are the animator's kinds of ranged attack.
enum class RangedWeaponType {
    None = -1,
    Pistol,
    Revolver,
    Shotgun,
    SemiRiffle,
    AssaultRifle,
    Launcher,
    Lasergun,
    RocketLauncher,
    Minigun,
    FireEyes,
};

/// The numbers are the animator's kinds of melee attack.
enum class MeleeWeaponType { Hand, Knife, DoubleHand, BattleAxe };

/// Names every weapon model, and the abilities that kill.
enum class WeaponNameList {
    SuperKick = -11,
    Ability = -10,
    Any = -2,
    None = -1,
    Fists,
    Baton,
    Bat,
    SmallKnife,
    Crowbar,
    GolfClub,
    Knife,
    Axe,
    Glock,
    Magnum,
    DesertEagle,
    Ak74,
    M4A1,
    PKM,
    Shotgun,
    ShortShotgun,
    SPAS,
    Uzi,
    Launcher,
    Blaster,
    Lasergun,
    Railgun,
    FLASH,
    RPG,
    Minigun,
    PlasmaBlades,
};

}  // namespace game
