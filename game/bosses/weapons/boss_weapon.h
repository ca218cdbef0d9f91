#pragma once

#include "game/prelude.h"

namespace engine {
class AnimationClip;
class SoundClip;
}  // namespace engine

namespace game {

class BossManager;

/// One of a boss's attacks: the action clip that it plays, and the sound without which it never fires.
class BossWeapon : public Component {
public:
    Ref<engine::AnimationClip> weaponAnimationClip;
    Ref<engine::SoundClip> weaponShotClip;

    virtual void Shot(float damageMul, Ref<BossManager> bossManager) = 0;
    virtual bool IsReady() const = 0;

    static void Describe(Description<BossWeapon>& type);
};

/// The one kind of boss weapon: it puts a copy of its shot where it stands, at most once a reload.
class Smash : public BossWeapon {
public:
    float reloadTime = 1;    ///< seconds
    float lastShotTime = 0;  ///< game seconds before which it is not ready
    Ref<Object> m_ShotPosition;
    Ref<Object> m_ShotPrefab;  ///< a template with a ShotWeapon

    void Shot(float damageMul, Ref<BossManager> bossManager) override;
    bool IsReady() const override { return Time::Now() > lastShotTime; }

    static void Describe(Description<Smash>& type);
};

}  // namespace game
