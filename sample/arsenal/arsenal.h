#pragma once

#include "sample/prelude.h"

namespace game {
class GameItem;
class GameItemWeapon;
class Player;
class StuffHelper;
class Weapon;
}  // namespace game

namespace sample {

enum class Arm { Bat, Pistol, Shotgun, Rifle, Minigun, EnergyGun, RocketLauncher, FireLauncher, HomingLauncher };

/// The template of a weapon as it sits in a grip: +z along the barrel, +y up, or along a bat.
Weapon& WeaponTemplate(Arm arm);
/// Only its looks, for a pick-up.
void AddWeaponModel(Object& object, Arm arm);
/// Bare hands as a child of `holder`, striking with a trigger under each of the two grips. A player's strikes know
/// whose they are.
Weapon& AddFists(Object& holder, Object& rightGrip, Object& leftGrip, Ref<game::Player> wielder = {});

/// The shop, the item registry, the ammunition stocks, the shot effects and the weapon panel. They come after the
/// player.
void AddArsenal();
/// The items of the Game scene, which can be asked for before or after AddArsenal.
GameItemWeapon& WeaponItem(Arm arm);
GameItem& HealthKitItem();
GameItem& BodyArmorItem();

/// Gives a hero fists and a slot for each weapon; one in the scene also gets the HUD's weapon display and the kick.
void ArmHero(Object& hero, Object& model);

}  // namespace sample
