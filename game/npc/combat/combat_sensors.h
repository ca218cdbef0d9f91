#pragma once

#include "game/npc/combat/obstacle_sidestep.h"

namespace game {

class SmartHumanoidController;

/// A fighter's sight: it offers whoever enters its trigger as a target.
class NPCSensor : public Component {
public:
    Ref<SmartHumanoidController> SmartNpcController;

    static void Describe(Description<NPCSensor>& type);

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

/// A feeler in front of a fighter or to one side, which reports that something is in the way.
class SmartHumanoidCollisionTrigger : public Component {
public:
    HumanoidSensorType SensorType = HumanoidSensorType::Front;
    Ref<SmartHumanoidController> HumanoidController;

    static void Describe(Description<SmartHumanoidCollisionTrigger>& type);

private:
    void OnTriggerStay(engine::Collider&) override;
};

}  // namespace game
