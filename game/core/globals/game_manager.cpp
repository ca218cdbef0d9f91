/*
 * Keeps the debug switch in run state and not in the component, so it can be read and set while no
 * GameManager exists.
 */
#include "game/core/globals/game_manager.h"

#include "engine/reflect/description.h"

namespace game {
namespace {

engine::RunState<bool> showDebugs;

}  // namespace

ENGINE_TYPE(GameManager);

void GameManager::Describe(Description<GameManager>& type) {
    type.Field("IsTransformersGame", &GameManager::IsTransformersGame);
}

bool GameManager::ShowDebugs() {
    return *showDebugs;
}

void GameManager::SetShowDebugs(bool show) {
    *showDebugs = show;
}

}  // namespace game
