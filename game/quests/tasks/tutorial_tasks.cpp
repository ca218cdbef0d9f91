/*
 * Steps of the tutorial, each pairing a prompt on the screen with the event that ends it. A start
 * lights a control, shows a text, places a point or sets marks, and the matching Finished, where a
 * task has its own, clears what would otherwise stay behind. The highlight and tutorial managers
 * are looked up at each use and may be absent, in which case their part is skipped. The walking
 * and driving steps take their arrival handling from ReachPointTask.
 */
#include "game/quests/tasks/tutorial_tasks.h"

#include "engine/reflect/description.h"
#include "game/actors/damage/hit_entity.h"
#include "game/marks/search/search_process.h"
#include "game/quests/tutorial/start_game_manager.h"
#include "game/quests/tutorial/tutorial_highlight.h"
#include "game/quests/tutorial/tutorial_step.h"
#include "game/quests/tutorial/ui_highlights_manager.h"

namespace game {

ENGINE_TYPE(ClickItem_Task);
ENGINE_TYPE(Moving_TutorialTask);
ENGINE_TYPE(DrivingCarTask);
ENGINE_TYPE(OpenCarTask);
ENGINE_TYPE(Shooting_TutorialTask);

namespace {

// The practice fight points at one opponent at a time.
constexpr int kPracticeMarks = 1;

// The lit controls and the texts belong to the game scene's tutorial; without it a task only waits for its event.
Ref<UIHighlightsManager> Highlights() {
    return UIHighlightsManager::instance;
}

Ref<TutorialManager> TheTutorial() {
    return TutorialManager::instance;
}

}  // namespace

void ClickItem_Task::Describe(Description<ClickItem_Task>& type) {
    type.Extends<BaseTask>()
        .Named("Game.GlobalComponent.Qwest.ClickItem_Task")
        .Field("objectHightLightType", &ClickItem_Task::objectHightLightType);
}

void ClickItem_Task::TaskStart() {
    BaseTask::TaskStart();
    if (const Ref<UIHighlightsManager> highlights = Highlights())
        highlights->ActivateTutorialHighlights(true, objectHightLightType);
    // Finish is given the same TaskText, so the text has to stay unchanged while the step runs for
    // the two reports to match.
    TutorialStep::Start(TaskText);
}

void ClickItem_Task::Finished(bool onSucces) {
    BaseTask::Finished(onSucces);
    // Turns off the very type that the start lit, so objectHightLightType must not change in
    // between.
    if (const Ref<UIHighlightsManager> highlights = Highlights())
        highlights->ActivateTutorialHighlights(false, objectHightLightType);
    TutorialStep::Finish(TaskText, onSucces);
}

void Moving_TutorialTask::Describe(Description<Moving_TutorialTask>& type) {
    type.Extends<ReachPointTask>()
        .Named("Game.GlobalComponent.Qwest.Moving_TutorialTask")
        .Field("checkingEffect", &Moving_TutorialTask::checkingEffect);
}

void Moving_TutorialTask::TaskStart() {
    // Calls PlacePoint directly, passing over ReachPointTask::TaskStart and with it
    // BaseTask::TaskStart. Anything added to those starts will not reach this task, while arrival
    // and Finished still work as inherited.
    PlacePoint();
    if (checkingEffect && TheTutorial()) TheTutorial()->TurnOffEffect();
}

void DrivingCarTask::Describe(Description<DrivingCarTask>& type) {
    type.Extends<ReachPointTask>()
        .Named("Game.GlobalComponent.Qwest.DrivingCarTask")
        .Field("objectHightLightType", &DrivingCarTask::objectHightLightType);
}

void DrivingCarTask::TaskStart() {
    ReachPointTask::TaskStart();
    // The image is tested apart from its manager, as either can be missing.
    if (const Ref<UIHighlightsManager> highlights = Highlights(); highlights && highlights->fadeOutImage)
        highlights->fadeOutImage->SetActive(false);
    if (TheTutorial()) TheTutorial()->SetUpTextTutorial(TypeTextTutorial::Drive, true);
}

void OpenCarTask::Describe(Description<OpenCarTask>& type) {
    // Unlike the click, walking and driving steps, this one and the practice fight are registered
    // under a name with a further Tutorial part.
    type.Extends<BaseTask>().Named("Game.GlobalComponent.Qwest.Tutorial.OpenCarTask");
}

void OpenCarTask::TaskStart() {
    BaseTask::TaskStart();
    const Ref<TutorialManager> tutorial = TheTutorial();
    const Ref<UIHighlightsManager> highlights = Highlights();
    // Both managers are needed before anything is changed, so there is never a lit button without
    // the car or a car without the button. The click event can still end the task.
    if (!tutorial || !highlights) return;
    tutorial->GetCarRromPoolManager();
    highlights->ActivateTutorialHighlights(true, ObjectHightLight_Type::btnOpenCar);
    if (tutorial->Slam) tutorial->Slam->SetEnabled(false);
}

// The lit button and the darkening around it go with the step, as a click step's do, or they would stop every tap.
void OpenCarTask::Finished(bool onSucces) {
    BaseTask::Finished(onSucces);
    // Asks for the same two managers as the start, so the highlight is switched off only where it
    // could have been switched on.
    if (const Ref<UIHighlightsManager> highlights = Highlights(); highlights && TutorialManager::instance)
        highlights->ActivateTutorialHighlights(false, ObjectHightLight_Type::btnOpenCar);
}

void Shooting_TutorialTask::Describe(Description<Shooting_TutorialTask>& type) {
    type.Extends<BaseTask>().Named("Game.GlobalComponent.Qwest.Tutorial.Shooting_TutorialTask");
}

void Shooting_TutorialTask::TaskStart() {
    BaseTask::TaskStart();
    if (TheTutorial()) TheTutorial()->SetUpTextTutorial(TypeTextTutorial::Kill, true);
    // A start that comes again would otherwise lose the reference to the earlier search and leave
    // its marks in place.
    DestroySearch(searchGo);
    Object& searches = MakeSearchObject("Shooting_TutorialTask");
    searchGo = searches;
    // The search sits on a child of the object kept in searchGo, so the one reference is enough to
    // remove it later.
    AddSearch<HitEntity>(searches.CreateChild("Search"), SearchProcess<HitEntity>::DefaultCondition, kPracticeMarks,
                         kKillMarkType);
}

void Shooting_TutorialTask::Finished(bool onSucces) {
    BaseTask::Finished(onSucces);
    // Done before the tutorial is looked up, so the search goes even when the early return below
    // is taken.
    DestroySearch(searchGo);
    const Ref<TutorialManager> tutorial = TheTutorial();
    if (!tutorial) return;
    tutorial->SetUpTextTutorial(TypeTextTutorial::Kill, false);
    if (tutorial->startGameManager) tutorial->startGameManager->SetPlayerHealth(false);
}

}  // namespace game
