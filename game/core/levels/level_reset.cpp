/*
 * Loads the main scene again by its own name, whichever scene that is.
 */
#include "game/core/levels/level_reset.h"

#include "engine/content/scenes.h"
#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(LevelReset);

void LevelReset::OnPointerClick(const engine::Pointer&) {
    engine::Scenes::LoadGradually(engine::Scene::Main().Name());
}

}  // namespace game
