/*
 * Tracks whether an action is playing and reports its end to the manager that Init handed over, so
 * the sequence can move on.
 */
#include "game/world/cutscenes/cutscene.h"

#include "engine/reflect/description.h"
#include "game/world/cutscenes/cutscene_manager.h"

namespace game {

ENGINE_TYPE(Cutscene);

void Cutscene::Describe(Description<Cutscene>& type) {
    type.Field("Name", &Cutscene::Name).Field("IsMainAction", &Cutscene::IsMainAction);
}

void Cutscene::Init(CutsceneManager& manager) {
    mainManager = manager;
}

void Cutscene::EndScene(bool isCheck) {
    // Cleared before the check, because CheckFrame counts actions whose flag is still set as
    // running.
    IsPlaying = false;
    if (isCheck && mainManager) mainManager->CheckFrame(*this);
}

}  // namespace game
