#pragma once

#include "game/npc/controllers/base_controller_npc.h"

namespace game {

class DummyNPCSensor;
class HitEntity;

/// Walks an NPC to one point and stands there. A hit hands the NPC over to its combat controller.
class SimpleHumanoidController : public BaseControllerNPC {
public:
    bool DebugLog_SimpleHumanoidController = false;
    float StoppingDistance = 1;  ///< metres
    float RotateSpeed = 1;
    Ref<DummyNPCSensor> ObstacleSensor;
    Vec3 MovePoint;

    void Init(BaseNPC& controlledNPC) override;

    bool IsMoving() const { return use_.IsMoving; }
    bool HasArrived() const;
    void SetMovePoint(Vec3 newPoint) { MovePoint = newPoint; }
    /// Starts the walk animation, whose root motion is what moves the body.
    void MoveToPoint(Vec3 point);
    void StayOnPosition();
    void LerpLookToPoint(Vec3 point);
    void BecomeSmartOnHit(Ref<HitEntity> disturber);

    static void Describe(Description<SimpleHumanoidController>& type);

private:
    void OnFrame() override;

    /// What one NPC's use holds, and none passes on to the next.
    struct Use {
        bool IsMoving = false;
    };

    Use use_;
};

}  // namespace game
