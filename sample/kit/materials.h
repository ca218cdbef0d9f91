// The materials that most of the sample shares. Colour comes from vertices, or from a renderer's overrides.
#pragma once

#include "engine/render/material.h"

namespace sample::materials {

/// Lit and opaque.
engine::Material& Painted();
/// Lit, and blended by the vertices' alpha: windscreens.
engine::Material& SeeThrough();
/// Opaque, whatever the light: lamps, ropes, flames.
engine::Material& Unlit();
/// Unlit and blended: trails, markers.
engine::Material& Veil();
/// Adds its light to what is behind: lasers, tracers.
engine::Material& Glow();
/// The same, as a round spot that fades to its edge: flashes, halos.
engine::Material& GlowSpot();

}  // namespace sample::materials
