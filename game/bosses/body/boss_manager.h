#pragma once

#include <vector>

#include "game/bosses/mission_point.h"
#include "game/prelude.h"

namespace game {

class BossHitEntity;
class BossShooting;
class HitEntityConfig;
class StateController;

/// The entry to a boss: the mission sets it up once it is placed, and reads its health from here.
class BossManager : public Component {
public:
    Ref<BossShooting> m_Shooting;
    Ref<BossHitEntity> m_HitEntity;
    Ref<game::StateController> m_StateController;
    Ref<HitEntityConfig> m_HitEntityConfig;
    std::vector<MissionPoint> m_WayPoints;

    /// Brings the boss to life at full health and starts its graph along the way points.
    void Setup(std::vector<MissionPoint> wayPoints);
    /// Current health over its maximum.
    float GetHpStatus() const;

    static void Describe(Description<BossManager>& type);
};

}  // namespace game
