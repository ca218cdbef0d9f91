#pragma once

#include "game/actors/damage/damage_type.h"
#include "game/core/pools/use_state.h"
#include "game/prelude.h"
#include "game/weapons/projectiles/blast.h"

namespace engine {
class TrailRenderer;
}

namespace game {

class HitEntity;

/// A pooled round with a body. At its first contact it hurts what it touched, explodes and goes back to the pool.
class Projectile : public Component, public IUseState {
public:
    /// For a damage: keeps the template's.
    static constexpr float kKeep = -1;

    /// What a launcher gives its round.
    struct Payload {
        float explosionMaxDamage = kKeep;
        float projectileDamage = kKeep;
        DamageType damageType = DamageType::Explosion;
        float damageReduction = 0;
        float flightRange = 0;  ///< metres from the launch point; 0 for none, when the round flies for a while
    };

    /// How long a round flies when its launcher gives it no range.
    static constexpr float kFlightWithoutRange = 5;  // seconds

    Ref<Object> ExplosionPrefab;
    Ref<engine::TrailRenderer> Trail;  ///< optional
    float ExplosionRange = 0;
    float ExplosionDamage = 0;
    float ExplosionForce = 0;
    float ProjectileDamage = 0;
    DamageType HitDamageType = DamageType::Explosion;
    float DefenceIgnorance = 0;

    /// With an explosion that does no damage.
    void Init(Ref<HitEntity> projectileOwner) { Init(projectileOwner, {.explosionMaxDamage = 0}); }
    virtual void Init(Ref<HitEntity> projectileOwner, const Payload& payload);
    /// Explodes, and ends the flight. A round that meets nothing goes back without exploding once its flight is over.
    virtual void onHit() = 0;
    virtual void DeInit();

    /// Takes its explosion from the pool, for the caller to set off. Empty when that template has none.
    Ref<IBlast> TakeExplosion(Vec3 position) const;

    Note NoteUse() const override { return NoteOf(*this, &Projectile::flight_); }

    static void Describe(Description<Projectile>& type);

protected:
    void SetTrailActive(bool value) const;
    /// Hurts the other party of a contact, if that can be hurt.
    void Strike(const engine::Contact& contact, DamageType damageType, float defenceReduction) const;
    /// With the explosion's own force.
    void ExplodePlainly() const;
    const Ref<HitEntity>& Owner() const { return flight_.Owner; }

    void OnStep() override;
    /// Ends the flight once the round has gone too far or too long, and tells whether it did.
    bool EndFlightIfOver();

private:
    /// What one flight holds, and none passes on to the next.
    struct Flight {
        Ref<HitEntity> Owner;
        Vec3 Start;         ///< the launch point
        float Range = 0;    ///< metres; 0 for none
        float Seconds = 0;  ///< since the launch

        bool operator==(const Flight&) const = default;
    };

    Flight flight_;
};

}  // namespace game
