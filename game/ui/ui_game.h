#pragma once

#include "engine/input/key.h"
#include "game/events/game_screen.h"
#include "game/quests/rewards/quest_reward_screen.h"

namespace engine {
class Animator;
class Label;
class Slider;
}  // namespace engine

namespace game {

class MenuPanelManager;
class QwestCompleteViewController;

/// The root of the game scene's HUD, through which panels pause and resume play and the player leaves for the menu.
/// A level with an end also shows its outcome through it.
class UIGame : public Component, public SceneInstance<UIGame, GameScreen, QuestRewardScreen> {
public:
    static constexpr int kBonusGems = 50;

    engine::Key ScreenshotKey = engine::Key::F12;
    bool HDScreenshots = false;
    Ref<MenuPanelManager> PanelManager;
    Ref<engine::Animator> LoosePanel;
    Ref<engine::Animator> WinPanel;
    /// A level's own widgets; each may be empty.
    Ref<engine::Label> Timer;
    Ref<engine::Label> Score;
    Ref<engine::Slider> ProgeressBar;
    Ref<engine::Slider> HpBar;
    Ref<Object> pn_stamina;  ///< the out-of-stamina pop-up
    Ref<Object> pn_bonus;
    /// Where a finished quest shows what it paid.
    Ref<QwestCompleteViewController> questCompleteUI;

    engine::Event<> OnPausePanelOpen;
    /// Raised before the menu loads, so that what the round gathered is kept.
    engine::Event<> OnExitInMenu;

    /// Empty outside the game scene.
    static Ref<UIGame> Instance() { return instance; }
    /// Whether this level has been won or lost.
    static bool IsCompleted();

    void Pause() override;
    void Resume() override;
    engine::Event<>& PausePanelOpening() override { return OnPausePanelOpen; }
    engine::Event<>& MenuLeaving() override { return OnExitInMenu; }
    Object& Widgets() override { return Host(); }
    Ref<QwestCompleteViewController> CompletePanel() const override { return questCompleteUI; }
    void ExitInMenu();

    /// Ends the level once: the outcome's panel, its stars, and the next level opens.
    void Complete(bool won, int starsCount);
    void Win() { Complete(true, 2); }
    void Loose() { Complete(false, 0); }
    void SetProgress(float progress);
    void SetHP(float health);
    /// Shows the time as minutes, seconds and tenths.
    void SetTime(float seconds);
    void SetScore(int score);

    void GetIt_Bonus();
    void no_bonus();
    /// The reward of the out-of-stamina pop-up.
    void Get_stamina();

    static void Describe(Description<UIGame>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    void RecordStars(int starsCount) const;
};

}  // namespace game
