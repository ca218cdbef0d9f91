/*
 * Goes to a chosen scene after a delay, through the loading screen if a loader is set and directly
 * otherwise. The scene is asked for by its enumerator's name, so ShopRoom loads "ShopRoom" and
 * renaming an enumerator must go with renaming the scene.
 */
#include "game/core/shell/load_scene_controller.h"

#include "engine/content/scenes.h"
#include "engine/reflect/description.h"
#include "game/core/shell/async_scene_loader.h"
#include "game/core/shell/m_application.h"

namespace game {

ENGINE_TYPE(LoadSceneController);

void LoadSceneController::Describe(Description<LoadSceneController>& type) {
    type.Field("SceneToLoad", &LoadSceneController::SceneToLoad)
        .Field("MenuState", &LoadSceneController::MenuState)
        .Field("Loader", &LoadSceneController::Loader)
        .Field("Delay", &LoadSceneController::Delay)
        .Method("Load", &LoadSceneController::Load);
}

void LoadSceneController::DelayLoad() {
    if (Loader) return Loader->LoadScene(engine::EnumName(SceneToLoad));
    // Written before the load, since MenuPreSetter takes it as the menu is created. None leaves an
    // earlier request standing.
    if (MenuState != Constants::MenuState::None) MApplication::Instance().MenuState = MenuState;
    engine::Scenes::Load(engine::EnumName(SceneToLoad));
}

}  // namespace game
