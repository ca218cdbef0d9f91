#pragma once

#include "game/quests/model/qwest.h"
#include "game/quests/tutorial/object_hight_light_type.h"
#include "game/quests/tutorial/tutorial_manager.h"

namespace game {

/// Lights up one control of the HUD and waits for the player to use it.
class ClickItem_Task : public BaseTask {
public:
    ObjectHightLight_Type objectHightLightType = ObjectHightLight_Type::joystick;

    void TaskStart() override;
    void Finished(bool onSucces) override;
    void ClickItemEvent() override { MoveOn(); }

    static void Describe(Description<ClickItem_Task>& type);
};

}  // namespace game
