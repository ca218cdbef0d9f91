/*
 * Decides from two parallel rays whether there is a wall to climb, and smooths over short gaps.
 * Both rays must hit for a wall; the lower one alone means that the edge has been reached.
 * CheckWall keeps its state between calls, so its grace is counted in calls and not in seconds.
 */
#include "game/player/sensors/climbing_sensors.h"

#include "engine/physics/physics.h"
#include "engine/reflect/description.h"
#include "engine/render/debug_draw.h"

namespace game {
namespace {

constexpr float kMemorySeconds = 0.5f;  ///< a reading older than this grants no grace

}  // namespace

ENGINE_TYPE(ClimbingSensors);

void ClimbingSensors::Describe(Description<ClimbingSensors>& type) {
    type.Field("RaycastLength", &ClimbingSensors::RaycastLength)
        .Field("DrawDebug", &ClimbingSensors::DrawDebug)
        .Field("TopPoint", &ClimbingSensors::TopPoint)
        .Field("BottomPoint", &ClimbingSensors::BottomPoint)
        .Field("playerTransform", &ClimbingSensors::playerTransform)
        .Field("HookLayerMask", &ClimbingSensors::HookLayerMask)
        .Field("maxNoWallTick", &ClimbingSensors::maxNoWallTick)
        .Field("disableTime", &ClimbingSensors::disableTime);
}

// While the sensors are disabled the memory of a wall is wiped too, so no grace is left over when
// they come back.
ClimbingSensors::Reading ClimbingSensors::CheckWall() {
    if (disabled || Time::Now() - lastCheckTime > kMemorySeconds) prevHasWall = false;
    if (disabled) return {};

    const bool top = SeesWall(*TopPoint);
    const bool bottom = SeesWall(*BottomPoint);
    Reading reading{.HasWall = top && bottom, .ShouldClimbToTop = bottom && !top};
    // Each wall that is lost anew gets the whole grace.
    if (reading.HasWall || !prevHasWall) {
        timer = 0;
    } else {
        // With maxNoWallTick at 10, the timer runs from 0 to 9 and ten readings still report the
        // lost wall; the eleventh does not. ShouldClimbToTop is left as the rays gave it, so both
        // flags can be true during the grace.
        reading.HasWall = timer < maxNoWallTick;
        timer = reading.HasWall ? timer + 1 : 0;
    }
    // The smoothed result is stored, not the raw one, or the grace would end after one reading.
    prevHasWall = reading.HasWall;
    lastCheckTime = Time::Now();
    return reading;
}

bool ClimbingSensors::SeesWall(const Object& from) const {
    const Vec3 origin = from.Position(), forward = playerTransform->Forward();
    if (DrawDebug) engine::DebugDraw::Line(origin, origin + forward * RaycastLength, Color::Green());
    return engine::Physics::CastRay(origin, forward, RaycastLength, HookLayerMask).has_value();
}

void ClimbingSensors::DisableSensorsForJumpOffTheWall() {
    disabled = true;
    CallAfter(disableTime, &ClimbingSensors::EnableSensors);
}

}  // namespace game
