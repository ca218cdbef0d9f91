#pragma once

#include "game/prelude.h"

namespace game {

/// Gives the car of an NPC robot the robot's health, defences and worth.
class CarTransformer : public Component {
public:
    Ref<Object> NPCRobotPrefab;

    static void Describe(Description<CarTransformer>& type);

private:
    void OnStart() override;
};

}  // namespace game
