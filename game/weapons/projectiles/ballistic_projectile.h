#pragma once

#include "game/weapons/projectiles/projectile.h"

namespace game {

/// A round that flies on physics alone. The player's explosion stats strengthen it.
class BallisticProjectile : public Projectile {
public:
    using Projectile::Init;
    void Init(Ref<HitEntity> projectileOwner, const Payload& payload) override;
    void onHit() override;
    void DeInit() override;

    Note NoteUse() const override { return Both(Projectile::NoteUse(), NoteOf(*this, &BallisticProjectile::blast_)); }

private:
    void OnContactEnter(const engine::Contact& contact) override;

    /// The explosion of this launch, strengthened by whoever launched it; none passes on to the next.
    struct Blast {
        float Damage = 0;
        float Force = 0;

        bool operator==(const Blast&) const = default;
    };

    Blast blast_;
};

/// A ballistic round that leaves a lingering EffectArea where it bursts.
class EffectAreaProjectile : public BallisticProjectile {
public:
    Ref<Object> AreaEffectPrefab;
    float ReturnToPoolDelay = 5;  ///< seconds that the area stays after its effect is over

    static void Describe(Description<EffectAreaProjectile>& type);

private:
    void OnContactEnter(const engine::Contact& contact) override;
};

}  // namespace game
