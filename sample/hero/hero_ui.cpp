#include "sample/hero/hero_ui.h"

#include "engine/animation/animator.h"
#include "game/core/shell/menu_panel_manager.h"
#include "sample/controls/control_panels.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/widgets.h"

namespace sample {

void AddCrosshair(TargetManager& aiming) {
    // On the character's panel, so that it goes while driving.
    Object& panel = ControlPanelOf(ControlsType::Character);
    const ui::Area middle = ui::Centred(ui::kCentre, {}, {44, 44});
    aiming.CrosshairColor = ui::kText.WithAlpha(0.8f);
    aiming.CrosshairStart = ui::AddWidget(panel, "CrosshairStart", middle);
    aiming.CrosshairImage =
        ui::AddImage(panel, "Crosshair", middle, ui::SpriteOf(Icon::Crosshair), aiming.CrosshairColor);
}

PlayerDieManager::UILinks AddDeathScreen(Object& host) {
    Object& canvas = ui::GameCanvas();
    Object& page = ui::AddWidget(canvas, "DeathPage");
    page.SetActive(false);

    auto& pages = host.Add<MenuPanelManager>();
    pages.FirstOpen = canvas.FindChild("Game")->FindOrAdd<Animator>();
    return {
        .MenuManager = pages,
        .DeadPanel = page.Add<Animator>(),
        .BlackScreen = ui::AddImage(page, "Black", ui::Filling(), nullptr, Color::Clear()),
        .DeadMessageText = ui::AddLabel(page, "Message", ui::Filling(), "", {.Size = 130, .Tint = ui::kHealth}),
    };
}

}  // namespace sample
