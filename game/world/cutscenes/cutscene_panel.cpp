/*
 * Switches the menu manager between the cut-scene panel and the HUD, keeping no state of its own.
 */
#include "game/world/cutscenes/cutscene_panel.h"

#include "engine/animation/animator.h"
#include "engine/reflect/description.h"
#include "game/core/shell/menu_panel_manager.h"

namespace game {

ENGINE_TYPE(CutscenePanel);

void CutscenePanel::Describe(Description<CutscenePanel>& type) {
    type.Field("CutsceneAnimator", &CutscenePanel::CutsceneAnimator)
        .Field("mainAnimator", &CutscenePanel::mainAnimator)
        .Field("MenuManager", &CutscenePanel::MenuManager);
}

void CutscenePanel::Open() {
    MenuManager->OpenPanel(CutsceneAnimator);
}

void CutscenePanel::Close() {
    // There is no memory of what was shown before Open: mainAnimator comes up in either case.
    MenuManager->OpenPanel(mainAnimator);
}

}  // namespace game
