// What a combo sets off: timed buffs on the player and its weapon, and instant bonuses.
#pragma once

#include "game/actors/damage/defence.h"
#include "game/player/combos/combo_manager.h"
#include "game/weapons/buffs/base_buff.h"

namespace game {

class AnimationController;
class Weapon;

/// A buff that a combo starts.
class BaseComboEffect : public BaseBuff {
public:
    bool DebugLog = false;
    bool MultAsStackCount = false;  ///< the multiplier becomes the stack count, and the start adds one more
    bool IsFinisher = false;        ///< it ends its controller's combos for its duration

    using BaseBuff::StartEffect;
    using BaseBuff::StopEffect;
    virtual void StartEffect(const ComboManager::ComboInfo& info);
    virtual void StopEffect(const ComboManager::ComboInfo&) { StopEffect(); }

    static void Describe(Description<BaseComboEffect>& type);
};

/// Only the buff itself: its visual effect and its timing.
class EnrageCombo : public BaseComboEffect {
public:
    static void Describe(Description<EnrageCombo>& type);
};

/// More damage for the controller's weapon.
class DamageBurstCombo : public BaseComboEffect {
public:
    float DamagePercentPerStack = 10;

    static void Describe(Description<DamageBurstCombo>& type);

protected:
    void OnStart() override;
    void AddStackEffect() override;
    void ClearStacksEffects() override;

private:
    void SetDamage(float damage) const;

    Ref<Weapon> linkedWeapon;
    float originalDamage = 0;
    bool boosted = false;  ///< a stop that follows no start must not overwrite the weapon's damage
};

/// More defence for the player.
class DefenceBurstCombo : public BaseComboEffect {
public:
    game::Defence DefencePerStack;

    static void Describe(Description<DefenceBurstCombo>& type);

protected:
    void OnStart() override;
    void AddStackEffect() override;
    void ClearStacksEffects() override;

private:
    Ref<Player> player;
    /// Taken off again at the end, so that upgrades made meanwhile stay.
    game::Defence applied;
};

/// Faster running, flight and climbing.
class SpeedBurstCombo : public BaseComboEffect {
public:
    float SpeedPercentPerStack = 10;

    static void Describe(Description<SpeedBurstCombo>& type);

protected:
    void OnStart() override;
    void AddStackEffect() override;
    void ClearStacksEffects() override;

private:
    void Apply(float factor) const;

    Ref<AnimationController> animationController;
    Vec2 originalSpeedMults;
    float originalAirSpeed = 0;
    float originalClimbeSpeed = 0;
    bool boosted = false;  ///< a stop that follows no start must not overwrite the speeds
};

/// Keeps the player on its feet against collisions and blasts. It holds the immunity as one of its holders.
class ImuneToFallCombo : public BaseComboEffect {
public:
    bool CollisionInvul = false;
    bool ExplosionInvul = false;

    static void Describe(Description<ImuneToFallCombo>& type);

protected:
    void OnStart() override;
    void AddStackEffect() override;
    void ClearStacksEffects() override;

private:
    Ref<Player> player;
    bool holdsCollision = false;
    bool holdsExplosion = false;
};

/// Extra experience for the victim of each kill; it has no duration.
class ExperienceBurstCombo : public BaseComboEffect {
public:
    float PerKillExpMult = 0.05f;
    float MaxAdditionalExpMult = 1;

    /// The extra experience for a victim worth that much at that multiplier.
    static int Bonus(float perKill, float most, int multiplier, float victimExperience);

    void StartEffect(const ComboManager::ComboInfo& info) override;

    static void Describe(Description<ExperienceBurstCombo>& type);
};

/// Health at once for each kill, which may pass the maximum; it has no duration.
class HPRegenCombo : public BaseComboEffect {
public:
    float PerKillHPRegen = 0.05f;
    float MaxAdditionalHPRegen = 0.5f;

    void StartEffect(const ComboManager::ComboInfo& info) override;

    static void Describe(Description<HPRegenCombo>& type);
};

}  // namespace game
