#pragma once

#include "game/prelude.h"

namespace game {

class Autopilot;

/// One of the trigger boxes with which an autopilot feels its way.
class CollisionTrigger : public Component {
public:
    enum class Sensor { Front, Right, Left, RightBlocking, LeftBlocking };

    Sensor SensorType = Sensor::Front;

    static void Describe(Description<CollisionTrigger>& type);

private:
    void OnTriggerStay(engine::Collider& other) override;

    Ref<Autopilot> autopilot;
};

}  // namespace game
