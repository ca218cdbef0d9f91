#include "game/core/levels/download_bundle_trigger.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(DownloadBundleTrigger);

void DownloadBundleTrigger::OnTriggerEnter(engine::Collider&) {
    if (Time::Now() >= lastTriggeredTime + Cooldown) lastTriggeredTime = Time::Now();
}

}  // namespace game
