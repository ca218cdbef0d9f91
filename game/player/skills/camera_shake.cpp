/*
 * Shakes the host by random offsets for a configured time, then runs a callback and restores the
 * position. Shake looks up the configuration and starts the routine that does the moving.
 */
#include "game/player/skills/camera_shake.h"

#include <algorithm>

#include "engine/reflect/description.h"
#include "engine/scene/routine.h"

namespace game {

ENGINE_TYPE(CameraShake);

void CameraShake::ShakeConfig::Describe(Description<ShakeConfig>& type) {
    type.Field("name", &ShakeConfig::name)
        .Field("magnitude", &ShakeConfig::magnitude)
        .Field("duration", &ShakeConfig::duration);
}

void CameraShake::Describe(Description<CameraShake>& type) {
    type.Field("shakeConfigs", &CameraShake::shakeConfigs);
}

void CameraShake::Shake(std::string_view name, std::function<void()> actionDone) {
    // A call without a callback leaves one that is still waiting in place.
    if (actionDone) doneShake = std::move(actionDone);
    const auto found = std::ranges::find(shakeConfigs, name, &ShakeConfig::name);
    const ShakeConfig config = found == shakeConfigs.end() ? ShakeConfig{} : *found;
    Log::Info("Call Shake Camera !!!!!!!!!");
    magnitude = config.magnitude;
    duration = config.duration;
    StartRoutine(ShakeRoutine());
}

Routine CameraShake::ShakeRoutine() {
    const Vec3 rest = Host().LocalPosition();
    // A duration of 0 skips the loop, so an unknown name still gets its callback.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        // Each offset is added to the rest position, not to the last one, so the shake cannot
        // drift: a magnitude of 0.2 keeps x and y within 0.2 of rest.
        Host().SetLocalPosition(rest +
                                Vec3{Random().Range(-magnitude, magnitude), Random().Range(-magnitude, magnitude), 0});
        co_await engine::NextFrame();
    }
    if (const auto done = std::exchange(doneShake, {})) done();
    Host().SetLocalPosition(rest);
}

}  // namespace game
