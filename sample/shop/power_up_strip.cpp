#include "sample/shop/power_up_strip.h"

#include "engine/ui/layouts.h"
#include "game/ui/hud/power_up_time_status.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/widgets.h"

namespace sample::ui {
namespace {

constexpr float kItem = 72;  ///< side of an item, and the strip's height
/// Left of the quick-use and ammunition buttons and above the skills' row, which would take its presses.
constexpr Vec2 kStripCorner{-600, -170};

PowerUpTimeStatusItem& StatusItemTemplate() {
    Object& root = SharedTemplate("UI/PowerUpStatus", [](Object& item) {
        SetArea(item, Pinned(kLeft, {}, {kItem, kItem}));
        auto& status = item.Add<PowerUpTimeStatusItem>();
        status.ShowedImage = AddImage(item, "Icon", Filling(10), nullptr, kText);
        status.ShowedImage->StopsPointers = true;  // a press on the icon asks for the power-up's tooltip
        status.Filler = AddImage(item, "Filler", Filling(4), SpriteOf(Plate::Disc), kVeil);
        status.Filler->FillMode = FillMode::Upwards;
        status.TimerText = AddLabel(item, "Timer", Pinned(kBottom, {0, -22}, {kItem, 30}), "", {26, kAccent});
        status.ShowDescriptionOnClick = true;
    });
    return root.Get<PowerUpTimeStatusItem>();
}

}  // namespace

void AddPowerUpStrip() {
    Image& strip = AddImage(Sheet(HudSheet::Displays), "PowerUps", Pinned(kTopRight, kStripCorner, {kItem, kItem}),
                            SpriteOf(Plate::Pill), kGlass);
    auto& panel = strip.Host().Add<PowerUpTimeStatusPanel>();
    panel.ContentContainer = strip.Host();
    panel.StatusItemPrefab = StatusItemTemplate();
    auto& grid = strip.Host().Add<GridLayout>();
    grid.CellSize = {kItem, kItem};
    grid.Columns = 8;
    panel.GridLayoutGroup = grid;
    strip.SetEnabled(false);
}

}  // namespace sample::ui
