/*
 * Leaves marks where its object has been and draws a ribbon back through them. The late-frame hook
 * adds and expires marks; bounds and drawing read the same list.
 */
#include "engine/render/trail_renderer.h"

#include "engine/reflect/description.h"
#include "engine/render/draw_list.h"
#include "engine/scene/time.h"

namespace engine {

ENGINE_TYPE(TrailRenderer);

void TrailRenderer::Describe(Description<TrailRenderer>& type) {
    type.Extends<Renderer>()
        .Field("Lifetime", &TrailRenderer::Lifetime)
        .Field("MinSpacing", &TrailRenderer::MinSpacing)
        .Field("StartWidth", &TrailRenderer::StartWidth)
        .Field("EndWidth", &TrailRenderer::EndWidth)
        .Field("StartColor", &TrailRenderer::StartColor)
        .Field("EndColor", &TrailRenderer::EndColor);
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

float TrailRenderer::Age(const Mark& mark) const {
    // Subtracted in double before it is narrowed, so that a small age stays precise late in a long
    // run.
    return static_cast<float>(Time::Exact(Clock::Game) - mark.Time);
}

void TrailRenderer::OnLateFrame() {
    std::erase_if(marks_, [this](const Mark& mark) { return Age(mark) > Lifetime; });
    // The newest mark is the last, so a resting object adds none until its marks have expired.
    if (marks_.empty() || Distance(marks_.back().Position, Host().Position()) > MinSpacing) {
        marks_.push_back({Host().Position(), Time::Exact(Clock::Game)});
    }
}

Bounds TrailRenderer::WorldBounds() const {
    Bounds bounds{Host().Position()};
    for (const Mark& mark : marks_) bounds.Include(mark.Position);
    bounds.Extents += Vec3::One() * std::max(StartWidth, EndWidth);
    return bounds;
}

void TrailRenderer::Submit(DrawList& list) const {
    std::vector<RibbonPoint> ribbon{{Host().Position(), StartWidth, StartColor, 0}};
    for (auto mark = marks_.rbegin(); mark != marks_.rend(); ++mark) {
        // A mark just laid lies at the object itself and would give a stretch of no length.
        if (mark->Position == ribbon.back().Position) continue;
        // 0 for a new mark, 1 at the end of its life: with the defaults, a mark 0.25 s old gets
        // 0.5 and a width of 0.1.
        const float age = InverseLerp(0, Lifetime, Age(*mark));
        ribbon.push_back({mark->Position, Lerp(StartWidth, EndWidth, age), Lerp(StartColor, EndColor, age), age});
    }
    list.BeginShapes(CurrentSurface(), Host().Position());
    list.AddRibbon(ribbon);
}

}  // namespace engine
