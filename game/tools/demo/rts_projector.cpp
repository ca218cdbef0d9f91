#include "game/tools/demo/rts_projector.h"

#include <cmath>

#include "engine/reflect/description.h"
#include "engine/render/material_values.h"
#include "engine/render/mesh_renderer.h"

namespace game {

ENGINE_TYPE(RTSProjector);

void RTSProjector::Describe(Description<RTSProjector>& type) {
    type.Field("Projector", &RTSProjector::Projector)
        .Field("AnimTimeout", &RTSProjector::AnimTimeout)
        .Field("Distance", &RTSProjector::Distance)
        .Field("FovMax", &RTSProjector::FovMax)
        .Field("FovMin", &RTSProjector::FovMin)
        .Method("Enable", &RTSProjector::Enable)
        .Method("Disable", &RTSProjector::Disable);
}

void RTSProjector::Project(Vec3 position, Color color) {
    Projector->Overrides.SetColor(engine::kMainColor, color);
    Enable();
    SetFieldOfView(FovMax);
    timeout_ = AnimTimeout;
    Host().SetPosition(position + Vec3::Up() * Distance);
}

void RTSProjector::Enable() {
    Projector->SetEnabled(true);
}

void RTSProjector::Disable() {
    Projector->SetEnabled(false);
}

// Two pulses from the narrow spread to the wide one, then it rests wide.
void RTSProjector::OnFrame() {
    if (timeout_ <= 0) return;
    timeout_ -= Time::Delta();
    if (timeout_ <= 0 || AnimTimeout <= 0) {
        SetFieldOfView(FovMax);
        return;
    }
    float f = timeout_ / AnimTimeout;
    if (f > 0.5f) f -= 0.5f;
    SetFieldOfView(FovMin + 2 * f * (FovMax - FovMin));
}

// The disc lies on the ground, as wide as a cone of that angle from the projector's height.
void RTSProjector::SetFieldOfView(float degrees) {
    fieldOfView_ = degrees;
    const float radius = Distance * std::tan(engine::ToRadians(degrees) / 2);
    Projector->Host().SetLocalPosition(Vec3::Down() * Distance);
    Projector->Host().SetLocalScale({radius, 1, radius});
}

}  // namespace game
