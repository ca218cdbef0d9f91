#pragma once

#include "game/camera_input/effects/camera_effect.h"

namespace game {

/// A weapon's recoil: the view kicks up and settles back.
class FireKick : public CameraEffect {
public:
    float KickTime = 0;   ///< seconds to the top
    float KickAngle = 0;  ///< degrees

    static void Describe(Description<FireKick>& type);

private:
    void OnPlay() override { KickTime = engine::Clamp(KickTime, 0, Length); }
    void OnUpdate() override;
};

}  // namespace game
