#pragma once

#include "game/prelude.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// Stretches the line's texture so that one repeat spans `lengthScale` metres, and runs it along at `scrollSpeed`
/// repeats a second. The material is the line's own, shared by every beam that uses it.
void ScrollBeamTexture(engine::LineRenderer& line, float length, float lengthScale, float scrollSpeed);

/// The ends and the line of a laser beam, as the laser skill and the robot's eyes draw it.
struct LaserBeamParts {
    Object& beamStart;
    Object& beamEnd;
    Object& beam;
    engine::LineRenderer& line;

    void Show(bool on) const;
    /// Runs the beam from `start` along `dir` to what it meets, short of it by `endOffset`, or else 100 times `dir`
    /// past `missOrigin`. Gives the end.
    Vec3 Draw(Vec3 start, Vec3 dir, Vec3 missOrigin, float endOffset, LayerMask layers) const;
};

}  // namespace game
