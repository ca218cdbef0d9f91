#pragma once

#include "game/core/bases/scene_instance.h"

namespace game {

class StartGameManager;

/// Tells whether the tutorial is done, and has the game started accordingly.
class TutorialManager : public Component, public SceneInstance<TutorialManager> {
public:
    Ref<StartGameManager> startGameManager;
    Ref<Object> RopeBtn;  ///< hidden during the tutorial

    /// Content without a tutorial sets these.
    bool finishedTutorial = false;
    bool canOpenCar = false;
    bool showedTutorialShopPanel = false;

    static void Describe(Description<TutorialManager>& type);

private:
    void OnCreate() override;
};

/// Marks the NPC that the tutorial has the player fight.
class IsNpcTutorial : public Component {};

}  // namespace game
