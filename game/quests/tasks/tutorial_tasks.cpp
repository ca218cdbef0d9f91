#include "game/quests/tasks/tutorial_tasks.h"

#include "engine/reflect/description.h"
#include "game/quests/tutorial/tutorial_step.h"
#include "game/ui/hud/ui_highlights_manager.h"

namespace game {

ENGINE_TYPE(ClickItem_Task);

void ClickItem_Task::Describe(Description<ClickItem_Task>& type) {
    type.Extends<BaseTask>()
        .Named("Game.GlobalComponent.Qwest.ClickItem_Task")
        .Field("objectHightLightType", &ClickItem_Task::objectHightLightType);
}

void ClickItem_Task::TaskStart() {
    BaseTask::TaskStart();
    if (UIHighlightsManager::InstanceExist())
        UIHighlightsManager::Instance()->ActivateTutorialHighlights(true, objectHightLightType);
    TutorialStep::Start(TaskText);
}

void ClickItem_Task::Finished(bool onSucces) {
    BaseTask::Finished(onSucces);
    if (UIHighlightsManager::InstanceExist())
        UIHighlightsManager::Instance()->ActivateTutorialHighlights(false, objectHightLightType);
    TutorialStep::Finish(TaskText, onSucces);
}

}  // namespace game
