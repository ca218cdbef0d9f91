/*
 * Keeps icons on the screen over targets in the world. Each frame the static mark is handled
 * first, then the dynamic ones are hidden or placed, and last the arrows are switched by whether
 * they have a target. Adding clones a view and returns a shared pointer, and that same pointer is
 * what removal needs. Positions are worked out in viewport units, from 0 to 1 across the screen,
 * and become pixels only in `Place`.
 */
#include "game/marks/screen/ui_mark_manager.h"

#include "engine/reflect/description.h"
#include "engine/render/camera.h"
#include "game/core/maths/fast_math.h"
#include "game/marks/screen/mark_lists.h"
#include "game/marks/screen/ui_mark_view.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"

namespace game {
namespace {

constexpr Vec2 CenterViewPort{0.5f, 0.5f};
/// Without a player, distances are measured from this viewport point.
constexpr Vec3 kViewerPoint{0.5f, 0.5f, 0.5f};
/// Viewport units from the centre: beyond every edge, for an edge point to be found on the way.
constexpr float kBeyondTheEdges = 2;

}  // namespace

ENGINE_TYPE(UIMarkManager);

void UIMarkManager::Describe(Description<UIMarkManager>& type) {
    type.Field("m_StaticMark", &UIMarkManager::m_StaticMark)
        .Field("m_Camera", &UIMarkManager::m_Camera)
        .Field("m_RectView", &UIMarkManager::m_RectView)
        .Field("m_DialogWindow", &UIMarkManager::m_DialogWindow)
        .Field("m_MarksData", &UIMarkManager::m_MarksData)
        .Field("m_MarkParent", &UIMarkManager::m_MarkParent)
        .Field("m_UIMarkSimplePrefab", &UIMarkManager::m_UIMarkSimplePrefab)
        .Field("m_ArrowData", &UIMarkManager::m_ArrowData)
        .Field("m_ArrowParent", &UIMarkManager::m_ArrowParent)
        .Field("m_ArrowPrefab", &UIMarkManager::m_ArrowPrefab);
}

std::shared_ptr<MarkContainer> UIMarkManager::AddDinamicMark(Ref<Object> target, std::string_view markType) {
    // Looked up before cloning, so an unlisted type throws without leaving a stray view behind.
    const MarkDetails& details = m_MarksData->GetMarkByType(markType);
    return m_DinamicMarks.emplace_back(
        std::make_shared<MarkContainer>(CloneWith(*m_UIMarkSimplePrefab, m_MarkParent), target, details));
}

void UIMarkManager::RemoveDinamicMarks(const std::shared_ptr<MarkContainer>& mark) {
    // Only a container still in the list is freed, so removing one twice, or passing null, does
    // nothing.
    if (std::erase(m_DinamicMarks, mark) > 0) mark->FreeResources();
}

void UIMarkManager::ActivateStaticMark(bool shown) {
    if (!m_StaticMark.mark) return;
    Object& view = m_StaticMark.mark->Host();
    if (view.IsSwitchedOn() != shown) view.SetActive(shown);
}

std::shared_ptr<ArrowContainer> UIMarkManager::AddArrow(Ref<Object> target, std::string_view markType) {
    const ArrowDetails& details = m_ArrowData->GetArrowByType(markType);
    return m_ArrowContainers.emplace_back(
        std::make_shared<ArrowContainer>(CloneWith(*m_ArrowPrefab, m_ArrowParent), target, details));
}

void UIMarkManager::RemoveArrow(const std::shared_ptr<ArrowContainer>& arrow) {
    if (std::erase(m_ArrowContainers, arrow) > 0) arrow->FreeResources();
}

float UIMarkManager::GetDistance(const MarkContainer& mark) const {
    // Both callers test the target beforehand, so this 0 does not decide whether a mark shows.
    if (!mark.Target) return 0;
    const Ref<PlayerInteractionsManager> player = PlayerInteractionsManager::instance;
    return Distance(player ? player->GetPlayerPosition() : m_Camera->ViewportToWorld(kViewerPoint),
                    mark.Target->Position());
}

void UIMarkManager::OnFrame() {
    if (m_StaticMark.mark) ShowStaticMark();
    for (const auto& container : m_DinamicMarks) {
        const bool shown = ShouldShow(*container);
        container->mark->Hide(!shown);
        if (shown) Place(*container);
    }
    // An arrow without a target would otherwise stand on where its last one was.
    for (const auto& container : m_ArrowContainers) container->arrow->Activative(static_cast<bool>(container->Target));
}

void UIMarkManager::ShowStaticMark() {
    if (!IsCanViewMark() || !m_StaticMark.Target) {
        m_StaticMark.mark->Hide(true);
        return;
    }
    const float distance = GetDistance(m_StaticMark);
    // With a minimum of 3, a target at 2.5 metres hides the mark and one at exactly 3 shows it. A
    // minimum of 0 switches the test off.
    const bool near = m_StaticMark.MinDistanceView > 0 && distance < m_StaticMark.MinDistanceView;
    m_StaticMark.mark->Hide(near);
    if (near) return;
    Place(m_StaticMark);
    // Other kinds of view have no distance label and are just placed.
    if (auto* view = dynamic_cast<UIMarkView*>(m_StaticMark.mark.Get())) view->UpdateDistanceLabel(distance);
}

void UIMarkManager::Place(const MarkContainer& mark) {
    const engine::Rect screen = m_Camera->PixelRect();
    // On a 1920 by 1080 view starting at the origin, (0.75, 0.5) lands on pixel (1440, 540).
    mark.mark->Host().SetPosition(Vec3::FromXY(screen.Min() + Scale(screen.Size(), ViewportPositionOf(mark))));
}

bool UIMarkManager::ShouldShow(const MarkContainer& mark) const {
    // The target must be tested before it is used. `Place` relies on this check too, since it
    // reads the target's position without one.
    return IsCanViewMark() && mark.Target && mark.Target->IsActive() && GetDistance(mark) >= mark.MinDistanceView;
}

Vec2 UIMarkManager::ViewportPositionOf(const MarkContainer& mark) const {
    const Vec3 point = m_Camera->WorldToViewport(mark.Target->Position() + mark.offset);
    // A negative z is behind the camera. Subtracting from the centre turns the direction round: a
    // projection at (0.7, 0.5) gives (-0.2, 0), which sends the mark to the left edge.
    if (point.z < 0) {
        // Behind the camera the projection is mirrored.
        return EdgeTowards(CenterViewPort - m_Camera->WorldToViewport(mark.Target->Position()).XY());
    }
    // Inside the rectangle the mark sits on its target. If the right edge is at 0.95, a point at
    // (1.4, 0.5) is drawn at (0.95, 0.5) instead.
    return m_RectView.Contains(point.XY()) ? point.XY() : EdgeTowards(point.XY() - CenterViewPort);
}

Vec2 UIMarkManager::EdgeTowards(Vec2 direction) const {
    // A point exactly at the centre has no direction to lengthen, so it goes to the bottom edge.
    if (direction == Vec2::Zero()) direction = Vec2::Down();
    const Vec3 centre = Vec3::FromXY(CenterViewPort);
    // The line has to end outside the rectangle to cross its edge, however short the direction:
    // (0.3, 0.4) is stretched to (1.2, 1.6), ending at (1.7, 2.1). This counts on the rectangle
    // containing the centre.
    const Vec3 outside = centre + FastMath::SetVectorLength(Vec3::FromXY(direction), kBeyondTheEdges);
    return FastMath::LineIntersectionRect(centre, outside, m_RectView).XY();
}

}  // namespace game
