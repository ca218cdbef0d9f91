// Particle effects. Each adds a child to `parent` and returns its emitter for further tuning; `size` is roughly the
// metres across one particle cloud.
#pragma once

#include "engine/render/particle_emitter.h"
#include "sample/kit/palette.h"

namespace sample::effects {

// These rise for as long as they are switched on.
engine::ParticleEmitter& AddSmoke(engine::Object& parent, float size = 1, engine::Color color = palette::kGrey);
engine::ParticleEmitter& AddFire(engine::Object& parent, float size = 1);

// These burst once each time they are switched on or played. Sparks and droplets fly along the parent's forward.
engine::ParticleEmitter& AddSparks(engine::Object& parent, float size = 1);
engine::ParticleEmitter& AddDroplets(engine::Object& parent, engine::Color color, float size = 1);
engine::ParticleEmitter& AddFlash(engine::Object& parent, float size = 1, engine::Color color = palette::kLamplight);
engine::ParticleEmitter& AddSplash(engine::Object& parent, float size = 1);
engine::ParticleEmitter& AddDust(engine::Object& parent, float size = 1);
/// A fireball, with flash, sparks and smoke as its children. It is over after 2.5 s.
engine::ParticleEmitter& AddBlast(engine::Object& parent, float size = 5);

}  // namespace sample::effects
