#include "game/weapons/areas/effect_growing_area.h"

#include "engine/physics/colliders.h"
#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(EffectGrowingArea);

void EffectGrowingArea::Describe(Description<EffectGrowingArea>& type) {
    type.Extends<EffectArea>().Field("Radius", &EffectGrowingArea::Radius);
}

void EffectGrowingArea::PrepareEffect() {
    Radius.Restart();
    SetAreaRadius();
}

void EffectGrowingArea::OnStep() {
    EffectArea::OnStep();
    if (!IsActive()) return;
    Radius.AutoChangeSize();
    SetAreaRadius();
}

void EffectGrowingArea::SetAreaRadius() const {
    if (const auto sphere = TriggerCollider.As<engine::SphereCollider>())
        sphere->SetRadius(std::max(Radius.currRadius, 0.0f));
}

}  // namespace game
