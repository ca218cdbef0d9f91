/*
 * Describes the fields that graphics share, and runs their fades.
 */
#include "engine/ui/graphic.h"

#include "engine/reflect/description.h"
#include "engine/render/material.h"

namespace engine {

void Graphic::Describe(Description<Graphic>& type) {
    type.Field("Color", &Graphic::Color)
        .Field("Fade", &Graphic::Fade)
        .Field("StopsPointers", &Graphic::StopsPointers)
        .Field("Material", &Graphic::Material);
}

void Graphic::FadeTo(float fade, float seconds, Clock clock) {
    // Comes before the early return too, or the old tween would go on writing over a value that
    // was set at once.
    fading_.Kill();
    if (seconds <= 0) {
        Fade = fade;
        return;
    }
    fading_ = Tween::Float(this, Fade, fade, seconds, [this](float value) { Fade = value; });
    if (clock == Clock::Real) fading_.OnRealTime();
}

}  // namespace engine
