#pragma once

#include "game/prelude.h"

namespace engine {
class Animator;
class Button;
class Graphic;
class SphereCollider;
}  // namespace engine

namespace game {

class Player;

/// Puts the player where the game begins, and hands the tutorial over to free play.
class StartGameManager : public Component {
public:
    static constexpr float TutorialHealth = 100000;
    static constexpr float NormalHealth = 600;

    Ref<Object> startPoint;  ///< also where the player returns after a death
    Ref<Object> startTutorialPoint;
    Ref<engine::Graphic> blackPanel;  ///< the fade to black of the hand-over
    Ref<Player> player;
    Ref<Object> BorderTutorial;  ///< the walls of the tutorial's area
    Ref<engine::Button> GetOutCar;
    Ref<engine::Graphic> txtStartGame;  ///< fades out at the hand-over
    Ref<Object> Rate;                   ///< the prompt to rate the game
    Ref<Object> cameraTutorial;
    Ref<Object> MainCamera;
    Ref<engine::Animator> drivableFerarri;  ///< plays the tutorial car's cut-scene
    Ref<Object> UIGame;
    Ref<engine::SphereCollider> CharacterSensor;
    Ref<engine::Button> OpenDailyBtn;

    void SetupStartGame(bool finishedTutorial);
    void SetTutorialPoint();
    /// Moves the start point to the saved respawn pose, and the player to it.
    void SetPosition();
    /// Keeps the pose that a later game starts the player at, as `SetPosition` reads it.
    static void SaveRespawn(Vec3 position, Quat rotation);
    void FinishedTutorial(bool isSkip);
    /// The end of the tutorial car's cut-scene.
    void AfterCutScene();
    /// Makes the player all but unkillable for the tutorial's fight, or gives back the normal health.
    void SetPlayerHealth(bool isTutorial);
    void ShowTutorialShopPanel() {}

    static void Describe(Description<StartGameManager>& type);

private:
    void OnStart() override;
    Routine MovePosition();
    Routine DelayAction();
    void AfterFadeIn();
    void OpenDailyRewardUnlessClaimed();

    bool raisedHealth_ = false;
};

}  // namespace game
