/*
 * Builds particle effects in layers. AddEmitter makes the child object, AddPuffs gives it solid
 * shapes that swell and shrink, and AddFlames adds fire colours; the public functions then set
 * size, speed and life. AsBurst turns a steady emitter into a single puff, and AddBlast nests
 * several finished effects under one fireball.
 */
#include "sample/kit/effects.h"

#include "sample/kit/models.h"

namespace sample::effects {
namespace {

const Quat kUpwards = Quat::Euler(-90, 0, 0);

/// A faceted ball that shows its shape even in shadow.
Mesh& PuffMesh(float glow) {
    // Only two mesh names exist, so every glow on the same side of 0.5 shares a name. The callers
    // here use 0.3 and 0.6, one for each.
    return SharedMesh(glow > 0.5f ? "Effects/Ember" : "Effects/Puff",
                      [&](MeshBuilder& mesh) { mesh.Paint(Color::White(), {.Glow = glow}).Lump({}, Vec3::One() / 2); });
}

/// A tongue of fire, a metre across and two high.
Mesh& FlameMesh() {
    return SharedMesh("Effects/Flame", [](MeshBuilder& mesh) {
        // The profile's points are radius and height: 0.5 at the widest makes it a metre across,
        // and -0.3 to 1.7 makes it two high.
        mesh.Paint(Color::White(), {.Glow = 0.7f}).Lathe({}, {{0, -0.3f}, {0.5f, 0.15f}, {0.3f, 0.8f}, {0, 1.7f}}, 5);
    });
}

ParticleEmitter& AddEmitter(Object& parent, std::string name, Quat aim = {}) {
    auto& emitter = parent.CreateChild(std::move(name), {}, aim).Add<ParticleEmitter>();
    emitter.Shadow = ShadowCasting::None;
    return emitter;
}

/// Solid puffs swell and then shrink away, so that nothing needs blending.
ParticleEmitter& AddPuffs(Object& parent, std::string name, Quat aim, float glow = 0.3f) {
    ParticleEmitter& emitter = AddEmitter(parent, std::move(name), aim);
    emitter.Mesh = PuffMesh(glow);
    emitter.Material = materials::Painted();
    emitter.SizeOverLife = Curve::Polyline({{0, 0.35f}, {0.3f, 1}, {0.65f, 0.8f}, {1, 0}});
    emitter.Spin = 90;
    return emitter;
}

ParticleEmitter& AddFlames(Object& parent, std::string name) {
    ParticleEmitter& flames = AddPuffs(parent, std::move(name), kUpwards, 0.6f);
    // Set as an override on this emitter, so the painted material that other puffs use keeps its
    // own emission.
    flames.Overrides.SetColor(kEmissionColor, {0.25f, 0.15f, 0.08f});
    flames.ColorOverLife = {{{0, Color::Hex(0xFFF6B0)},
                             {0.18f, Color::Hex(0xFFC83A)},
                             {0.5f, Color::Hex(0xFF7420)},
                             {0.8f, Color::Hex(0xC8321C)},
                             {1, palette::kBlack}}};
    return flames;
}

// Replaces the emitter's rate and any earlier burst count, so it must come after the function that
// sets them. AddBlast relies on this to raise the sparks from 12 to 30 and to turn the steady
// smoke into 16 puffs at once.
ParticleEmitter& AsBurst(ParticleEmitter& emitter, int count) {
    emitter.Loops = false;
    emitter.Duration = 0;
    emitter.Rate = 0;
    emitter.Burst = count;
    return emitter;
}

}  // namespace

ParticleEmitter& AddSmoke(Object& parent, float size, Color color) {
    ParticleEmitter& smoke = AddPuffs(parent, "Smoke", kUpwards);
    smoke.Rate = 14;
    smoke.Radius = 0.2f * size;
    smoke.Lifetime = {1.2f, 2};
    smoke.Speed = Vec2{1.2f, 2} * size;
    smoke.Acceleration = {0.4f, 0.3f, 0.2f};
    smoke.Size = Vec2{0.4f, 0.8f} * size;
    smoke.ColorOverLife = Gradient::Between(color, Lerp(color, palette::kWhite, 0.35f));
    return smoke;
}

ParticleEmitter& AddFire(Object& parent, float size) {
    ParticleEmitter& fire = AddFlames(parent, "Fire");
    // Takes the place of the round ember that AddFlames set; the fireball of a blast keeps the
    // ember.
    fire.Mesh = FlameMesh();
    fire.Upright = true;
    // The flame is gone at 0.85 of its life, so the gradient's last stretch towards black is
    // barely seen.
    fire.SizeOverLife = Curve::Polyline({{0, 0.3f}, {0.25f, 1}, {0.6f, 0.7f}, {0.85f, 0}, {1, 0}});
    fire.Rate = 34;
    fire.Radius = 0.35f * size;
    fire.Lifetime = {0.5f, 0.85f};
    fire.Speed = Vec2{0.6f, 1.6f} * size;
    fire.Size = Vec2{0.35f, 0.7f} * size;
    return fire;
}

ParticleEmitter& AddSparks(Object& parent, float size) {
    ParticleEmitter& sparks = AddEmitter(parent, "Sparks");
    sparks.Material = materials::Veil();
    sparks.Spread = 70;
    sparks.Lifetime = {0.2f, 0.5f};
    sparks.Speed = Vec2{2.5f, 7} * size;
    sparks.Acceleration = {0, -9, 0};
    sparks.Size = Vec2{0.015f, 0.03f} * size;
    sparks.Stretch = 0.035f;
    // The final orange has zero alpha: sparks fade out by colour, as they have no curve that
    // shrinks them.
    sparks.ColorOverLife = {{{0, palette::kLamplight}, {0.5f, palette::kYellow}, {1, palette::kOrange.WithAlpha(0)}}};
    return AsBurst(sparks, 12);
}

ParticleEmitter& AddDroplets(Object& parent, Color color, float size) {
    ParticleEmitter& drops = AddPuffs(parent, "Droplets", {});
    drops.Spread = 80;
    drops.Lifetime = {0.3f, 0.55f};
    drops.Speed = Vec2{1, 3} * size;
    drops.Acceleration = {0, -9, 0};
    drops.Size = Vec2{0.05f, 0.11f} * size;
    drops.StartColor = color;
    return AsBurst(drops, 8);
}

ParticleEmitter& AddFlash(Object& parent, float size, Color color) {
    ParticleEmitter& flash = AddEmitter(parent, "Flash");
    flash.Material = materials::GlowSpot();
    flash.Lifetime = {0.06f, 0.1f};
    flash.Speed = Vec2{0, 4} * size;
    flash.Size = Vec2{0.7f, 1.1f} * size;
    flash.ColorOverLife = Gradient::Between(color, (color * palette::kOrange).WithAlpha(0.4f));
    return AsBurst(flash, 3);
}

ParticleEmitter& AddSplash(Object& parent, float size) {
    ParticleEmitter& splash = AddPuffs(parent, "Splash", kUpwards);
    splash.Radius = 0.3f * size;
    splash.Spread = 28;
    splash.Lifetime = {0.5f, 0.9f};
    // Under a fixed pull, height grows with the square of speed, so the root makes it grow in step
    // with size. At size 1 the fastest drop rises about 4.5² / 18, or 1.1 m; at size 4 the speeds
    // double.
    splash.Speed = Vec2{2, 4.5f} * std::sqrt(size);
    splash.Acceleration = {0, -9, 0};
    splash.Size = Vec2{0.12f, 0.32f} * size;
    splash.ColorOverLife = Gradient::Between(palette::kWhite, palette::kCyan);
    return AsBurst(splash, 22);
}

ParticleEmitter& AddDust(Object& parent, float size) {
    ParticleEmitter& dust = AddPuffs(parent, "Dust", kUpwards);
    dust.Radius = 0.15f * size;
    dust.Spread = 88;
    dust.Lifetime = {0.4f, 0.8f};
    dust.Speed = Vec2{1.5f, 3} * size;
    dust.Drag = 4;
    dust.Size = Vec2{0.15f, 0.35f} * size;
    dust.StartColor = palette::kCream;
    return AsBurst(dust, 10);
}

ParticleEmitter& AddBlast(Object& parent, float size) {
    ParticleEmitter& fireball = AddFlames(parent, "Blast");
    fireball.Spread = 110;
    fireball.Lifetime = {0.6f, 1.5f};
    fireball.Speed = Vec2{1, 3.8f} * size;
    fireball.Drag = 5;
    fireball.Acceleration = {0, size, 0};
    fireball.Size = Vec2{0.22f, 0.55f} * size;

    // The other effects become children of the fireball's own object, so they inherit its upward
    // turn.
    Object& root = fireball.Host();
    AddFlash(root, size * 2).Lifetime = {0.12f, 0.2f};
    AsBurst(AddSparks(root, size / 2), 30).Lifetime = {0.5f, 1.1f};
    ParticleEmitter& dust = AsBurst(AddDust(root, size * 0.8f), 18);
    // AddDust turned its object upwards as well. Without this reset the two quarter turns would
    // add up and the dust would no longer point up; the smoke below needs the same.
    dust.Host().SetLocalRotation({});
    // The local z axis points up here, so this widens the dust and flattens it.
    dust.Host().SetLocalScale({1.6f, 1.6f, 0.7f});
    ParticleEmitter& smoke = AsBurst(AddSmoke(root, size * 0.6f, palette::kDarkGrey), 16);
    smoke.Host().SetLocalRotation({});
    smoke.Spread = 70;
    smoke.Drag = 1.2f;
    smoke.Acceleration = {0, size / 2, 0};
    smoke.Lifetime = {1.8f, 2.8f};
    // Smoke starts from nothing and is full-sized only at 0.35 of its life, some 0.6 to 1 s in,
    // after the flash has gone.
    smoke.SizeOverLife = Curve::Polyline({{0, 0}, {0.35f, 1}, {0.7f, 0.8f}, {1, 0}});
    // The caller gets the fireball alone; tuning it leaves the emitters of its children as set
    // above.
    return AsBurst(fireball, 40);
}

}  // namespace sample::effects
