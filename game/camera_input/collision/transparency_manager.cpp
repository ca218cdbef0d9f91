/*
 * Fades the materials of reported objects toward TransparencyMax and back. UpdateObject starts or
 * renews an entry in fades_, and OnFrame advances each entry until its material has its old
 * opacity again, then drops it. Reports must keep coming while an object is in the way, since the
 * lack of them is what starts the way back.
 */
#include "game/camera_input/collision/transparency_manager.h"

#include "engine/reflect/description.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/bases/camera_instance.h"
#include "game/core/maths/math.h"

namespace game {

using engine::Material;

namespace {

constexpr float kReportLastsSeconds = 0.1f;
constexpr float kRestoredTolerance = 0.001f;

Ref<TransparencyManager> instance;

Ref<Material> MaterialOf(const Object& object) {
    const auto renderer = object.Find<engine::MeshRenderer>();
    return renderer ? renderer->Material : nullptr;
}

void SetOpacity(Material& material, float alpha) {
    material.SetMainColor(material.MainColor().WithAlpha(alpha));
}

}  // namespace

ENGINE_TYPE(TransparencyManager);

void TransparencyManager::Describe(Description<TransparencyManager>& type) {
    type.Field("TransparencyMax", &TransparencyManager::TransparencyMax)
        .Field("TransparencyFadeIn", &TransparencyManager::TransparencyFadeIn)
        .Field("TransparencyFadeOut", &TransparencyManager::TransparencyFadeOut);
}

Ref<TransparencyManager> TransparencyManager::Instance() {
    if (!instance) instance = CameraInstance::CreateInstance<TransparencyManager>("TransparencyManager");
    return instance;
}

float TransparencyManager::GetAlpha(const Object& object) {
    const auto material = MaterialOf(object);
    return material ? material->MainColor().a : 1;
}

void TransparencyManager::SetAlpha(const Object& object, float alpha) {
    if (const auto material = MaterialOf(object)) SetOpacity(*material, alpha);
}

void TransparencyManager::UpdateObject(const Object& object) {
    if (const auto material = MaterialOf(object)) {
        // try_emplace leaves an existing entry alone, so a second report at opacity 0.7 does not
        // take 0.7 for the original; it just restarts the report's clock.
        fades_.try_emplace(material, Fade{GetAlpha(object)}).first->second.SinceReport = 0;
    }
}

void TransparencyManager::OnFrame() {
    for (auto entry = fades_.begin(); entry != fades_.end();) {
        auto& [material, fade] = *entry;
        entry = !material || Advance(*material, fade) ? fades_.erase(entry) : std::next(entry);
    }
}

bool TransparencyManager::Advance(Material& material, Fade& fade) const {
    fade.SinceReport += Time::Delta();
    // The frame's time is added first, so a report does not outlast a frame longer than 0.1 s.
    const bool inTheWay = fade.SinceReport <= kReportLastsSeconds;
    const float alpha =
        Math::SmoothDamp(material.MainColor().a, inTheWay ? TransparencyMax : fade.OriginalAlpha, fade.Velocity,
                         inTheWay ? TransparencyFadeIn : TransparencyFadeOut, engine::kInfinity, Time::Delta());
    // Smoothing nears its goal without quite landing on it, so within 0.001, such as 0.9995 for 1,
    // the exact original is written and the entry ends.
    const bool restored = !inTheWay && std::abs(alpha - fade.OriginalAlpha) < kRestoredTolerance;
    SetOpacity(material, restored ? fade.OriginalAlpha : alpha);
    return restored;
}

void TransparencyManager::OnDestroy() {
    // The materials are shared and can outlive this component, so unfinished fades are undone
    // here.
    for (const auto& [material, fade] : fades_) {
        if (material) SetOpacity(*material, fade.OriginalAlpha);
    }
}

}  // namespace game
