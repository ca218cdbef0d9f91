#include "game/core/levels/download_bundle_trigger.h"

#include "engine/physics/collider.h"
#include "engine/reflect/description.h"
#include "game/core/globals/tags.h"

namespace game::AssetBundle {
namespace {

/// Whether the collider is the hero's, or one of the sensors that it carries.
bool IsHeros(const engine::Collider& collider) {
    for (Ref<Object> at = collider.Host(); at; at = at->Parent()) {
        if (at->Tag() == tags::kPlayer) return true;
    }
    return false;
}

}  // namespace

ENGINE_TYPE(DownloadBundleTrigger);

void DownloadBundleTrigger::Describe(Description<DownloadBundleTrigger>& type) {
    type.Field("m_OnTriggered", &DownloadBundleTrigger::m_OnTriggered);
}

void DownloadBundleTrigger::OnTriggerEnter(engine::Collider& other) {
    // Passers-by and traffic would otherwise stop play to offer the player a download.
    if (!IsHeros(other)) return;
    if (Time::Now() < lastTriggeredTime + Cooldown) return;
    lastTriggeredTime = Time::Now();
    m_OnTriggered.Raise();
}

}  // namespace game::AssetBundle
