/*
 * Ties the tutorial car to the start-of-game manager: on enabling, it registers its own object's
 * animator as the cut-scene player, and Action later stops the car before starting the hand-over
 * through AfterCutScene.
 */
#include "game/quests/tutorial/active_after_cut_scene.h"

#include "engine/animation/animator.h"
#include "engine/reflect/description.h"
#include "game/quests/tutorial/start_game_manager.h"
#include "game/quests/tutorial/tutorial_manager.h"
#include "game/vehicles/drivable_vehicle.h"

namespace game {

ENGINE_TYPE(ActiveAfterCutScene);

void ActiveAfterCutScene::Describe(Description<ActiveAfterCutScene>& type) {
    type.Method("Action", &ActiveAfterCutScene::Action);
}

void ActiveAfterCutScene::OnEnable() {
    // Without a registered tutorial manager the animator is simply not handed over.
    if (const Ref<TutorialManager> tutorial = TutorialManager::instance)
        tutorial->startGameManager->drivableFerarri = Host().Find<engine::Animator>();
}

void ActiveAfterCutScene::Action() {
    if (const Ref<DrivableVehicle> car = Host().FindInParents<DrivableVehicle>()) car->StopVehicle();
    TutorialManager::Instance()->startGameManager->AfterCutScene();
}

}  // namespace game
