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
    /// Built from `actions` by Init.
    std::vector<Ref<BasePlayerAction>> playerActions;

    void Init(Ref<IPlayerContext> context);
    void Pull(Ref<Component> subject) const;

    static void Describe(Description<PlayerActionTrigger>& type);
};

/// Runs a player model's actions when their moment comes.
class PlayerActionController : public Component {
public:
    /// Several may have the same type: Init appends the later ones' actions to the first one's.
    std::vector<PlayerActionTrigger> triggers;

    void Init(Ref<IPlayerContext> context);
    void PullActionTrigger(PlayerActionTriggerTypes trigger, Ref<Component> subject);

    static void Describe(Description<PlayerActionController>& type);

private:
    void OnCreate() override { Init(Host().Find<IPlayerContext>()); }

    /// The first trigger of each type, as its index in `triggers`.
    std::map<PlayerActionTriggerTypes, std::size_t> triggersMap;
};

}  // namespace game
