#pragma once

#include "game/prelude.h"

namespace game {

/// A zone in which robot cars come one after another: while the player stays in any such zone, the traffic lets a
/// new wave follow at once.
class FastSpawnArea : public Component {
public:
    /// Seconds for which a stay counts.
    static constexpr float dt = 1;

    bool DebugLog = false;

    static bool PlayerInArea();

    static void Describe(Description<FastSpawnArea>& type);

private:
    void OnTriggerStay(engine::Collider& other) override;
};

}  // namespace game
