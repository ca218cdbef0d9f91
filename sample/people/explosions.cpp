/*
 * Builds pooled explosion templates from a set of blast figures. The explosion itself carries the
 * range, damage and throw rules, and points to a second template with the visible effect. That
 * effect is sized from the same range, so what the player sees grows with what gets hurt.
 */
#include "sample/people/explosions.h"

#include "game/npc/explosions/explosion.h"
#include "sample/kit/effects.h"
#include "sample/kit/layers.h"

namespace sample {
namespace {

/// A car weighs twenty people.
constexpr ForceMultipliers kThrows{
    .car = 45, .motorcycle = 15, .human = 5, .ragdoll = 5, .PDO = 1.5f, .hevyVehicle = 7};

// The Fx suffix keeps this name apart from the explosion's own in the same folder. At the default
// range of 8 m, fire is sized at 4.8 m and dust at 4 m.
Object& FxTemplate(const std::string& name, const Blast& blast) {
    return SharedTemplate("Effects/" + name + "Fx", [&](Object& root) {
        if (blast.Fiery) {
            effects::AddBlast(root, blast.Range * 0.6f);
        } else {
            effects::AddDust(root, blast.Range * 0.5f);
        }
    });
}

}  // namespace

Object& ExplosionTemplate(const std::string& name, const Blast& blast) {
    return SharedTemplate("Effects/" + name, [&](Object& root) {
        auto& explosion = root.Add<Explosion>();
        explosion.AffectedLayerMask = LayerMask::Of({layers::kCharacter, layers::kSmallDynamic, layers::kBigDynamic});
        explosion.ExplosionBlockerLayerMask = LayerMask::Of({layers::kSimpleStatic});
        explosion.ExplosionFxPrefab = FxTemplate(name, blast);
        explosion.ExplosionRange = blast.Range;
        explosion.MaxDamage = blast.Damage;
        explosion.MaxForce = blast.Force;
        explosion.DamageType = blast.Kind;
        explosion.ChangeHumanOnRagdoll = true;
        explosion.ForceMultipliers = kThrows;
    });
}

}  // namespace sample
