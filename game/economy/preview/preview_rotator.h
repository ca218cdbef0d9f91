#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

/// Turns the preview models all the time, and lets the player spin them with a sideways drag.
class PreviewRotator : public Component {
public:
    /// A drag value turns the models this many degrees a frame.
    static constexpr float DragSpeed = 300;
    /// What the ease back to the idle speed advances in a frame, so that it takes 100 frames.
    static constexpr float EaseStep = 0.01f;

    std::vector<Ref<Object>> RotatableTransforms;
    float normalRotationSpeed = 0.1f;  ///< degrees a frame

    float RotationSpeed() const { return rotationSpeed; }
    /// Back to the idle speed and the rotations that the models started with.
    void ResetRotators();

    static void Describe(Description<PreviewRotator>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    float drug = 0;
    float startRotationSpeed = 0;
    float rotationSpeed = 1;  ///< degrees a frame
    float x = 0;              ///< how far the speed has eased back after a drag, 0 to 1
    std::vector<Quat> defaultRotations;
};

}  // namespace game
