#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/live_list.h"

namespace engine {

class Mesh;

/// Haze that grows evenly with distance from the camera.
struct Fog {
    bool Enabled = false;
    engine::Color Color = engine::Color::Grey();
    float Start = 0;  ///< metres
    float End = 300;

    bool operator==(const Fog&) const = default;

    static void Describe(Description<Fog>& type);
};

/// The light that comes from everywhere: from above on what faces up, from below on what faces down.
struct AmbientLight {
    Color Above{0.6f, 0.62f, 0.68f};
    Color Below{0.45f, 0.43f, 0.4f};

    bool operator==(const AmbientLight&) const = default;

    static void Describe(Description<AmbientLight>& type);
};

/// A scene's sky, ambient light and fog.
class Environment : public Component {
public:
    /// Drawn round the camera behind everything else, unlit, each triangle over those before it.
    Ref<Mesh> Sky;
    float SkyRotation = 0;  ///< degrees that the sky is turned about the vertical
    AmbientLight Ambient;
    engine::Fog Fog;

    /// The one in force; empty when the scenes have none.
    static Ref<Environment> Current();

    static void Describe(Description<Environment>& type);

private:
    void OnEnable() override { entry_.Join(*this); }
    void OnDisable() override { entry_.Leave(); }

    LiveList<Environment>::Entry entry_;
};

}  // namespace engine
