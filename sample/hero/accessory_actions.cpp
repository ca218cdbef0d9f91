#include "sample/hero/accessory_actions.h"

#include "game/economy/outfit/stuff_helper.h"
#include "game/player/actions/accessory_actions.h"
#include "game/player/actions/player_action_controller.h"

namespace sample {
namespace {

using game::SkinSlot;

/// What sits on the head, and so may have been taken off to fit under a car's roof.
const std::vector<SkinSlot> kHeadwear = {SkinSlot::Hat, SkinSlot::Glass, SkinSlot::Mask};

}  // namespace

void AddAccessoryActions(Object& hero) {
    hero.Add<game::SimplePlayerContext>().StuffHelper = hero.Get<game::StuffHelper>();

    auto& show = hero.CreateChild("ShowHeadwear").Add<game::ShowAccessorys>();
    show.slots = kHeadwear;
    hero.Get<game::PlayerActionController>().triggers.push_back(
        {.triggerType = game::PlayerActionTriggerTypes::OnVehicleExitEnd, .actions = {show}});
}

}  // namespace sample
