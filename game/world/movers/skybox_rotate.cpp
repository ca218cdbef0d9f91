/*
 * Sets the sky's angle from the clock alone, with nothing accumulated: a full turn takes 360 /
 * 0.35, about 1029 seconds.
 */
#include "game/world/movers/skybox_rotate.h"

#include "engine/reflect/description.h"
#include "engine/render/environment.h"

namespace game {

ENGINE_TYPE(SkyboxRotate);

void SkyboxRotate::OnStep() {
    if (const auto environment = engine::Environment::Current()) {
        environment->SkyRotation = Time::Now() * kDegreesPerSecond;
    }
}

}  // namespace game
