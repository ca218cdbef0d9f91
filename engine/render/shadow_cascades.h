#pragma once

#include "engine/math/matrix.h"

namespace engine {

enum class Cascade {
    Near,       ///< sharp, of everything just in front of the camera, drawn in each frame
    NearStill,  ///< what has stood still in the near box, kept apart while the box and it stay
    Far,        ///< coarse, of the scenery all around, drawn when that changes
};

/// The two boxes in which the sun throws shadows. They share their axes and their range of depth.
struct ShadowCascades {
    static constexpr int kNearPixels = 1536;
    static constexpr int kFarPixels = 2048;

    Mat4 Near;
    Mat4 Far;

    bool operator==(const ShadowCascades&) const = default;

    static ShadowCascades Around(Vec3 eye, Vec3 eyeForward, Vec3 sunDirection);
};

}  // namespace engine
