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
    Ref<RoadMap> m_Map;
    const RoadMapPoint* currentFromPoint = nullptr;
    const RoadMapPoint* currentToPoint = nullptr;
    int currentLine = 1;
    std::optional<Vec3> blockedAt_;
    float stayingTime = 0;  ///< seconds
};

}  // namespace game
