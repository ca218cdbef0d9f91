#pragma once

#include "game/quests/model/qwest.h"
#include "game/quests/tasks/point_tasks.h"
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

/// Walks the player to a point of the tutorial, quietly: it plays no dialog and tells the analytics nothing.
class Moving_TutorialTask : public ReachPointTask {
public:
    bool checkingEffect = false;  ///< the tutorial's sign goes off as the walk begins

    void TaskStart() override;

    static void Describe(Description<Moving_TutorialTask>& type);
};

/// Sends the player to a point of the tutorial at the wheel, with the darkening lifted and the driving text shown.
class DrivingCarTask : public ReachPointTask {
public:
    ObjectHightLight_Type objectHightLightType =
        ObjectHightLight_Type::joystick;  ///< stored with the task, and not read

    void TaskStart() override;

    static void Describe(Description<DrivingCarTask>& type);
};

/// Brings the tutorial's car beside the player and waits for the lit open-car button.
class OpenCarTask : public BaseTask {
public:
    void TaskStart() override;
    void Finished(bool onSucces) override;
    void ClickItemEvent() override { MoveOn(); }

    static void Describe(Description<OpenCarTask>& type);
};

/// The practice fight: marks the one to shoot and ends when the tutorial's NPC falls.
class Shooting_TutorialTask : public BaseTask {
public:
    void TaskStart() override;
    void Finished(bool onSucces) override;
    void AttackTutorialNpcEvent() override { MoveOn(); }

    static void Describe(Description<Shooting_TutorialTask>& type);

private:
    Ref<Object> searchGo;
};

}  // namespace game
