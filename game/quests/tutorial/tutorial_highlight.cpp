/*
 * Keeps one hole for its object and has the tutorial's darkening cut it while the component is
 * enabled. The hole is made once and then kept, so disabling and enabling again reuses it.
 */
#include "game/quests/tutorial/tutorial_highlight.h"

#include "engine/reflect/description.h"
#include "engine/render/renderer.h"
#include "engine/ui/widget.h"
#include "game/quests/tutorial/tutorial_fade_image.h"
#include "game/quests/tutorial/tutorial_hole.h"

namespace game::Ulq {

ENGINE_TYPE(TutorialHighlight);

void TutorialHighlight::Describe(Description<TutorialHighlight>& type) {
    type.Field("tutorialFade", &TutorialHighlight::tutorialFade);
}

std::shared_ptr<TutorialHole> TutorialHighlight::Hole() {
    if (hole) return hole;
    if (const auto widget = Host().Find<engine::Widget>()) {
        hole = std::make_shared<RectTransformTutorialHole>(widget, true);
    } else if (const auto renderer = Host().Find<engine::Renderer>(); renderer && tutorialFade) {
        hole = std::make_shared<RendererTutorialHole>(renderer, tutorialFade, true);
    }
    // When nothing could be made the member stays empty, so a later call tries again, for instance
    // once tutorialFade is set.
    return hole;
}

void TutorialHighlight::OnEnable() {
    if (tutorialFade) tutorialFade->AddHole(Hole());
}

void TutorialHighlight::OnDisable() {
    // Looks at the member instead of calling Hole, which could create a hole just to remove it.
    if (tutorialFade && hole) tutorialFade->RemoveHole(hole);
}

}  // namespace game::Ulq
