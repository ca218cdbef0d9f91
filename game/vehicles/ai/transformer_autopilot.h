#pragma once

#include "game/vehicles/ai/autopilot.h"

namespace game {

/// Drives a robot's car after the player, and at the end lets the car stand up as the robot, in place of a driver
/// who gets out.
class TransformerAutopilot : public Autopilot {
public:
    void DropPassangers() override;

    static void Describe(Description<TransformerAutopilot>& type);

private:
    Ref<Object> transformer;  ///< the robot that it let out
};

}  // namespace game
