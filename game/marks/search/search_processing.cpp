/*
 * Repeats the search only once its Initialize has returned, and releases it only then; one that
 * throws is never released.
 */
#include "game/marks/search/search_processing.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(SearchProcessing);

void SearchProcessing::Init() {
    process->Initialize();
    isInit = true;
}

void SearchProcessing::OnStep() {
    if (isInit) updateProcess.ProceedOnFixedUpdate();
}

void SearchProcessing::OnDestroy() {
    if (isInit) process->Release();
}

}  // namespace game
