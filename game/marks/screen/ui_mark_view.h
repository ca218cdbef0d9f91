#pragma once

#include "engine/math/curve.h"
#include "game/kit/palette_color.h"
#include "game/marks/screen/mark_container.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

/// The quest's screen mark: its icon pulses between two colours, and a label under it reads the distance in metres.
class UIMarkView : public UIMarkViewBase {
public:
    Ref<engine::Label> m_DistanceLabel;
    Ref<PaletteColor> m_ColorA;
    Ref<PaletteColor> m_ColorB;
    /// From m_ColorA at 0 to m_ColorB at 1, over real seconds since the start.
    engine::Curve m_Curve;

    /// Shows the whole metres of `dist`, rewriting the label only when they change.
    void UpdateDistanceLabel(float dist);

    static void Describe(Description<UIMarkView>& type);

private:
    void OnFrame() override;

    int lastDistance = -1;
};

}  // namespace game
