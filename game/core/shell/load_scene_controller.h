#pragma once

#include "game/core/shell/constants.h"
#include "game/prelude.h"

namespace game {

class AsyncSceneLoader;

/// The hook through which a button goes to another scene.
class LoadSceneController : public Component {
public:
    Constants::Scenes SceneToLoad = Constants::Scenes::Menu;
    /// What the menu is to open on. Only a load without a loader passes it on.
    Constants::MenuState MenuState = Constants::MenuState::None;
    Ref<AsyncSceneLoader> Loader;
    float Delay = 0;  ///< game seconds

    void Load() { CallAfter(Delay, &LoadSceneController::DelayLoad); }

    static void Describe(Description<LoadSceneController>& type);

private:
    void DelayLoad();
};

}  // namespace game
