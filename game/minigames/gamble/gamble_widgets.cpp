/*
 * Shows a mini-game's bets, money and results by listening to the static events of the bet,
 * combination and gamble managers. Each widget subscribes as it is enabled, and some also draw
 * themselves at once, since an event raised earlier will not be repeated. A round's end arrives as
 * a state change: the banner opens and passes the state to the result view, which writes the text
 * and plays the sound, while the buttons work out again what the player can afford.
 */
#include "game/minigames/gamble/gamble_widgets.h"

#include <fmt/format.h>

#include "engine/audio/sound_source.h"
#include "engine/reflect/description.h"
#include "engine/scene/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/localization/localization_manager.h"
#include "game/minigames/gamble/bet_manager.h"
#include "game/minigames/gamble/gamble_manager.h"

namespace game {

ENGINE_TYPE(BetHighlighter);
ENGINE_TYPE(CombinationHighlighter);
ENGINE_TYPE(InteractableGambleButton);
ENGINE_TYPE(CurrentGambleMoney);
ENGINE_TYPE(TextViewGambleResult);
ENGINE_TYPE(UiGambleManager);

void BetHighlighter::Describe(Description<BetHighlighter>& type) {
    type.Field("index", &BetHighlighter::index)
        .Field("image", &BetHighlighter::image)
        .Field("onColor", &BetHighlighter::onColor)
        .Field("offColor", &BetHighlighter::offColor);
}

void BetHighlighter::OnEnable() {
    ListenWhileEnabled(BetManager::OnBetChanged(), &BetHighlighter::OnBetChanged);
}

void BetHighlighter::OnDisable() {
    // The image may already be gone when the widget is disabled during teardown.
    if (image) image->Color = offColor;
}

void BetHighlighter::OnBetChanged(int betIndex, int) {
    // A reset sends -1, which puts out every cell with an index of 0 or more.
    image->Color = betIndex == index ? onColor : offColor;
}

void CombinationHighlighter::Describe(Description<CombinationHighlighter>& type) {
    type.Field("index", &CombinationHighlighter::index)
        .Field("image", &CombinationHighlighter::image)
        .Field("onColor", &CombinationHighlighter::onColor)
        .Field("offColor", &CombinationHighlighter::offColor)
        .Field("colorAnimation", &CombinationHighlighter::colorAnimation);
}

void CombinationHighlighter::OnEnable() {
    ListenWhileEnabled(CombinationManager::OnCurrentWinnerCombinationChanged(),
                       &CombinationHighlighter::OnWinnerChanged);
    ListenWhileEnabled(GambleManager::OnGambleStateChanged(), &CombinationHighlighter::OnStateChanged);
}

void CombinationHighlighter::OnDisable() {
    if (image) Light(false);
}

void CombinationHighlighter::Light(bool on) {
    image->Color = on ? onColor : offColor;
    // Despite its name this is a flag: it tells OnFrame whether the row is to flash.
    winIndex = on;
}

void CombinationHighlighter::OnWinnerChanged(int row) {
    Light(row == index);
}

void CombinationHighlighter::OnStateChanged(GambleState state) {
    // Win leaves the light alone, since the winning row is announced by a separate event; any
    // other state puts it out.
    if (state != GambleState::Win) Light(false);
}

void CombinationHighlighter::OnFrame() {
    if (!winIndex) return;
    // Real time keeps the row flashing at the same pace when game time is slowed or stopped.
    time += Time::RealDelta();
    image->Color = colorAnimation.Evaluate(time);
    // The gradient runs from 0 to 1, so one flash lasts about a second. The excess is dropped:
    // 1.02 goes back to 0, not 0.02. Light does not reset the time, so a new win goes on from
    // where the last flash stopped.
    if (time > 1) time = 0;
}

void InteractableGambleButton::Describe(Description<InteractableGambleButton>& type) {
    type.Field("button", &InteractableGambleButton::button)
        .Field("text", &InteractableGambleButton::text)
        .Field("gambleButtonType", &InteractableGambleButton::gambleButtonType)
        .Field("betManager", &InteractableGambleButton::betManager);
}

void InteractableGambleButton::OnEnable() {
    // The events' arguments are not needed, as InteractButton reads the bet and the wallet afresh.
    ListenWhileEnabled(BetManager::OnBetChanged(), &InteractableGambleButton::InteractButton);
    ListenWhileEnabled(GambleManager::OnGambleMoneyChanged(), &InteractableGambleButton::InteractButton);
    ListenWhileEnabled(GambleManager::OnGambleStateChanged(), &InteractableGambleButton::OnStateChanged);
    ListenWhileEnabled(LocalizationManager::OnLocalizationIsReady(), &InteractableGambleButton::Relabel);
    // Sets the button at once instead of leaving it as it was until the next event.
    InteractButton();
}

void InteractableGambleButton::Relabel() {
    // Only the step button carries a translated amount; the others keep the text they have.
    if (gambleButtonType == GambleButtonType::BetStep) WriteLabel(betManager->GetNextBetValue());
}

void InteractableGambleButton::WriteLabel(int nextBet) {
    text->Text = fmt::format("{} {}", GambleText("Bet"), nextBet);
}

void InteractableGambleButton::OnStateChanged(GambleState state) {
    switch (state) {
        // Applies to all four kinds, Help included.
        case GambleState::Gambling: button->Interactable = false; break;
        case GambleState::Pause:
            // Spin is switched on here without looking at the bet or the wallet. The two bet
            // buttons keep the state they had, so after Gambling they stay off.
            if (gambleButtonType == GambleButtonType::Spin || gambleButtonType == GambleButtonType::Help) {
                button->Interactable = true;
            }
            break;
        case GambleState::Win:
        // By now the prize has been paid, so a win can bring dearer bets within reach.
        case GambleState::Lose: InteractButton(); break;
    }
}

void InteractableGambleButton::InteractButton() {
    switch (gambleButtonType) {
        case GambleButtonType::BetStep: {
            const int next = betManager->GetNextBetValue();
            // 0 means that the wallet covers no bet: with 30 against bets of 50 and 100 the button
            // is off and its label shows 0.
            button->Interactable = next > 0;
            text->Text = fmt::format("{} {}", GambleText("Bet"), next);
            break;
        }
        case GambleButtonType::BetMax: button->Interactable = betManager->GetMaxBetValue() > 0; break;
        case GambleButtonType::Spin: {
            const int bet = betManager->currentBetValue;
            // The chosen bet outlives the round, so it is checked against the wallet again: after
            // a loss that leaves 40, a bet of 50 switches Spin off until a smaller one is chosen.
            button->Interactable = bet > 0 && Currency::GetValue() >= bet;
            break;
        }
        case GambleButtonType::Help: button->Interactable = true; break;
    }
}

void CurrentGambleMoney::Describe(Description<CurrentGambleMoney>& type) {
    type.Field("text", &CurrentGambleMoney::text);
}

void CurrentGambleMoney::OnEnable() {
    ListenWhileEnabled(GambleManager::OnGambleMoneyChanged(), &CurrentGambleMoney::Show);
    // Taken from the wallet because no money event may have come yet; later figures are the
    // manager's cached ones.
    Show(Currency::GetValue());
}

void CurrentGambleMoney::Show(int money) {
    text->Text = std::to_string(money);
}

void TextViewGambleResult::Describe(Description<TextViewGambleResult>& type) {
    type.Field("text", &TextViewGambleResult::text)
        .Field("audioSource", &TextViewGambleResult::audioSource)
        .Field("winColor", &TextViewGambleResult::winColor)
        .Field("winAudioClip", &TextViewGambleResult::winAudioClip)
        .Field("loseColor", &TextViewGambleResult::loseColor)
        .Field("loseText", &TextViewGambleResult::loseText)
        .Field("loseAudioClip", &TextViewGambleResult::loseAudioClip);
}

void TextViewGambleResult::OnEnable() {
    // Rewrites a result already on show when the language changes, without playing its sound
    // again.
    ListenWhileEnabled(LocalizationManager::OnLocalizationIsReady(), &TextViewGambleResult::Write);
}

void TextViewGambleResult::ShowResult(GambleState state) {
    // The other states leave the last result in place.
    if (state != GambleState::Win && state != GambleState::Lose) return;
    // Remembered before writing, because Write takes the result from here and runs again on a
    // language change.
    shown = state;
    Write();
    if (audioSource) audioSource->PlayOnce(state == GambleState::Win ? winAudioClip : loseAudioClip);
}

void TextViewGambleResult::Write() {
    // Until a first result is shown the state is Gambling, which matches neither branch, so the
    // label is left alone.
    if (shown == GambleState::Win) {
        text->Text = fmt::format("{} {} {}", GambleText("You win"), Currency::Prize(), GambleText("money!"));
        text->Color = winColor;
    } else if (shown == GambleState::Lose) {
        text->Text = GambleText(loseText);
        text->Color = loseColor;
    }
}

void UiGambleManager::Describe(Description<UiGambleManager>& type) {
    type.Field("viewGambleResult", &UiGambleManager::viewGambleResult)
        .Field("viewGambleBG", &UiGambleManager::viewGambleBG)
        .Field("viewBackButton", &UiGambleManager::viewBackButton)
        .Field("coinsSound", &UiGambleManager::coinsSound)
        .Field("coinsSoundDelay", &UiGambleManager::coinsSoundDelay);
}

void UiGambleManager::OnEnable() {
    ListenWhileEnabled(GambleManager::OnGambleStateChanged(), &UiGambleManager::OnStateChanged);
    // The way back is open until the first round starts.
    viewBackButton->SetActive(true);
}

void UiGambleManager::OnDisable() {
    if (viewGambleBG) viewGambleBG->SetActive(false);
}

void UiGambleManager::OnStateChanged(GambleState state) {
    switch (state) {
        case GambleState::Gambling:
        case GambleState::Pause:
            viewGambleBG->SetActive(false);
            // The player cannot leave by this button while a round is running or paused.
            viewBackButton->SetActive(false);
            return;
        case GambleState::Win:
        case GambleState::Lose:
            viewGambleBG->SetActive(true);
            viewBackButton->SetActive(true);
            viewGambleResult->ShowResult(state);
            // Runs as a routine, so the banner appears at once and the coins follow after their
            // delay.
            if (state == GambleState::Win) StartRoutine(PlayCoinsLater());
            return;
    }
    // Every named state returns above, so only a value outside the enum gets here.
    throw std::out_of_range("Unknown gamble state");
}

Routine UiGambleManager::PlayCoinsLater() {
    co_await engine::RealSeconds(coinsSoundDelay);
    // Checked after the wait, since the source may have gone in the meantime.
    if (coinsSound) coinsSound->Play();
}

}  // namespace game
