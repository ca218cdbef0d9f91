#pragma once

#include "engine/math/curve.h"
#include "game/actors/damage/damage_type.h"
#include "game/prelude.h"

namespace game {

class BossManager;

/// What a boss's weapon puts into the world. It hurts only the player, and goes by itself after its life time.
class ShotWeapon : public Component {
public:
    virtual void Init(float damageMul, Ref<BossManager> manager) = 0;

    static void Describe(Description<ShotWeapon>&) {}

protected:
    /// Destroys its object that long after now.
    void LiveFor(float seconds);
    /// Hurts the player's current body when it is closer to the point than the radius. No attacker is named.
    static void HurtPlayerNear(Vec3 point, float radius, DamageType type, float damage);
};

/// A blow on the ground that hurts the player near it at once.
class SmashShot : public ShotWeapon {
public:
    float m_Damage = 100;
    float m_MaxLifeTime = 2;      ///< seconds
    float m_ExplosionRadius = 5;  ///< metres
    DamageType dmgType = DamageType::GroundSlam;

    void Init(float damageMul, Ref<BossManager> manager) override;

    static void Describe(Description<SmashShot>& type);

private:
    void OnCreate() override { LiveFor(m_MaxLifeTime); }
};

/// A rocket that flies to where the player stood at launch, along a path bent by three curves, and blows up there
/// or as soon as the player comes near it.
class RocketShot : public ShotWeapon {
public:
    float m_Damage = 300;
    float m_FlySpeed = 15;        ///< metres a second
    float m_MaxLifeTime = 15;     ///< seconds
    float m_ExplosionRadius = 5;  ///< metres
    float m_DetectionRadius = 1;  ///< metres
    DamageType dmgType = DamageType::Explosion;
    bool active = false;
    Ref<Object> m_Explotion;
    Ref<Object> m_Model;
    engine::Curve m_Xoffset, m_Yoffset, m_Zoffset;  ///< metres, over the way from 0 to 1
    Vec3 startPosition, endPosition, currentPosition;
    float distance = 0;

    void Init(float damageMul, Ref<BossManager> manager) override;
    /// Aims at the player and sets off.
    void Cast();

    static void Describe(Description<RocketShot>& type);

private:
    static constexpr float kArrivalDistance = 0.5f;  ///< metres

    void OnCreate() override { LiveFor(m_MaxLifeTime); }
    void OnStep() override;
    void Explode();
};

/// A ring of shots fired one after another from the boss's eyes, as long as the boss is there.
class LaserRingShot : public ShotWeapon {
public:
    int countShot = 5;
    float m_MaxLifeTime = 15;  ///< seconds
    Ref<Object> m_ShotPrefab;  ///< a template with a ShotWeapon

    void Init(float damageMul, Ref<BossManager> manager) override;
    void Cast(float damageMul, Ref<BossManager> manager) { Init(damageMul, manager); }

    static void Describe(Description<LaserRingShot>& type);

private:
    static constexpr float kShotInterval = 0.5f;  ///< seconds

    void OnCreate() override { LiveFor(m_MaxLifeTime); }
    Routine FireRing(float damageMul, Ref<BossManager> manager);
};

}  // namespace game
