#pragma once

#include <vector>

#include "game/actors/body/skin_slot.h"
#include "game/player/actions/player_action.h"

namespace game {

/// Hides those accessories of its slots that would stick out of the vehicle being entered.
class HideAccessorys : public BasePlayerAction {
public:
    std::vector<SkinSlot> slots;

    void Act(Ref<Component> subject) override;

    static void Describe(Description<HideAccessorys>& type);
};

/// Shows the accessories of its slots again.
class ShowAccessorys : public BasePlayerAction {
public:
    std::vector<SkinSlot> slots;

    void Act(Ref<Component> subject) override;

    static void Describe(Description<ShowAccessorys>& type);
};

}  // namespace game
