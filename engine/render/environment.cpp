/*
 * Names the fields of the environment, its fog and its ambient light for reflection, and finds the
 * environment in force.
 */
#include "engine/render/environment.h"

#include "engine/reflect/description.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene.h"

namespace engine {

ENGINE_TYPE(Environment);

void Fog::Describe(Description<Fog>& type) {
    type.Field("Enabled", &Fog::Enabled)
        .Field("Color", &Fog::Color)
        .Field("Start", &Fog::Start)
        .Field("End", &Fog::End);
}

void AmbientLight::Describe(Description<AmbientLight>& type) {
    type.Field("Above", &AmbientLight::Above).Field("Below", &AmbientLight::Below);
}

void Environment::Describe(Description<Environment>& type) {
    type.Field("Sky", &Environment::Sky)
        .Field("SkyRotation", &Environment::SkyRotation)
        .Field("Ambient", &Environment::Ambient)
        .Field("Fog", &Environment::Fog);
}

Ref<Environment> Environment::Current() {
    // Environments join this list when enabled and leave it when disabled. If several are in it,
    // the last one wins, and the scenes are searched only when it is empty.
    const auto& live = LiveList<Environment>::Members();
    // The search finds one that is asked for while its scene is still being created.
    return live.empty() ? FindInScenes<Environment>() : Ref(live.back());
}

}  // namespace engine
