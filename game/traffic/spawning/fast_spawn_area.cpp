/*
 * Notes when the player was last met in any zone and judges presence by the age of that one time,
 * so leaving a zone shows only after dt seconds.
 */
#include "game/traffic/spawning/fast_spawn_area.h"

#include "engine/physics/collider.h"
#include "engine/reflect/description.h"

namespace game {
namespace {

/// Shared by every zone; 0 until the player has stood in one.
engine::RunState<float> lastTimeTriggerStay;

}  // namespace

ENGINE_TYPE(FastSpawnArea);

void FastSpawnArea::Describe(Description<FastSpawnArea>& type) {
    type.Field("DebugLog", &FastSpawnArea::DebugLog);
}

bool FastSpawnArea::PlayerInArea() {
    // Without the test for 0, the first second on the clock would count as a stay.
    return *lastTimeTriggerStay != 0 && Time::Now() - *lastTimeTriggerStay < dt;
}

void FastSpawnArea::OnTriggerStay(engine::Collider& other) {
    if (DebugLog) Log::Info("{}", other.Host().Name());
    if (other.Host().Tag() != "Player") return;
    *lastTimeTriggerStay = Time::Now();
    if (DebugLog) Log::Info("Игрок в зоне.");
}

}  // namespace game
