#pragma once

#include <vector>

#include "game/core/bases/scene_instance.h"
#include "game/events/tutorial_gate.h"

namespace game {

class GameItem;
class GameItemWeapon;
class OpenShop;
class StartGameManager;

namespace Ulq {
class TutorialFadeImage;
class TutorialHighlight;
}  // namespace Ulq

/// The tutorial's texts, by their place in `TutorialManager::txtTutorials`.
enum class TypeTextTutorial {
    Move = 0,
    Aim = 1,
    Kill = 2,
    ApproachCar = 3,
    Drive = 4,
    ClickTypeAttack = 5,
    ClickUseWeapon = 6,
    SuggestUseSkill = 7,
    None = 999,
};

/// Owns the tutorial's state and texts, and has the game started at the tutorial or at the respawn pose.
class TutorialManager : public Component, public SceneInstance<TutorialManager, TutorialGate> {
public:
    static constexpr char SkipPlacement[] = "RW_SKIP_TUTORIAL";
    /// The weapon slot that the gift weapon goes into, where the player's hand finds it at the next step.
    static constexpr int GiftWeaponSlot = 3;

    Ref<Object> Effect;  ///< a sign that the tutorial switches on and off
    Ref<game::OpenShop> openShop;
    Ref<StartGameManager> startGameManager;
    Ref<Object> carTutorialPrefab;
    Ref<Object> npcTutorialPrefab;
    Ref<Ulq::TutorialFadeImage> tutorialFadeImage;
    std::vector<Ref<Object>> txtTutorials;  ///< in the order of TypeTextTutorial
    std::vector<Ref<GameItemWeapon>> gameItemWeaponToClick;
    std::vector<Ref<GameItem>> gameItemToClick;
    Ref<Object> RopeBtn;  ///< hidden during the tutorial
    Ref<Ulq::TutorialHighlight> Slam;
    Ref<Object> Player;
    Ref<Object> skipTutorialBtn;

    bool finishedTutorial = false;
    bool canOpenCar = false;
    bool showedTutorialShopPanel = false;
    bool turningOff = false;

    bool TutorialFinished() const override { return finishedTutorial; }
    bool CarsOpen() const override { return canOpenCar; }
    bool ShowedShopPanel() const override { return showedTutorialShopPanel; }
    const Object& StartPoint() const override;

    /// Lets the player open cars from now on, in this game and the next.
    void AllowOpeningCars();
    void SetUpTextTutorial(TypeTextTutorial type, bool state);
    /// Shows the text for a few seconds.
    void SetUpTextTutorialAutoOff(TypeTextTutorial type);
    void HideAllTexts();
    void TurnOnEffect();
    void TurnOffEffect();
    /// Opens the shop, with enough money to buy something in it.
    void OpenShop();
    /// The tutorial's car, beside the player; its animator plays the hand-over.
    void GetCarRromPoolManager();
    void GetHumanRromPoolManager(Vec3 position, Quat rotation);
    /// Lights up an object of the world through the darkening, once it has been drawn.
    void DelayHighlight(Object& meshNpc);
    /// Ends the tutorial for a rewarded video.
    void skipTutorialBtnOnClick();

    static void Describe(Description<TutorialManager>& type);

private:
    void OnCreate() override;
    void ShowSkipButton();
    void SkipTutorial();
};

}  // namespace game
