/*
 * Draws a darkening with rectangular holes, and lets pointers through where the holes are. Changes
 * to the holes or to the smoothness only mark the image dirty; OnLateFrame measures the
 * self-updating holes and, when something changed, has RebuildHoles turn their screen rectangles
 * into fractions of the image. Draw works from those stored fractions, while IsHitAt asks the
 * holes directly.
 */
#include "game/quests/tutorial/tutorial_fade_image.h"

#include <algorithm>

#include "engine/reflect/description.h"
#include "engine/ui/brush.h"
#include "engine/ui/widget.h"
#include "game/quests/tutorial/tutorial_hole.h"

namespace game::Ulq {
namespace {

constexpr float kSmoothnessTolerance = 1e-6f;
/// The softened edge is drawn at this share of the darkening.
constexpr float kEdgeShade = 0.5f;

// The fractions hold the low corner in x and y and the high corner in z and w. An area at (100, 0)
// of size 200 by 100 with (0.25, 0, 0.75, 0.5) gives the corners (150, 0) and (250, 50).
engine::Rect Lerped(engine::Rect area, engine::Vec4 fractions) {
    return engine::Rect::FromMinMax({area.x + fractions.x * area.width, area.y + fractions.y * area.height},
                                    {area.x + fractions.z * area.width, area.y + fractions.w * area.height});
}

bool Inside(engine::Rect outer, engine::Rect inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Right() <= outer.Right() && inner.Top() <= outer.Top();
}

}  // namespace

ENGINE_TYPE(TutorialFadeImage);

void TutorialFadeImage::Describe(Description<TutorialFadeImage>& type) {
    type.Extends<engine::Image>().Field("smoothness", &TutorialFadeImage::smoothness);
}

void TutorialFadeImage::AddHole(std::shared_ptr<TutorialHole> hole) {
    // An empty pointer can arrive here, since TutorialHighlight::OnEnable passes on whatever Hole
    // returns. Refusing a duplicate also keeps the handler from being subscribed twice.
    if (!hole || std::ranges::find(Holes, hole) != Holes.end()) return;
    hole->RectChanged.Add(this, &TutorialFadeImage::SetDirty);
    Holes.push_back(std::move(hole));
    SetDirty();
}

void TutorialFadeImage::RemoveHole(const std::shared_ptr<TutorialHole>& hole) {
    const auto found = std::ranges::find(Holes, hole);
    if (found == Holes.end()) return;
    // The hole is shared and can live on after its removal, so the subscription made in AddHole
    // must end here.
    hole->RectChanged.Remove(this, &TutorialFadeImage::SetDirty);
    Holes.erase(found);
    SetDirty();
}

void TutorialFadeImage::SetSmoothness(float value) {
    if (std::abs(value - smoothness) <= kSmoothnessTolerance) return;
    smoothness = value;
    SetDirty();
}

void TutorialFadeImage::OnLateFrame() {
    // The loop runs over a copy because UpdateRect can raise RectChanged, and a listener that
    // added or removed a hole would invalidate iterators into the list itself. Measuring comes
    // before the dirty check so that a moved hole is rebuilt in the same frame.
    for (const auto& hole : std::vector(Holes)) {
        if (hole->IsAutoUpdateEnabled()) hole->UpdateRect();
    }
    if (isDirty) RebuildHoles();
}

void TutorialFadeImage::RebuildHoles() {
    if (HoleCount() > HolesSize) Log::Error("Max holes size is {}", HolesSize);
    // Beyond the limit the earliest added holes win: with seven in the list, the first five are
    // cut.
    holesLength_ = std::min(HoleCount(), HolesSize);
    const engine::Rect image = Host().Get<engine::Widget>().ScreenRect();
    // An image of no size has nothing to cut: every hole maps to nothing.
    const bool sized = image.width > 0 && image.height > 0;
    for (int i = 0; i < HolesSize; ++i) {
        if (i >= holesLength_ || !sized) {
            // Unused slots are cleared, so a removed hole leaves no old fractions in the buffer.
            holesBuffer[i] = {};
            continue;
        }
        const engine::Rect hole = engine::At(Holes, i)->GetWorldRect();
        // For an image of 1000 by 500 at the origin, a hole from (100, 100) to (300, 200) becomes
        // (0.1, 0.2, 0.3, 0.4).
        holesBuffer[i] = {(hole.x - image.x) / image.width, (hole.y - image.y) / image.height,
                          (hole.Right() - image.x) / image.width, (hole.Top() - image.y) / image.height};
    }
    aspect_ = sized ? image.width / image.height : 1;
    isDirty = false;
    ++rebuilds_;
}

// The darkening is cut into the cells of a grid through every hole's edges, and the cells inside a hole are left out;
// a thin band around each hole is drawn lighter, as its softened edge.
void TutorialFadeImage::Draw(const engine::Brush& brush, engine::Rect area, engine::Color tint) const {
    if (holesLength_ == 0) return Image::Draw(brush, area, tint);
    std::vector<engine::Rect> holes;
    std::vector<float> xs{area.x, area.Right()}, ys{area.y, area.Top()};
    // One width serves both axes, taken from the longer side, so the band is equally thick all
    // round: 0.01 of 1920 by 1080 gives 19.2.
    const float edge = smoothness * std::max(area.width, area.height);
    for (int i = 0; i < holesLength_; ++i) {
        const engine::Rect hole = Lerped(area, holesBuffer[i]);
        for (const engine::Rect& cut :
             {hole, engine::Rect{hole.x - edge, hole.y - edge, hole.width + 2 * edge, hole.height + 2 * edge}}) {
            // Cuts outside the area collapse onto its border. The cells between such equal
            // coordinates have no size and are skipped below, so nothing is drawn beyond the area.
            xs.push_back(std::clamp(cut.x, area.x, area.Right()));
            xs.push_back(std::clamp(cut.Right(), area.x, area.Right()));
            ys.push_back(std::clamp(cut.y, area.y, area.Top()));
            ys.push_back(std::clamp(cut.Top(), area.y, area.Top()));
        }
        holes.push_back(hole);
    }
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    const engine::Color edgeTint = tint.WithAlpha(tint.a * kEdgeShade);
    for (std::size_t column = 0; column + 1 < xs.size(); ++column) {
        for (std::size_t row = 0; row + 1 < ys.size(); ++row) {
            const engine::Rect cell = engine::Rect::FromMinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
            if (cell.width <= 0 || cell.height <= 0) continue;
            const auto covers = [&](engine::Rect hole) { return Inside(hole, cell); };
            // Holes are tested before bands, so a cell inside one hole stays clear even where the
            // band of a neighbouring hole overlaps it.
            if (std::ranges::any_of(holes, covers)) continue;
            const bool nearHole = std::ranges::any_of(holes, [&](engine::Rect hole) {
                return covers({hole.x - edge, hole.y - edge, hole.width + 2 * edge, hole.height + 2 * edge});
            });
            brush.Quad(cell, nearHole ? edgeTint : tint);
        }
    }
}

bool TutorialFadeImage::IsHitAt(Vec2 screenPoint) const {
    for (const auto& hole : Holes) {
        if (hole->GetWorldRect().Contains(screenPoint)) return false;
    }
    return true;
}

}  // namespace game::Ulq
