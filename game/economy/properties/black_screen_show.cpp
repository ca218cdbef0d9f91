/*
 * Watches the shared teleport flag and answers it with a black screen that stays opaque for a
 * while and then fades out.
 */
#include "game/economy/properties/black_screen_show.h"

#include "engine/reflect/description.h"
#include "engine/ui/image.h"
#include "game/economy/properties/interactive_panel_container.h"

namespace game {

ENGINE_TYPE(BlackScreenShow);

void BlackScreenShow::Describe(Description<BlackScreenShow>& type) {
    type.Field("BlackScreen", &BlackScreenShow::BlackScreen);
}

void BlackScreenShow::OnFrame() {
    if (!InteractivePanelContainer::TeleportState() || !BlackScreen) return;
    // Lowered before the routine starts, or the next frame would start a second fade.
    InteractivePanelContainer::SetTeleportState(false);
    BlackScreen->Host().SetActive(true);
    StartRoutine(Fade());
}

Routine BlackScreenShow::Fade() {
    co_await engine::Seconds(kOpaqueSeconds);
    // A fixed step each frame, as the screen has always faded.
    while (BlackScreen->Color.a > 0) {
        BlackScreen->Color.a -= kFadeEachFrame;
        co_await engine::NextFrame();
    }
    // Restored for the next showing, because the fade starts from whatever alpha it finds.
    BlackScreen->Color.a = 1;
    InteractivePanelContainer::SetTeleportState(false);
    BlackScreen->Host().SetActive(false);
}

}  // namespace game
