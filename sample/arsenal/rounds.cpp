/*
 * Makes the templates of two rockets, a fire grenade and a laser beam. The three rounds share
 * AddRound, which gives them a body, a collider, a trail and the numbers of their blast. Each
 * template then overrides what differs, such as gravity, so those lines have to stay after the
 * AddRound call. The grenade also refers to a patch of fire with a template of its own, while the
 * beam is just a line.
 */
#include "sample/arsenal/rounds.h"

#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/trail_renderer.h"
#include "game/weapons/areas/damage_over_time_area.h"
#include "game/weapons/buffs/area_vfx.h"
#include "game/weapons/projectiles/ballistic_projectile.h"
#include "game/weapons/projectiles/homing_projectile.h"
#include "sample/kit/effects.h"
#include "sample/kit/layers.h"
#include "sample/kit/models.h"
#include "sample/people/explosions.h"

namespace sample {
namespace {

constexpr float kRoundRadius = 0.1f;

// The rocket points along +z, with the joint of body and nose at the origin and the flame trailing
// back to -0.75. The glow belongs to the flame alone.
Mesh& RocketMesh(const std::string& name, Color nose) {
    return SharedMesh("Weapons/" + name, [nose](MeshBuilder& mesh) {
        mesh.Paint(palette::kLightGrey).Cylinder({0, 0, -0.3f}, {}, 0.055f);
        mesh.Paint(nose).Cone({}, {0, 0, 0.2f}, 0.08f, 0);
        // The fins set no paint of their own, so they take the colour of the nose.
        mesh.Box({0, 0, -0.26f}, {0.24f, 0.015f, 0.1f}).Box({0, 0, -0.26f}, {0.015f, 0.24f, 0.1f});
        mesh.Paint(palette::kYellow, {.Glow = 1}).Cone({0, 0, -0.3f}, {0, 0, -0.75f}, 0.06f, 0);
    });
}

// Gravity starts off and the collider on, and templates that need it otherwise change that
// afterwards. The object's name has to be set by then, as the explosion's name is made from it.
template <class T>
T& AddRound(Object& object, Mesh& mesh, const Blast& blast) {
    object.SetLayer(layers::kProjectile);
    object.Add<Body>().SetUsesGravity(false);
    object.Add<SphereCollider>().SetRadius(kRoundRadius);
    AddModel(object, mesh);

    auto& trail = object.Add<TrailRenderer>();
    trail.SetEnabled(false);  // until the round is launched
    trail.Material = materials::Veil();
    trail.Lifetime = 0.7f;
    trail.StartWidth = 0.12f;
    trail.EndWidth = 0.5f;
    trail.StartColor = palette::kWhite.WithAlpha(0.8f);

    T& round = object.Add<T>();
    round.Trail = trail;
    round.ExplosionPrefab = ExplosionTemplate(object.Name() + "Explosion", blast);
    round.ExplosionRange = blast.Range;
    round.ExplosionDamage = blast.Damage;
    round.ExplosionForce = blast.Force;
    // Half of the blast's damage: 80 for the rocket, 10 for the grenade and 60 for the homing
    // rocket.
    round.ProjectileDamage = blast.Damage / 2;
    return round;
}

Object& FirePatchTemplate() {
    return SharedTemplate("Weapons/FirePatch", [](Object& patch) {
        patch.SetLayer(layers::kProjectile);
        auto& trigger = patch.Add<SphereCollider>();
        trigger.SetTrigger(true);

        // The flames are born in a small ball, which the area stretches sideways to its own width.
        constexpr float kBirthRadius = 0.15f;
        ParticleEmitter& flames = effects::AddFire(patch, 1.4f);
        flames.Radius = kBirthRadius;
        flames.Rate = 130;
        // With no speed at birth the flames move by the upward acceleration alone, so they don't
        // drift out of the area sideways.
        flames.Speed = {};
        flames.Acceleration = {0, 4, 0};
        auto& look = patch.Add<AreaVFX>();
        // At a radius of 1.5 the scale becomes 1.5 / 0.15 = 10, and the ball of 0.15 times 10 is
        // 1.5 wide again. The emitter and this line must therefore share kBirthRadius.
        look.ScaleMultiplier = {1 / kBirthRadius, 1 / kBirthRadius, 0};
        look.FxObjects = {flames.Host()};
        look.SampleCollider = trigger;

        auto& area = patch.Add<DamageOverTimeArea>();
        area.EffectDuration = 5;
        area.AffectedLayers = LayerMask::Of({layers::kCharacter, layers::kBigDynamic, layers::kSmallDynamic});
        area.VisualEffects = look;
        // Growing from 1.5 to 3.5 at 2 per second takes the first of the five seconds.
        area.Radius = {.MinRadius = 1.5f, .MaxRadius = 3.5f, .GrowPerSecond = 2};
        // Two ticks a second for five seconds make about ten, so a target that stays in the fire
        // throughout takes about 100.
        area.TicPeriod = 0.5f;
        area.DamagePerTic = 10;
        area.DamageType = DamageType::Energy;
    });
}

}  // namespace

Object& RocketTemplate() {
    return SharedTemplate("Weapons/Rocket", [](Object& rocket) {
        AddRound<BallisticProjectile>(rocket, RocketMesh("Rocket", palette::kRed), {.Range = 8, .Damage = 160});
        // Gravity brings a round that missed everything back to the ground.
        rocket.Get<Body>().SetUsesGravity(true);
    });
}

Object& FireGrenadeTemplate() {
    return SharedTemplate("Weapons/FireGrenade", [](Object& grenade) {
        Mesh& mesh = SharedMesh("Weapons/FireGrenade", [](MeshBuilder& shell) {
            shell.Paint(palette::kOrange, {.Glow = 0.6f}).Ellipsoid({}, {0.07f, 0.07f, 0.11f});
        });
        auto& round = AddRound<EffectAreaProjectile>(grenade, mesh, {.Range = 4, .Damage = 20, .Force = 30});
        round.AreaEffectPrefab = FirePatchTemplate();
        round.ReturnToPoolDelay = 1;
        // AddRound switched gravity off; with it on again the grenade drops in an arc.
        grenade.Get<Body>().SetUsesGravity(true);
    });
}

Object& HomingRocketTemplate() {
    return SharedTemplate("Weapons/HomingRocket", [](Object& rocket) {
        auto& round =
            AddRound<HomingProjectile>(rocket, RocketMesh("HomingRocket", palette::kBlue), {.Range = 6, .Damage = 120});
        round.FirstPoint = {0, 2, 4};
        round.Speed = 30;
        // Switches off the sphere that AddRound put on, so physics contacts play no part in this
        // round's hits. Gravity stays off as well, unlike on the other two.
        rocket.Get<SphereCollider>().SetEnabled(false);
    });
}

// Nothing but looks: the beam has no body, collider or damage. It widens from 0.05 to 0.09 and
// turns from pale to full cyan along its length.
LineRenderer& LaserBeamTemplate() {
    Object& beam = SharedTemplate("Weapons/LaserBeam", [](Object& object) {
        auto& line = object.Add<LineRenderer>();
        line.Material = materials::Veil();
        line.StartWidth = 0.05f;
        line.EndWidth = 0.09f;
        line.StartColor = Lerp(palette::kCyan, palette::kWhite, 0.5f);
        line.EndColor = palette::kCyan;
    });
    return beam.Get<LineRenderer>();
}

}  // namespace sample
