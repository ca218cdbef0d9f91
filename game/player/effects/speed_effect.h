#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class Camera;
}

namespace game {

/// Shows jittering speed lines, through a camera of their own, while the player moves fast.
class SpeedEffect : public Component {
public:
    Ref<engine::Camera> m_SpeedEffectCamera;
    Ref<Object> m_RootLines;
    std::vector<Ref<Object>> lines;
    float minZPos = -8;  ///< the root's depth at the lowest speed that shows
    float maxZPos = -4;  ///< and at full effect
    float lineLocalZPos = 10;
    float deltaZ = 0.5f;                ///< how far each line jitters
    float deltaRot = 0.5f;              ///< degrees that the root jitters
    float velocityForEnableEffect = 5;  ///< m/s
    float velocityForMaxEffect = 20;    ///< m/s

    static void Describe(Description<SpeedEffect>& type);

private:
    void OnFrame() override;
    void PlaceLines(float strength);
};

}  // namespace game
