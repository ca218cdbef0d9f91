#include "sample/arsenal/ammo_button.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/economy/items/weapon_items.h"
#include "game/ui/hud/player_equipment_ammo_display.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/widgets.h"

namespace sample {

void AddAmmoButton() {
    // Beside the health kit and body armour buttons, in the same row.
    constexpr float kRight = 500;
    Object& disc = ui::AddHudDisc(ui::Sheet(ui::HudSheet::Displays), "BuyAmmo",
                                  ui::Pinned(ui::kTopRight, {-kRight, -160}, {84, 84}), Icon::Bullet, ui::kMoney);
    auto& display = disc.Add<PlayerEquipmentAmmoDisplay>();
    for (const Ref<GameItemAmmo>& item : FindAllInScenes<GameItemAmmo>()) {
        const auto kind = static_cast<std::size_t>(item->AmmoType);
        if (item->AmmoType == AmmoTypes::None) continue;
        if (display.PatronsGameItem.size() <= kind) display.PatronsGameItem.resize(kind + 1);
        display.PatronsGameItem[kind] = item;
    }
    // The menu's hidden shop button, which opens the shop page over the game.
    display.AmmoButton = ui::Sheet(ui::HudSheet::Displays).FindChild("MenuButtons/Shop")->Get<Button>();
    ui::MakeButton(disc).Clicked.Connect(display, &PlayerEquipmentAmmoDisplay::UseEquipmentItemAmmo);
}

}  // namespace sample
