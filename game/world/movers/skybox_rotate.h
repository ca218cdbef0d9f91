#pragma once

#include "game/prelude.h"

namespace game {

/// Turns the sky slowly with the game's time.
class SkyboxRotate : public Component {
public:
    static constexpr float kDegreesPerSecond = 0.35f;

    static void Describe(Description<SkyboxRotate>&) {}

private:
    void OnStep() override;
};

}  // namespace game
