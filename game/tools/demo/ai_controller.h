#pragma once

#include "game/camera_input/input/sample_filter.h"
#include "game/prelude.h"

namespace engine {
class NavAgent;
}

namespace game {

class AnimationController;
class HitEntity;
class Human;
class InputManager;

/// Walks the player's body to the point picked on the ground, and fights the enemy picked there, for the top-down
/// cameras of the camera demo.
class AIController : public Component {
public:
    float AttackDistance = 5;         ///< metres
    float TargetChangeTolerance = 1;  ///< metres that a new target must lie from the last
    float Speed = 100;
    float TargetLookOffset = 1.4f;  ///< metres above the way ahead

    /// Takes over the body from its own controller, or hands it back.
    void Activate(bool status);
    void SetTarget(Vec3 target);
    Ref<HitEntity> EnemyTarget() const { return enemyTarget_; }

    static void Describe(Description<AIController>& type);

private:
    static constexpr int kFilterSamples = 10;

    void OnCreate() override;
    void OnFrame() override;
    void OnStep() override;

    void FetchParts();
    void ReadInput();
    void CheckEnemy();
    Vec3 SmoothVelocityVector(Vec3 direction);

    Ref<engine::NavAgent> agent_;
    Ref<game::AnimationController> animController_;
    Ref<InputManager> inputManager_;
    Ref<Human> human_;
    InputFilter velocityFilter_{kFilterSamples, 1};
    Vec3 targetPos_;
    Ref<HitEntity> enemyTarget_;
    bool attackEnemy_ = false;
    bool stickMove_ = false;
    bool reset_ = false;  ///< asked for in a frame, answered in the next step
};

}  // namespace game
