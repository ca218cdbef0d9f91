/*
 * Drives a line renderer through a rope shot. The public shoot methods pick the target and hand
 * over to Shoot, which stores the timings, starts the clock and builds the coiled curve;
 * OnLateFrame then carries the state forward while the rope is enabled. A rope that caught
 * something holds in `decreasing` until Decrease or Disable is called. The points are local to the
 * host, which is kept at the hand and facing the target, so a curve laid along z ends at the
 * target.
 */
#include "game/player/rope/rope.h"

#include "engine/reflect/description.h"
#include "engine/render/line_renderer.h"

namespace game {
namespace {

constexpr float kShortestRope = 1;

}  // namespace

ENGINE_TYPE(Rope);

void Rope::Describe(Description<Rope>& type) {
    type.Field("HookPlaceholder", &Rope::HookPlaceholder).Field("dragDecreasingTime", &Rope::dragDecreasingTime);
}

void Rope::OnStart() {
    Line().SetEnabled(RopeEnabled());
}

engine::LineRenderer& Rope::Line() {
    if (!lr) lr = Host().Get<engine::LineRenderer>();
    return *lr;
}

void Rope::ShootTarget(Vec3 point, float incTime, float strTime) {
    // A target this near is ignored, and the rope stays in whatever state it had.
    if (Distance(point, HookPlaceholder->Position()) <= kShortestRope) return;
    staticTarget = point;
    movingTarget = nullptr;
    Shoot(incTime, strTime, false);
}

void Rope::ShootMovingTarget(Ref<Object> object, Vec3 worldOffset, float incTime, float strTime) {
    movingTarget = object;
    offset = worldOffset;
    Shoot(incTime, strTime, false);
}

void Rope::ShootFail(Vec3 direction, float maxDistance, float incTime, float strTime) {
    // With nothing to catch, the tip stays ahead of the hand.
    movingTarget = Host();
    offset = direction * maxDistance;
    Shoot(incTime, strTime, true);
}

void Rope::Shoot(float incTime, float strTime, bool fails) {
    failShoot = fails;
    increasingTime = incTime;
    straighteningTime = strTime;
    startTime = Time::Now();
    state = State::increasing;
    // The target fields must be set before this, because target() gives the curve its length.
    Line().Points = maker.CreateCurve(Distance(target(), HookPlaceholder->Position()));
    Line().SetEnabled(true);
}

void Rope::Decrease() {
    startTime = Time::Now();
    state = State::dragDecreasing;
}

void Rope::Disable() {
    state = State::disabled;
    Line().SetEnabled(false);
}

// Late, so that the rope starts from where the hand is drawn.
void Rope::OnLateFrame() {
    if (!RopeEnabled()) return;
    Host().SetPosition(HookPlaceholder->Position());
    Host().LookAt(target());

    switch (state) {
        case State::increasing: {
            const float t = Progress(0, increasingTime);
            SetRopeExpandProgress(t);
            if (t == 1) state = State::straightening;
            break;
        }
        case State::straightening: {
            const float t = Progress(increasingTime, straighteningTime);
            Line().Points = maker.straighteningPoints(t);
            if (t == 1) state = failShoot ? State::dragDecreasing : State::decreasing;
            break;
        }
        // Two points do for a straight rope; the far one is worked out anew each frame, since hand
        // and target may both move.
        case State::decreasing: Line().Points = {{}, Host().PointToLocal(target())}; break;
        case State::dragDecreasing: {
            const float t = Progress(0, dragDecreasingTime);
            SetRopeExpandProgress(1 - t);
            if (t == 1) Disable();
            break;
        }
        case State::disabled: break;
    }
}

// The clamp makes the result exactly 1 at the end, which the `t == 1` tests rely on, and a zero
// duration gives 1 at once. With a delay of 0.2 and a duration of 0.1, 0.25 seconds after the
// start gives 0.5.
float Rope::Progress(float delay, float duration) const {
    return duration > 0 ? engine::Clamp01((Time::Now() - startTime - delay) / duration) : 1;
}

void Rope::SetRopeExpandProgress(float n) {
    Line().Overrides.SetFloat(engine::kLineProgress, n);
}

}  // namespace game
