/*
 * Rewrites the distance label on request and recolours the icon every frame along a curve over
 * real time.
 */
#include "game/marks/screen/ui_mark_view.h"

#include "engine/math/scalar.h"
#include "engine/reflect/description.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

ENGINE_TYPE(UIMarkView);

void UIMarkView::Describe(Description<UIMarkView>& type) {
    type.Extends<UIMarkViewBase>()
        .Field("m_DistanceLabel", &UIMarkView::m_DistanceLabel)
        .Field("m_ColorA", &UIMarkView::m_ColorA)
        .Field("m_ColorB", &UIMarkView::m_ColorB)
        .Field("m_Curve", &UIMarkView::m_Curve);
}

void UIMarkView::UpdateDistanceLabel(float dist) {
    const int metres = engine::ToInt(dist);
    // Starting from -1 lets a first distance of 0 through.
    if (metres == lastDistance) return;
    lastDistance = metres;
    m_DistanceLabel->Text = std::to_string(metres) + " M";
}

void UIMarkView::OnFrame() {
    // The clamp holds the mix between the two colours; 0.25 gives a quarter of the way to B.
    const float t = std::clamp(m_Curve.Evaluate(Time::RealNow()), 0.f, 1.f);
    m_Image->Color = m_ColorA->color + (m_ColorB->color - m_ColorA->color) * t;
}

}  // namespace game
