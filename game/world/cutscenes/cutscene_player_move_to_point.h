#pragma once

#include "game/camera_input/input/sample_filter.h"
#include "game/world/cutscenes/cutscene.h"

namespace engine {
class NavAgent;
}

namespace game {

class IHeroMotion;
class Player;

/// Walks the hero to a point along the navigation mesh, as if the player steered.
class CutscenePlayerMoveToPoint : public Cutscene {
public:
    float MoveSpeed = 1;  ///< share of a full stick
    Ref<Object> StartPosition;
    Ref<Object> EndPosition;
    float DistanceToPoint = 0.5f;  ///< metres from the goal that count as there

    void StartScene() override;
    void EndScene(bool isCheck) override;

    static void Describe(Description<CutscenePlayerMoveToPoint>& type);

private:
    static constexpr int kFilterSamples = 10;
    static constexpr float kLookAgainSeconds = 0.25f;

    /// What one walk keeps.
    struct Walk {
        Ref<Object> playerTransform;
        Ref<game::Player> player;
        Ref<engine::NavAgent> agent;
        InputFilter velocityFilter{kFilterSamples, 1};
        Ref<IHeroMotion> animationController;
        bool walking = false;  ///< the hero has been handed to the agent
        engine::RoutineHandle routine;
    };

    void OnStep() override;

    Routine WalkRoutine();
    bool IsThere() const;

    Walk walk_;
};

}  // namespace game
