#include "game/player/actions/player_action_controller.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(PlayerActionController);

void PlayerActionTrigger::Describe(Description<PlayerActionTrigger>& type) {
    type.Field("triggerType", &PlayerActionTrigger::triggerType).Field("actions", &PlayerActionTrigger::actions);
}

void PlayerActionController::Describe(Description<PlayerActionController>& type) {
    type.Field("triggers", &PlayerActionController::triggers);
}

void PlayerActionController::Init(Ref<IPlayerContext> context) {
    triggersMap.clear();
    for (const PlayerActionTrigger& trigger : triggers) {
        for (const Ref<BasePlayerAction>& action : trigger.actions) {
            action->Init(context);
            triggersMap[trigger.triggerType].push_back(action);
        }
    }
}

void PlayerActionController::PullActionTrigger(PlayerActionTriggerTypes trigger, Ref<Component> subject) {
    for (const Ref<BasePlayerAction>& action : std::vector(triggersMap[trigger])) action->Act(subject);
}

}  // namespace game
