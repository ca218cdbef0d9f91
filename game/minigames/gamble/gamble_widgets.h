#pragma once

#include "engine/math/gradient.h"
#include "game/minigames/gamble/gamble.h"

namespace engine {
class Button;
class Image;
class Label;
class SoundClip;
class SoundSource;
}  // namespace engine

namespace game {

class BetManager;

/// Lights a pay-table cell while its bet is the chosen one.
class BetHighlighter : public Component {
public:
    int index = 0;
    Ref<engine::Image> image;
    Color onColor = Color::White();
    Color offColor = Color::Clear();

    static void Describe(Description<BetHighlighter>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnBetChanged(int betIndex, int bet);
};

/// Flashes a pay-table row while it is the one that has won.
class CombinationHighlighter : public Component {
public:
    int index = 0;
    Ref<engine::Image> image;
    Color onColor = Color::White();
    Color offColor = Color::Clear();
    engine::Gradient colorAnimation;
    float time = 0;
    bool winIndex = false;

    static void Describe(Description<CombinationHighlighter>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnWinnerChanged(int row);
    void OnStateChanged(GambleState state);
    void Light(bool on);
};

/// One of a mini-game's four buttons, usable only when its action is.
class InteractableGambleButton : public Component {
public:
    Ref<engine::Button> button;
    Ref<engine::Label> text;
    GambleButtonType gambleButtonType = GambleButtonType::BetStep;
    Ref<BetManager> betManager;

    void InteractButton();

    static void Describe(Description<InteractableGambleButton>& type);

private:
    void OnEnable() override;
    void OnStateChanged(GambleState state);
    /// In the player's language, also after it changes.
    void Relabel();
    void WriteLabel(int nextBet);
};

/// The wallet during a mini-game.
class CurrentGambleMoney : public Component {
public:
    Ref<engine::Label> text;

    static void Describe(Description<CurrentGambleMoney>& type);

private:
    void OnEnable() override;
    void Show(int money);
};

/// How a mini-game tells the end of a round.
class ViewGambleResult : public Component {
public:
    virtual void ShowResult(GambleState state) = 0;
};

/// Tells a round's end in words, a colour and a sound.
class TextViewGambleResult : public ViewGambleResult {
public:
    Ref<engine::Label> text;
    Ref<engine::SoundSource> audioSource;
    Color winColor = Color::White();
    Ref<engine::SoundClip> winAudioClip;
    Color loseColor = Color::White();
    std::string loseText;
    Ref<engine::SoundClip> loseAudioClip;

    void ShowResult(GambleState state) override;

    static void Describe(Description<TextViewGambleResult>& type);

private:
    void OnEnable() override;
    /// The text of the result shown, in the player's language.
    void Write();

    GambleState shown = GambleState::Gambling;
};

/// The banner over a mini-game at the end of a round, with the way back and, for a win, the coins' sound.
class UiGambleManager : public Component {
public:
    Ref<ViewGambleResult> viewGambleResult;
    Ref<Object> viewGambleBG;
    Ref<Object> viewBackButton;
    Ref<engine::SoundSource> coinsSound;
    float coinsSoundDelay = 0;  ///< seconds of real time

    static void Describe(Description<UiGambleManager>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStateChanged(GambleState state);
    Routine PlayCoinsLater();
};

}  // namespace game
