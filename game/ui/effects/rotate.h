#pragma once

#include "game/prelude.h"

namespace game {

/// Keeps its object turning about the vertical on game time: slowly, or fast and level for a ball.
class Rotate : public Component {
public:
    static constexpr float SlowSpeed = 2;    ///< degrees a second
    static constexpr float BallSpeed = 100;  ///< degrees a second

    Vec3 angle;  ///< degrees
    bool ball = false;

    static void Describe(Description<Rotate>& type);

private:
    void OnStart() override { angle = Host().Rotation().EulerAngles(); }
    void OnFrame() override;
};

}  // namespace game
