#pragma once

#include "game/core/ticking/slow_update_proc.h"
#include "game/npc/controllers/simple_humanoid_controller.h"

namespace game {

class MapOfInterestPoints;

/// A visitor of an interior: walks from one point of interest to another at random, and stands a while at those that
/// are worth watching. A hit does not disturb it.
class VisitorHumonoidController : public SimpleHumanoidController {
public:
    static constexpr float StayTimeout = 4;  ///< seconds stuck before it turns back
    static constexpr int kNoPoint = -1;

    void Init(BaseNPC& controlledNPC) override;
    void DeInit() override;

    /// Indices into the map's points.
    int CurrentFromPoint() const { return use_.currentFromPoint; }
    int CurrentToPoint() const { return use_.currentToPoint; }
    bool IsWatching() const { return use_.watchingTimer > 0; }

    static void Describe(Description<VisitorHumonoidController>& type);

private:
    static constexpr float kTickSeconds = 0.5f;
    static constexpr int kShortestWatch = 5;  ///< whole seconds
    static constexpr int kLongestWatch = 24;

    /// What one visit keeps.
    struct Use {
        int currentFromPoint = kNoPoint;
        int currentToPoint = kNoPoint;
        Ref<MapOfInterestPoints> map;
        float stayingTime = 0;    ///< seconds standing still
        float watchingTimer = 0;  ///< seconds left to watch
    };

    void OnStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }

    void ChooseDestination();
    void SlowUpdate();
    void RecomputeMovePoint();
    int PickNext(int from) const;

    Use use_;
    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, kTickSeconds};
};

}  // namespace game
