/*
 * Writes both counts to the label anew each frame, worms above zombies with an empty line between:
 * 3 worms and 5 zombies give "3", a blank line, then "5".
 */
#include "game/tools/demo/zombie_hud.h"

#include <fmt/format.h>

#include "engine/reflect/description.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

ENGINE_TYPE(ZombieHUD);

void ZombieHUD::Describe(Description<ZombieHUD>& type) {
    type.Field("HUD", &ZombieHUD::HUD)
        .Field("text", &ZombieHUD::text)
        .Field("zombies", &ZombieHUD::zombies)
        .Field("worms", &ZombieHUD::worms);
}

void ZombieHUD::OnFrame() {
    text->Text = fmt::format("{}\n\n{}", worms, zombies);
}

}  // namespace game
