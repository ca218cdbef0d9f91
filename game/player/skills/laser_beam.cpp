/*
 * Holds the drawing shared by beam skills: scrolling the texture, switching the parts on and off,
 * and stretching the beam to what it hits.
 */
#include "game/player/skills/laser_beam.h"

#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"

namespace game {
namespace {

constexpr float kMissLength = 100;  // times the direction, past the owner

}  // namespace

void ScrollBeamTexture(engine::LineRenderer& line, float length, float lengthScale, float scrollSpeed) {
    if (!line.Material) return;
    engine::TextureSlot& texture = line.Material->Values.Slot();
    // Repeats the texture by length, so it is not stretched: a length of 12 with a scale of 3
    // gives 4 repeats.
    texture.Scale = {length / lengthScale, 1};
    texture.Offset.x -= scrollSpeed * Time::Delta();
}

void LaserBeamParts::Show(bool on) const {
    beamStart.SetActive(on);
    beamEnd.SetActive(on);
    beam.SetActive(on);
}

Vec3 LaserBeamParts::Draw(Vec3 start, Vec3 dir, Vec3 missOrigin, float endOffset, LayerMask layers) const {
    beamStart.SetPosition(start);
    const auto hit = engine::Physics::CastRay(start, dir, engine::kInfinity, layers);
    // A hit 10 away with an endOffset of 0.5 ends the beam at 9.5, just short of the surface. A
    // miss is measured from missOrigin, and there the length of `dir` counts, since it is not
    // normalized.
    const Vec3 end = hit ? hit->Point - dir.Normalized() * endOffset : missOrigin + dir * kMissLength;
    beamEnd.SetPosition(end);
    beamStart.SetRotation(Quat::LookRotation(end - start));
    beamEnd.SetRotation(Quat::LookRotation(start - end));
    line.Points = {start, end};
    return end;
}

}  // namespace game
