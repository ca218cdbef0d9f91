/*
 * Drives a sphere trigger's radius from a GrowingRadius, which restarts ahead of the overlap query
 * at activation and advances on each step of an active area.
 */
#include "game/weapons/areas/effect_growing_area.h"

#include "engine/physics/colliders.h"
#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(EffectGrowingArea);

void EffectGrowingArea::Describe(Description<EffectGrowingArea>& type) {
    type.Extends<EffectArea>().Field("Radius", &EffectGrowingArea::Radius);
}

void EffectGrowingArea::OnCreate() {
    EffectArea::OnCreate();
    if (const auto sphere = TriggerCollider.As<engine::SphereCollider>()) restingRadius_ = sphere->Radius();
}

void EffectGrowingArea::DeInit() {
    EffectArea::DeInit();
    SetTriggerRadius(restingRadius_);
}

void EffectGrowingArea::PrepareEffect() {
    Radius.Restart();
    SetAreaRadius();
}

void EffectGrowingArea::OnStep() {
    EffectArea::OnStep();
    // The base step may just have ended the use, and the radius then stays as it is until DeInit.
    if (!IsActive()) return;
    Radius.AutoChangeSize();
    SetAreaRadius();
}

void EffectGrowingArea::SetTriggerRadius(float radius) const {
    // A shrinking radius can step past a lower limit of 0, so it is held at 0.
    if (const auto sphere = TriggerCollider.As<engine::SphereCollider>()) sphere->SetRadius(std::max(radius, 0.0f));
}

}  // namespace game
