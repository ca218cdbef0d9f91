#pragma once

#include "game/prelude.h"

namespace game {

/// Feels for a wall with two rays, one before the chest and one before the feet.
class ClimbingSensors : public Component {
public:
    struct Reading {
        bool HasWall = false;
        bool ShouldClimbToTop = false;  ///< the chest is above the wall's edge
    };

    float RaycastLength = 1;
    bool DrawDebug = false;
    Ref<Object> TopPoint;
    Ref<Object> BottomPoint;
    Ref<Object> playerTransform;  ///< the rays run along its forward
    LayerMask HookLayerMask;
    int maxNoWallTick = 10;  ///< readings for which a lost wall is still reported
    float disableTime = 1;   ///< seconds

    Reading CheckWall();
    /// Reports nothing for disableTime, so that the body cannot catch the wall that it is leaving.
    void DisableSensorsForJumpOffTheWall();
    void EnableSensors() { disabled = false; }

    static void Describe(Description<ClimbingSensors>& type);

private:
    bool SeesWall(const Object& from) const;

    bool prevHasWall = false;
    bool disabled = false;
    int timer = 0;  ///< readings since the wall was lost
    float lastCheckTime = 0;
};

}  // namespace game
