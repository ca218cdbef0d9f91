#pragma once

#include <vector>

#include "game/core/bases/scene_instance.h"

namespace engine {
class Button;
class Collider;
class Image;
class Sprite;
class Widget;
}  // namespace engine

namespace game {

class GambleManager;
class SnapScrolling;

/// A mini-game as the city offers it: the HUD button that opens it, and its icon.
struct MiniGame {
    Ref<Object> miniGameButton;
    Ref<GambleManager> gamble;
    Ref<engine::Image> image;
    Ref<engine::Sprite> sprite;

    static void Describe(Description<MiniGame>& type);
};

/// The city's mini-games, by index.
class MinigameManager : public Component, public SceneInstance<MinigameManager> {
public:
    std::vector<MiniGame> miniGames;

    /// Throws for an index outside the list.
    const MiniGame& GetMiniGameByIndex(int index) const;

    static void Describe(Description<MinigameManager>& type);

private:
    void OnCreate() override { Register(); }
};

/// A place in the city where a mini-game's HUD button shows while the hero stands in it.
class EnterGambleButton : public Component {
public:
    int miniGameIndex = 0;

    static void Describe(Description<EnterGambleButton>& type);

private:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Open();

    Ref<Object> UIbutton;
    Ref<GambleManager> gamble;
    Ref<engine::Image> image;
    Ref<engine::Sprite> sprite;
    Ref<engine::Button> button;
};

/// A carousel of the mini-games, which opens the one that rests in its middle.
class MiniGamesManager : public Component {
public:
    Ref<engine::Widget> scrollView;
    Ref<SnapScrolling> miniGamesMenu;
    std::vector<Ref<GambleManager>> gambleManager;  ///< by the carousel's page
    std::vector<Ref<Object>> miniGameButtons;       ///< the pages
    int selectedPanId = 0;

    void SetScrollViewScale(bool reset);
    void StartMiniGame();
    void MakeAMove();

    static void Describe(Description<MiniGamesManager>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    GambleManager& Selected() const;
};

}  // namespace game
