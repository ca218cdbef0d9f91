/*
 * Lays panels out in a row and, frame by frame, scales them by their distance from the resting
 * point and eases the content to the nearest one. The panel count and the panels must be set
 * before Init, which records the content offset that shows each panel. Scrolling marks the start
 * and end of a drag; snapping waits until the drag is over and the row has slowed down.
 */
#include "game/ui/views/snap_scrolling.h"

#include "engine/reflect/description.h"
#include "engine/scene/time.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"

namespace game {
namespace {

constexpr float kSmallScale = 0.8f;  ///< of a panel far from the middle
constexpr float kFarShare = 0.5f;    ///< below this share of the full scale a panel is far
constexpr float kGrowth = 0.3f;      ///< added to the scale of a panel near the middle

}  // namespace

ENGINE_TYPE(SnapScrolling);

void SnapScrolling::Describe(Description<SnapScrolling>& type) {
    type.Field("panCount", &SnapScrolling::panCount)
        .Field("panOffset", &SnapScrolling::panOffset)
        .Field("snapSpeed", &SnapScrolling::snapSpeed)
        .Field("scaleOffset", &SnapScrolling::scaleOffset)
        .Field("scaleSpeed", &SnapScrolling::scaleSpeed)
        .Field("panPrefab", &SnapScrolling::panPrefab)
        .Field("scrollRect", &SnapScrolling::scrollRect)
        .Method("Init", &SnapScrolling::Init)
        .Method("DeInit", &SnapScrolling::DeInit)
        .Method("Scrolling", &SnapScrolling::Scrolling);
}

void SnapScrolling::Init() {
    contentRect = Host().Find<engine::Widget>();
    const auto count = static_cast<size_t>(std::max(panCount, 0));
    pansPos.assign(count, 0);
    pansScale.assign(count, Vec2{1, 1});
    const float width = panPrefab ? panPrefab->Size().x : 0;
    // Each panel is placed from the one before it, so the order matters. With the first at 0, a
    // width of 300 and a gap of 50, the second sits at 350 and is shown when the content is at
    // -350.
    for (size_t i = 1; i < count && i < instPans.size(); ++i) {
        auto& panel = instPans[i]->Get<engine::Widget>();
        const float x = instPans[i - 1]->Get<engine::Widget>().Offset().x + width + static_cast<float>(panOffset);
        panel.SetOffset({x, panel.Offset().y});
        pansPos[i] = -x;
    }
    isInited = true;
}

void SnapScrolling::Scrolling(bool scroll) {
    isScrolling = scroll;
    // OnFrame turns inertia off in order to snap, so each drag has to turn it on again.
    if (scroll) SetInertia(true);
}

void SnapScrolling::SetInertia(bool on) const {
    if (scrollRect) scrollRect->Inertia = on;
}

float SnapScrolling::Approach(float from, float to, float speed) {
    const float k = std::clamp(speed * Time::kStep, 0.f, 1.f);
    // Eases the share of the way covered: a k of 0.2 gives 0.104, about a tenth of the remaining
    // distance. The clamp on k keeps a high speed from overshooting the target.
    const float smooth = k * k * (3 - 2 * k);
    return to * smooth + from * (1 - smooth);
}

void SnapScrolling::OnFrame() {
    if (!isInited || !contentRect || pansPos.empty()) return;
    const float x = contentRect->Offset().x;
    // Offsets fall as the index rises, so this is true at or beyond either end of the row, where
    // inertia would carry it further out.
    if (!isScrolling && (x >= pansPos.front() || x <= pansPos.back())) SetInertia(false);
    // Must come before the snap below, as it chooses selectedPanId.
    ScalePanels(x);

    const float speed = scrollRect ? std::abs(scrollRect->Velocity().x) : 0;
    if (isScrolling) return;
    if (speed < kSnapSpeedLimit) SetInertia(false);
    if (speed <= kSnapSpeedLimit) {
        const float target = engine::At(pansPos, static_cast<size_t>(selectedPanId));
        contentRect->SetOffset({Approach(x, target, snapSpeed), contentVector.y});
    }
}

void SnapScrolling::ScalePanels(float x) {
    float nearest = std::numeric_limits<float>::infinity();
    for (size_t j = 0; j < pansPos.size() && j < instPans.size(); ++j) {
        const float distance = std::abs(x - pansPos[j]);
        if (distance < nearest) {
            nearest = distance;
            selectedPanId = static_cast<int>(j);
        }
        // With a scaleOffset of 2 and a gap of 50, a distance of 350 gives 0.29 and the small
        // scale, while 125 gives 0.8 and a scale of 1.1. At distance 0 the share is infinite and
        // is capped at 1, for a scale of 1.3.
        const float share = scaleOffset * static_cast<float>(panOffset) / distance;
        const float target = share < kFarShare ? kSmallScale : std::min(share, 1.f) + kGrowth;
        Vec2& scale = pansScale[j];
        scale = {Approach(scale.x, target, scaleSpeed), Approach(scale.y, target, scaleSpeed)};
        instPans[j]->SetLocalScale({scale.x, scale.y, 0});
    }
}

}  // namespace game
