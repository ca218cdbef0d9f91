#pragma once

#include "game/player/rope/rope_points_maker.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// Draws the player's rope: it flies out coiled, straightens, holds, and is reeled in.
class Rope : public Component {
public:
    Ref<Object> HookPlaceholder;      ///< where it leaves the hand
    float dragDecreasingTime = 0.1f;  ///< seconds to reel it in

    /// It takes `incTime` seconds to fly out and `strTime` to straighten.
    void ShootTarget(Vec3 point, float incTime, float strTime);
    void ShootMovingTarget(Ref<Object> object, Vec3 worldOffset, float incTime, float strTime);
    void ShootFail(Vec3 direction, float maxDistance, float incTime, float strTime);
    void Decrease();
    void Disable();

    bool RopeEnabled() const { return state != State::disabled; }
    Vec3 target() const { return movingTarget ? movingTarget->Position() + offset : staticTarget; }

    static void Describe(Description<Rope>& type);

private:
    enum class State { disabled, increasing, straightening, decreasing, dragDecreasing };

    void OnStart() override;
    void OnLateFrame() override;

    engine::LineRenderer& Line();
    void Shoot(float incTime, float strTime, bool fails);
    float Progress(float delay, float duration) const;
    void SetRopeExpandProgress(float n);

    Ref<engine::LineRenderer> lr;
    RopePointsMaker maker;
    State state = State::disabled;
    float startTime = 0;
    float increasingTime = 0;
    float straighteningTime = 0;
    bool failShoot = false;
    Vec3 staticTarget;
    Ref<Object> movingTarget;
    Vec3 offset;
};

}  // namespace game
