/*
 * Prepares two kinds of shared picture effect: emitters for hits, which wait until they are asked
 * for particles, and the streaks of fast flight. The streaks are real meshes on a stage far below
 * the world, seen by a camera of their own that draws over the main picture. Camera and streaks
 * both start switched off, and SpeedEffect holds references to them.
 */
#include "sample/hero/hero_effects.h"

#include "engine/render/camera.h"
#include "game/actors/damage/hit_effects.h"
#include "game/npc/explosions/explosion_sfx.h"
#include "game/player/effects/speed_effect.h"
#include "sample/kit/effects.h"
#include "sample/kit/layers.h"
#include "sample/kit/models.h"

namespace sample {
namespace {

constexpr int kParticlesPerHit = 6;
constexpr int kSpeedLineCount = 22;
/// Out of the main camera's sight.
constexpr Vec3 kSpeedLineStage{0, -2000, 0};

// Takes the emitter off its own start and hands it to the effect, with six particles to a hit
// thrown in all directions.
void EmitOnDemand(BaseHitEffect& effect, ParticleEmitter& particles) {
    particles.PlaysOnEnable = false;
    particles.Spread = 180;
    effect.m_Particles = {particles};
    effect.countEmit = kParticlesPerHit;
}

/// A sliver that points at the middle of the view, fading as it gets there.
Mesh& SpeedLineMesh() {
    // The tip lies at the origin and is clear; the far end, 4 units up and 0.1 wide, is half
    // opaque.
    return SharedMesh("SpeedLine", [](MeshBuilder& mesh) {
        const Color bright = Color::White().WithAlpha(0.5f);
        const Color clear = Color::White().WithAlpha(0);
        mesh.Blend({Vec3{0, 0, 0}, Vec3{-0.05f, 4, 0}, Vec3{0.05f, 4, 0}}, {clear, bright, bright});
    });
}

}  // namespace

void AddHitEffects(Object& parent) {
    Object& blood = parent.CreateChild("Blood");
    EmitOnDemand(blood.Add<BloodHitEffect>(), effects::AddDroplets(blood, palette::kRed, 0.5f));
    Object& sparks = parent.CreateChild("Sparks");
    EmitOnDemand(sparks.Add<SparksHitEffect>(), effects::AddSparks(sparks, 0.6f));
    parent.CreateChild("Explosions").Add<ExplosionSFX>();
}

void AddSpeedLines(Object& host) {
    host.SetPosition(kSpeedLineStage);
    auto& effect = host.Add<SpeedEffect>();
    effect.velocityForEnableEffect = 14;
    effect.velocityForMaxEffect = 30;
    // The nearer the lines, the further out they stand.
    effect.minZPos = -6.5f;
    effect.maxZPos = -4;
    effect.deltaZ = 1;
    effect.deltaRot = 6;

    auto& camera = host.Add<Camera>();
    camera.Order = 1;
    // Clearing only depth keeps the main camera's picture, and the higher order draws the streaks
    // on top of it.
    camera.Clear = ClearMode::DepthOnly;
    camera.Layers = LayerMask::Of({layers::kUi});
    camera.FarClip = 20;
    camera.SetEnabled(false);
    effect.m_SpeedEffectCamera = camera;

    effect.m_RootLines = host.CreateChild("Lines");
    // A fixed seed, so the streaks stand in the same places on every run.
    RandomStream random(1);
    for (int i = 0; i < kSpeedLineCount; ++i) {
        const Quat roll = Quat::Euler(0, 0, (i + random.Value()) * 360 / kSpeedLineCount);
        Object& line = effect.m_RootLines->CreateChild("Line", roll * Vec3{0, random.Range(1.8f, 2.8f), 0}, roll);
        line.SetLayer(layers::kUi);
        AddModel(line, SpeedLineMesh(), materials::Veil()).Shadow = ShadowCasting::None;
        effect.lines.push_back(line);
    }
    effect.m_RootLines->SetActive(false);
}

}  // namespace sample
