/*
 * Builds the tooltip's box and label and hands them to a UIDescriptor on the widget around them.
 * Only the box is switched off, so the object that carries the descriptor is not.
 */
#include "sample/ui/tooltip.h"

#include "engine/ui/label.h"
#include "game/ui/tooltip/ui_descriptor.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/widgets.h"

namespace sample::ui {
namespace {

constexpr Vec2 kTooltipSize{420, 110};

}  // namespace

void AddTooltip() {
    Object& tooltip = AddWidget(Sheet(HudSheet::Displays), "Tooltip", Centred(kCentre, {}, kTooltipSize));
    auto& descriptor = tooltip.Add<UIDescriptor>();
    Object& box = AddPanel(tooltip, "Box", Filling(), kPanel);
    descriptor.Container = box;
    descriptor.DescriptionText = AddLabel(box, "Text", Filling(14), "", {.Size = 28, .Wrap = true});
    box.SetActive(false);
}

}  // namespace sample::ui
