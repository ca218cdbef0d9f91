#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class SoundSource;
}

namespace game {

class BossAnimationController;
class BossManager;
class BossWeapon;

/// Starts a boss's attacks: the weapon's action clip plays, and at its action moment the weapon fires.
class BossShooting : public Component {
public:
    Ref<BossAnimationController> m_AnimationController;
    Ref<BossManager> manager;
    std::vector<Ref<BossWeapon>> weapons;
    Ref<engine::SoundSource> m_ShootingAudio;
    int m_WeaponIndex = 0;

    /// Asked every frame that the boss wants to attack with that weapon; it starts only when nothing else plays.
    void Atack(int weaponIndex);
    /// The action moment of the weapon's clip.
    void ActionHandler();

    static void Describe(Description<BossShooting>& type);
};

}  // namespace game
