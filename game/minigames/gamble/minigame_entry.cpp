/*
 * Links mini-games to the two places they can be opened from: a spot in the city and a carousel
 * menu. A spot copies its entry from the MinigameManager list once in OnStart, then shows that
 * entry's button while a character is inside its trigger, and a click starts the game. The
 * carousel instead reads its selected page on each frame, and both start and move go through
 * Selected, which turns that page into a manager. Page numbers must therefore match positions in
 * gambleManager.
 */
#include "game/minigames/gamble/minigame_entry.h"

#include "engine/base/error.h"
#include "engine/physics/collider.h"
#include "engine/reflect/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/minigames/gamble/gamble_manager.h"
#include "game/player/sensors/character_sensor.h"
#include "game/ui/views/snap_scrolling.h"

namespace game {

ENGINE_TYPE(MinigameManager);
ENGINE_TYPE(EnterGambleButton);
ENGINE_TYPE(MiniGamesManager);

void MiniGame::Describe(Description<MiniGame>& type) {
    type.Field("miniGameButton", &MiniGame::miniGameButton)
        .Field("gamble", &MiniGame::gamble)
        .Field("image", &MiniGame::image)
        .Field("sprite", &MiniGame::sprite);
}

void MinigameManager::Describe(Description<MinigameManager>& type) {
    type.Field("miniGames", &MinigameManager::miniGames);
}

// The reference points into miniGames, so it stays valid only while that vector is unchanged;
// EnterGambleButton copies the fields it needs instead of keeping it.
const MiniGame& MinigameManager::GetMiniGameByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(miniGames.size())) {
        throw engine::Error("There is no mini-game {} among {}", index, miniGames.size());
    }
    return miniGames[index];
}

void EnterGambleButton::Describe(Description<EnterGambleButton>& type) {
    type.Field("miniGameIndex", &EnterGambleButton::miniGameIndex);
}

void EnterGambleButton::OnStart() {
    const MiniGame& game = MinigameManager::Instance()->GetMiniGameByIndex(miniGameIndex);
    UIbutton = game.miniGameButton;
    gamble = game.gamble;
    image = game.image;
    sprite = game.sprite;
    // This search needs UIbutton to be set, although the trigger handlers accept an empty one.
    button = UIbutton->Find<engine::Button>();
}

// Colliders without a CharacterSensor are ignored. The icon is set on entry rather than in
// OnStart, so places that share one image each show their own sprite.
void EnterGambleButton::OnTriggerEnter(engine::Collider& other) {
    if (!other.Host().Find<CharacterSensor>() || !UIbutton) return;
    if (image) image->Sprite = sprite;
    button->Clicked.AddOnce(this, &EnterGambleButton::Open);
    UIbutton->SetActive(true);
}

// Mirrors OnTriggerEnter: Open is detached before the button is hidden, so a button shared by
// several places doesn't keep opening this one's game.
void EnterGambleButton::OnTriggerExit(engine::Collider& other) {
    if (!other.Host().Find<CharacterSensor>() || !UIbutton) return;
    button->Clicked.Remove(this, &EnterGambleButton::Open);
    UIbutton->SetActive(false);
}

void EnterGambleButton::Open() {
    gamble->StartMiniGame();
}

void MiniGamesManager::Describe(Description<MiniGamesManager>& type) {
    type.Field("scrollView", &MiniGamesManager::scrollView)
        .Field("miniGamesMenu", &MiniGamesManager::miniGamesMenu)
        .Field("gambleManager", &MiniGamesManager::gambleManager)
        .Field("miniGameButtons", &MiniGamesManager::miniGameButtons)
        .Method("SetScrollViewScale", &MiniGamesManager::SetScrollViewScale)
        .Method("StartMiniGame", &MiniGamesManager::StartMiniGame)
        .Method("MakeAMove", &MiniGamesManager::MakeAMove);
}

// The page count and the pages come from the same list and are both set before Init.
void MiniGamesManager::OnEnable() {
    miniGamesMenu->SetPanCount(static_cast<int>(miniGameButtons.size()));
    miniGamesMenu->SetInstPans(miniGameButtons);
    miniGamesMenu->Init();
}

// Undoes a scale left by SetScrollViewScale, so the carousel is at full scale when it is next
// enabled.
void MiniGamesManager::OnDisable() {
    if (scrollView) scrollView->Host().SetLocalScale(Vec3::One());
    if (miniGamesMenu) miniGamesMenu->DeInit();
}

void MiniGamesManager::OnFrame() {
    selectedPanId = miniGamesMenu->GetSelectedPanId();
}

void MiniGamesManager::SetScrollViewScale(bool reset) {
    scrollView->Host().SetLocalScale(reset ? Vec3::One() : Vec3());
}

// Guards against a carousel with more pages than managers: with 3 managers, pages 0 to 2 resolve
// and page 3 throws.
GambleManager& MiniGamesManager::Selected() const {
    if (selectedPanId < 0 || selectedPanId >= static_cast<int>(gambleManager.size())) {
        throw engine::Error("The carousel's page {} has no mini-game", selectedPanId);
    }
    return *gambleManager[selectedPanId];
}

void MiniGamesManager::StartMiniGame() {
    // The games are drawn on the screen alone, so the camera stays with the hero.
    Selected().StartMiniGame();
}

void MiniGamesManager::MakeAMove() {
    Selected().MakeAMove();
}

}  // namespace game
