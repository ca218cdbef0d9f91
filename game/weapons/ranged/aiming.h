#pragma once

#include "engine/math/geometry.h"
#include "game/core/bases/scene_instance.h"
#include "game/weapons/ranged/cast_result.h"

namespace game {

class RangedWeapon;

/// What the guns of the hero and of its vehicles, and the NPCs that answer them, ask of the player's aiming: the
/// shots that it casts through the crosshair. The player's aiming service fills it.
///
/// A shot's distance that is not positive means as far as the camera sees.
class IAiming : public SceneInstance<IAiming> {
public:
    /// Shoots from the weapon at what is under the crosshair; without a `customWeapon`, from the player's.
    /// A `humanoidShoot` leaves from the owner's body rather than from the muzzle.
    virtual CastResult ShootFromCamera(HitEntity& owner, Vec3 scatterVector, Vec3& shotDirVector, float maxShotDistance,
                                       Ref<RangedWeapon> customWeapon, bool humanoidShoot) const = 0;
    /// From the muzzle, as far as the weapon reaches.
    virtual CastResult ShootFromCamera(HitEntity& owner, Vec3 scatterVector, Ref<RangedWeapon> customWeapon) const = 0;
    /// From the owner's hold position.
    virtual CastResult ShootAt(HitEntity& owner, Vec3 direction, float maxShootDistance) const = 0;
    virtual CastResult ShootFromAt(HitEntity& owner, Vec3 fromPos, Vec3 direction, float maxShootDistance) const = 0;
    /// Through the crosshair's home.
    virtual engine::Ray GetCameraScreenPointToRay() const = 0;
    /// Where auto-aim looks for a target.
    virtual LayerMask AimingLayer() const = 0;

protected:
    ~IAiming() = default;
};

}  // namespace game
