#pragma once

#include <memory>

#include "game/prelude.h"

namespace game::Ulq {

class TutorialFadeImage;
class TutorialHole;

/// Cuts a hole in the tutorial's darkening over its object while it is enabled: over its rectangle when it is a UI
/// element, else over its renderer's screen rectangle.
class TutorialHighlight : public Component {
public:
    Ref<TutorialFadeImage> tutorialFade;

    /// Made on first use; empty for an object that is neither a UI element nor drawn.
    std::shared_ptr<TutorialHole> Hole();

    static void Describe(Description<TutorialHighlight>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<TutorialHole> hole;
};

}  // namespace game::Ulq
