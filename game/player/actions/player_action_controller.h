#pragma once

#include <map>
#include <vector>

#include "game/player/actions/player_action.h"

namespace game {

enum class PlayerActionTriggerTypes {
    Default,
    OnVehicleEnterStart,
    OnVehicleEnterEnd,
    OnVehicleExitStart,
    OnVehicleExitEnd,
};

/// The actions for one moment.
struct PlayerActionTrigger {
    PlayerActionTriggerTypes triggerType = PlayerActionTriggerTypes::Default;
    std::vector<Ref<BasePlayerAction>> actions;

    static void Describe(Description<PlayerActionTrigger>& type);
};

/// Runs a player model's actions when their moment comes.
class PlayerActionController : public Component {
public:
    /// Several may have the same type; their actions then run in this order.
    std::vector<PlayerActionTrigger> triggers;

    void Init(Ref<IPlayerContext> context);
    void PullActionTrigger(PlayerActionTriggerTypes trigger, Ref<Component> subject);

    static void Describe(Description<PlayerActionController>& type);

private:
    void OnCreate() override { Init(Host().Find<IPlayerContext>()); }

    std::map<PlayerActionTriggerTypes, std::vector<Ref<BasePlayerAction>>> triggersMap;
};

}  // namespace game
