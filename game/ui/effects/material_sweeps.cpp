/*
 * Feeds shader values that change with time. Shining runs one endless routine for each material it
 * finds, on game time and writing to the material itself. CircleHighlight keeps no state: each
 * frame it derives the progress from the real clock and writes it to the renderer's overrides.
 */
#include "game/ui/effects/material_sweeps.h"

#include "engine/reflect/description.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_renderer.h"

namespace game {

ENGINE_TYPE(Shining);
ENGINE_TYPE(CircleHighlight);

void Shining::Describe(Description<Shining>& type) {
    type.Field("width", &Shining::width).Field("shiningTime", &Shining::shiningTime);
}

void Shining::OnCreate() {
    image = Host().Find<engine::Image>();
    sprite = Host().Find<engine::SpriteRenderer>();
}

void Shining::OnEnable() {
    // The image and the sprite are independent; either may be absent or have no material.
    if (image && image->Material) StartRoutine(Sweep(image->Material));
    if (sprite && sprite->Material) StartRoutine(Sweep(sprite->Material));
}

Routine Shining::Sweep(Ref<engine::Material> material) {
    // Written once per routine, so a width changed later shows only when a new sweep routine
    // starts.
    material->Values.SetFloat(WidthName, width);
    for (;;) {
        for (float time = 0; time <= shiningTime; time += engine::Time::Delta()) {
            material->Values.SetFloat(TimeControllerName, std::clamp(time / shiningTime, 0.f, 1.f));
            co_await engine::NextFrame();
        }
        // The stepping rarely hits shiningTime exactly, so the end value is set before the rest.
        material->Values.SetFloat(TimeControllerName, 1);
        co_await engine::Seconds(RestSeconds);
    }
}

void CircleHighlight::Describe(Description<CircleHighlight>& type) {
    type.Field("m_Renderer", &CircleHighlight::m_Renderer)
        .Field("m_ControlSpriteRender", &CircleHighlight::m_ControlSpriteRender)
        .Field("m_Speed", &CircleHighlight::m_Speed);
}

void CircleHighlight::OnFrame() {
    if (!m_Renderer) return;
    // Only the fraction of the turns counts: 2.75 turns give a progress of 0.75. A negative speed
    // runs the ring backwards, as -0.25 also gives 0.75.
    const float turns = engine::Time::RealNow() * m_Speed;
    m_Renderer->Overrides.SetFloat(ProgressName, std::clamp(turns - std::floor(turns), 0.f, 1.f));
    if (m_ControlSpriteRender) m_Renderer->Overrides.SetColor(ColorName, m_ControlSpriteRender->Color);
}

}  // namespace game
