#include "game/core/globals/game_manager.h"

#include "engine/reflect/description.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

engine::RunState<bool> showDebugs;

}  // namespace

ENGINE_TYPE(GameManager);

void GameManager::Describe(Description<GameManager>& type) {
    type.Field("IsTransformersGame", &GameManager::IsTransformersGame);
}

Ref<GameManager> GameManager::Instance() {
    if (!instance) instance = engine::FindInScenes<GameManager>();
    return instance;
}

bool GameManager::ShowDebugs() {
    return *showDebugs;
}

void GameManager::SetShowDebugs(bool show) {
    *showDebugs = show;
}

}  // namespace game
