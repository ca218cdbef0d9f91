#pragma once

#include "sample/prelude.h"

namespace engine {
class Camera;
}  // namespace engine

namespace sample {

/// Draws what the camera sees as a cross-hatched sketch.
void AddSketchLook(engine::Camera& camera);

}  // namespace sample
