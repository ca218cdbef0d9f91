/*
 * Sets up one button from a level's record and reports its number when it is chosen. Init has to
 * run before SelectLevel, which calls what Init stored.
 */
#include "game/core/levels/level_button_controller.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace game {

ENGINE_TYPE(LevelButtonController);

void LevelButtonController::Describe(Description<LevelButtonController>& type) {
    type.Field("Stars", &LevelButtonController::Stars)
        .Field("LevelText", &LevelButtonController::LevelText)
        .Field("Button", &LevelButtonController::Button)
        .Field("Lock", &LevelButtonController::Lock)
        .Method("SelectLevel", &LevelButtonController::SelectLevel);
}

void LevelButtonController::Init(LevelSelected callback, LevelInfo info, int level) {
    levelSelected_ = std::move(callback);
    level_ = level;
    LevelText->Text = std::to_string(level);
    if (Lock) Lock->SetActive(!info.IsAvailable);
    if (info.IsAvailable) {
        // The smaller count keeps the index inside Stars: a record of 5 on a button with 3 star
        // objects shows 3.
        for (int i = 0; i < std::min(info.StarsCount, engine::Count(Stars)); ++i) Stars[i]->SetActive(true);
    } else {
        Button->Interactable = false;
    }
}

}  // namespace game
