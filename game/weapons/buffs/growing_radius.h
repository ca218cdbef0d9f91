#pragma once

#include "game/prelude.h"

namespace game {

/// A radius that starts at one of its limits and grows or shrinks until it has passed the other.
struct GrowingRadius {
    float MinRadius = 1;
    float MaxRadius = 1;
    float GrowPerSecond = 0;
    bool StartFromMin = true;
    float currRadius = 0;

    void Restart() { currRadius = StartFromMin ? MinRadius : MaxRadius; }

    void AutoChangeSize() {
        if (currRadius >= MinRadius && currRadius <= MaxRadius) currRadius += GrowPerSecond * Time::Delta();
    }

    static void Describe(Description<GrowingRadius>& type);
};

}  // namespace game
