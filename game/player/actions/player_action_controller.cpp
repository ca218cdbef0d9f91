/*
 * Groups a model's actions by moment and runs one group when its moment is pulled. Init folds
 * triggers of the same type together and passes the context on to their actions. PullActionTrigger
 * then looks the moment up in the index map, so a pull before Init, or for a type without a
 * trigger, does nothing.
 */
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

void PlayerActionTrigger::Init(Ref<IPlayerContext> context) {
    playerActions = actions;
    for (const Ref<BasePlayerAction>& action : playerActions) action->Init(context);
}

void PlayerActionTrigger::Pull(Ref<Component> subject) const {
    // Walks a copy, so an action that changes the list while acting does not invalidate the loop.
    for (const Ref<BasePlayerAction>& action : std::vector(playerActions)) action->Act(subject);
}

void PlayerActionController::Init(Ref<IPlayerContext> context) {
    triggersMap.clear();
    for (std::size_t index = 0; index < triggers.size(); ++index) {
        // With types A, B, A at 0, 1, 2, index 2 finds A already mapped to 0, so its actions go to
        // the end of trigger 0's list.
        const auto [first, isFirst] = triggersMap.try_emplace(triggers[index].triggerType, index);
        if (isFirst) continue;
        std::vector<Ref<BasePlayerAction>>& merged = engine::At(triggers, first->second).actions;
        const std::vector<Ref<BasePlayerAction>> later = engine::At(triggers, index).actions;
        merged.insert(merged.end(), later.begin(), later.end());
    }
    // Must follow the merge, since each trigger's Init copies `actions` into the list that Pull
    // walks.
    for (const auto& [type, index] : triggersMap) engine::At(triggers, index).Init(context);
}

void PlayerActionController::PullActionTrigger(PlayerActionTriggerTypes trigger, Ref<Component> subject) {
    if (const auto found = triggersMap.find(trigger); found != triggersMap.end())
        engine::At(triggers, found->second).Pull(subject);
}

}  // namespace game
