#pragma once

#include "game/core/bases/scene_instance.h"

namespace game {

class StartGameManager;

/// Knows how far the tutorial has come, and has the game started accordingly.
class TutorialManager : public Component, public SceneInstance<TutorialManager> {
public:
    static constexpr std::string_view kFinishedKey = "finishedTutorial";
    static constexpr std::string_view kCanOpenCarKey = "canOpenCar";

    Ref<StartGameManager> startGameManager;
    Ref<Object> RopeBtn;  ///< hidden during the tutorial

    /// Content without a tutorial sets these; otherwise they come from the preferences.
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
