// The super-powers, as items that switch a feature of the player on and off.
#pragma once

#include <vector>

#include "game/economy/items/game_item.h"

namespace game {

class GameItemSkin;

/// A super-power for one of the player's ability slots.
class GameItemAbility : public GameItem {
public:
    std::vector<Ref<GameItemSkin>> RelatedSkins;  ///< worn along with it
    bool IsActive = false;                        ///< it takes an active slot, and not a passive one

    void Enable() { Switch(true); }
    void Disable() { Switch(false); }
    bool SameParametrWithOther(Parameters) const override { return true; }
    bool IsOfKind(ItemsTypes kind) const override { return kind == ItemsTypes::Ability; }
    /// One that the player has leaves its slot, with what it is worn with; another waits for the player's choice of
    /// slot.
    void Proceed(StuffManager& stuff, bool equipOnly) override;

    static void Describe(Description<GameItemAbility>& type);

private:
    virtual void Switch(bool /*on*/) {}
};

/// Flight; or, with one of its flags, an immunity in flight.
class GameItemFly : public GameItemAbility {
public:
    Ref<Object> FlyButton;
    bool ExplosionInvulnerInFly = false;
    bool CollisionInvulnerInFly = false;

    static void Describe(Description<GameItemFly>& type);

private:
    void Switch(bool on) override;
};

/// The rope; or, with its flag, its use in flight.
class GameItemRope : public GameItemAbility {
public:
    Ref<Object> ShotRopeButton;
    bool UseInFly = false;

    static void Describe(Description<GameItemRope>& type);

private:
    void Switch(bool on) override;
};

/// The kick that sends people and cars flying.
class GameItemSuperKick : public GameItemAbility {
public:
    Ref<Object> KickButton;

    static void Describe(Description<GameItemSuperKick>& type);

private:
    void Switch(bool on) override;
};

/// Landing unhurt; or, with its flag, the blast of such a landing.
class GameItemSuperLanding : public GameItemAbility {
public:
    bool SuperLandingExplosion = false;

    static void Describe(Description<GameItemSuperLanding>& type);

private:
    void Switch(bool on) override;
};

/// Climbing sheer walls.
class GameItemWallClimb : public GameItemAbility {
private:
    void Switch(bool on) override;
};

}  // namespace game
