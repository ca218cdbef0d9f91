/*
 * Switches the cloth off at each enable, then counts frames down and switches it back on once.
 */
#include "game/player/body/cloak_resetter.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(CloakResetter);

void CloakResetter::Describe(Description<CloakResetter>& type) {
    type.Field("cloak", &CloakResetter::cloak)
        .Field("Frames", &CloakResetter::Frames)
        .Field("DebugLog", &CloakResetter::DebugLog);
}

void CloakResetter::OnStart() {
    if (!cloak) cloak = Host().Find<engine::Cloth>();
}

void CloakResetter::OnEnable() {
    if (!cloak) return;
    cloak->SetEnabled(false);
    reseted = false;
    framesToWait = Frames;
}

void CloakResetter::OnFrame() {
    // The count is tested before it drops: with Frames at 1, the first frame waits and the second
    // enables the cloth.
    if (reseted || !cloak || framesToWait-- > 0) return;
    cloak->SetEnabled(true);
    reseted = true;
    if (DebugLog) Log::Info("Cloak reseted");
}

}  // namespace game
