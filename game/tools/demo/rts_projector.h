#pragma once

#include "game/core/bases/scene_instance.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// Marks the point that the player picked on the ground with a pulsing ring of light.
class RTSProjector : public Component, public SceneInstance<RTSProjector> {
public:
    /// A flat disc of radius 1 under the projector, standing in for its light.
    Ref<engine::MeshRenderer> Projector;
    float AnimTimeout = 0.5f;  ///< seconds that a pulse lasts
    float Distance = 10;       ///< metres above the point
    float FovMax = 12;         ///< degrees
    float FovMin = 4;          ///< degrees

    void Project(Vec3 position, Color color);
    void Enable();
    void Disable();
    /// Degrees, as the projector's light spreads now.
    float FieldOfView() const { return fieldOfView_; }

    static void Describe(Description<RTSProjector>& type);

private:
    void OnCreate() override { Register(); }
    void OnFrame() override;
    void SetFieldOfView(float degrees);

    float timeout_ = 0;
    float fieldOfView_ = 0;
};

}  // namespace game
