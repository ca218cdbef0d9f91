#pragma once

#include <optional>

#include "game/core/ticking/slow_update_proc.h"
#include "game/npc/controllers/simple_humanoid_controller.h"

namespace game {

class RoadMap;
struct RoadMapPoint;

/// Strolls along the sidewalks, and turns back when the way stays blocked.
class PedestrianHumanoidController : public SimpleHumanoidController {
public:
    /// Starts from the nearest sidewalk point, unless it was given a path.
    void Init(BaseNPC& controlledNPC) override;
    void DeInit() override;

    /// The points belong to the map. Lanes count from 1.
    void InitPedestrianPath(Ref<RoadMap> map, const RoadMapPoint* fromPoint, const RoadMapPoint* toPoint, int line);

private:
    void OnStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void SlowUpdate();
    void RecalcMovePoint();
    void GiveWay();

    static constexpr float kRoutePeriod = 0.5f;  ///< seconds
    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, kRoutePeriod};

    /// What one stroll holds, and none passes on to the next.
    struct Use {
        Ref<RoadMap> Map;
        const RoadMapPoint* From = nullptr;
        const RoadMapPoint* To = nullptr;
        int Line = 1;
        std::optional<Vec3> BlockedAt;
        float StayingTime = 0;  ///< seconds
    };

    Use use_;
};

}  // namespace game
