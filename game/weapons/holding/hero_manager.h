#pragma once

#include "game/core/bases/found_instance.h"

namespace game {

class HitEntity;
class IHero;
class IHeroMotion;
class WeaponController;

/// What the folders below the player ask of the manager that keeps the hero: the hero of the moment and the one that
/// the scene began with, with their weapons and motion; what enemies aim at; and what the hero can see. The player's
/// manager fills it.
class IHeroManager : public FoundInstance<IHeroManager> {
public:
    /// The hero of the moment, which a swap for another model replaces.
    virtual Ref<IHero> Hero() const = 0;
    virtual Ref<WeaponController> HeroWeapons() const = 0;
    virtual Ref<IHeroMotion> HeroMotion() const = 0;

    /// The hero that the scene began with.
    virtual Ref<IHero> DefaultHero() const = 0;
    virtual Ref<WeaponController> DefaultHeroWeapons() const = 0;
    virtual Ref<IHeroMotion> DefaultHeroMotion() const = 0;

    /// What enemies aim at: the driver, the ragdoll or the hero itself.
    virtual Ref<HitEntity> PlayerAsTarget() const = 0;
    virtual bool IsGettingInOrOut() const = 0;
    /// Whether nothing blocks the hero's sight of the target.
    virtual bool OnPlayerSignline(const Object& target) const = 0;

protected:
    ~IHeroManager() = default;
};

}  // namespace game
