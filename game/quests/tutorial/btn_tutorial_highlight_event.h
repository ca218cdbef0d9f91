#pragma once

#include "game/prelude.h"

namespace game {

/// Tells the quests the first time that a highlighted button of the tutorial is clicked.
class BtnTutorialHighlightEvent : public Component {
public:
    /// The highlight manager clears it to hear the next click.
    bool firstClick = false;

    void SetEvent_TutorialHighlight();

    static void Describe(Description<BtnTutorialHighlightEvent>& type);

private:
    void OnCreate() override { firstClick = false; }
};

}  // namespace game
