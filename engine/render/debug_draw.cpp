/*
 * Keeps one list of timed line segments and turns it into eye-facing ribbons in a draw list. Boxes
 * and spheres are broken into single lines, so one expiry rule serves them all. A task in the
 * input phase removes lines whose time has passed, while Submit only reads, so several lists can
 * show the same lines.
 */
#include "engine/render/debug_draw.h"

#include "engine/base/run_state.h"
#include "engine/render/draw_list.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr int kCircleSegments = 24;
constexpr float kWidthPerMetre = 0.003f;  ///< about two pixels at any distance

struct Segment {
    Vec3 From, To;
    engine::Color Color;
    float Until = 0;
};

RunState<std::vector<Segment>> segments;

const FrameTask kExpire(Phase::Input, [] {
    if (auto* lines = segments.IfUsed()) {
        // A line given zero seconds has Until equal to the time it was added, so it lasts only
        // until this next runs.
        std::erase_if(*lines, [](const Segment& segment) { return segment.Until <= Time::Now(); });
    }
});

}  // namespace

void DebugDraw::Line(Vec3 from, Vec3 to, Color color, float seconds) {
    segments->push_back({from, to, color, Time::Now() + seconds});
}

void DebugDraw::Box(Vec3 centre, Vec3 size, Quat rotation, Color color, float seconds) {
    const auto corner = [&](int bits) {
        return centre + rotation * Scale(size / 2, {bits & 1 ? 1.0f : -1, bits & 2 ? 1.0f : -1, bits & 4 ? 1.0f : -1});
    };
    for (int from = 0; from < 8; ++from) {
        for (const int axis : {1, 2, 4}) {
            // Corners joined by an edge differ in one bit. Starting only where that bit is clear
            // gives each of the 12 edges once: corner 0 starts three, corner 7 none.
            if (!(from & axis)) Line(corner(from), corner(from | axis), color, seconds);
        }
    }
}

void DebugDraw::Sphere(Vec3 centre, float radius, Color color, float seconds) {
    for (const Vec3 axis : {Vec3::Right(), Vec3::Up(), Vec3::Forward()}) {
        const auto point = [&](int step) {
            // Each step turns 15 degrees, and step 24 comes back to the start, which closes the
            // ring.
            return centre + Quat::AngleAxis(360.0f * step / kCircleSegments, axis) * AnyPerpendicular(axis) * radius;
        };
        for (int step = 0; step < kCircleSegments; ++step) Line(point(step), point(step + 1), color, seconds);
    }
}

void DebugDraw::Submit(DrawList& list) {
    if (segments->empty()) return;
    list.BeginShapes({{.Blend = Blend::Alpha, .Fogged = false}}, list.EyePosition());
    for (const Segment& segment : *segments) {
        const auto end = [&](Vec3 point) {
            // Width in metres grows with distance, 0.03 at 10 metres, which cancels the shrinking
            // of perspective.
            return RibbonPoint{point, Distance(point, list.EyePosition()) * kWidthPerMetre, segment.Color};
        };
        list.AddRibbon(std::array{end(segment.From), end(segment.To)});
    }
}

}  // namespace engine
