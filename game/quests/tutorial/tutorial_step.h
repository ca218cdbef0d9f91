#pragma once

#include <string_view>

#include "game/quests/tutorial/tutorial_manager.h"

namespace game {

/// What the tutorial does around the quest task that plays one of its steps, found by the task's text.
struct TutorialStep {
    std::string_view name;
    TypeTextTutorial shownText = TypeTextTutorial::None;   ///< at the start
    TypeTextTutorial hiddenText = TypeTextTutorial::None;  ///< at the finish
    void (*start)(TutorialManager&) = nullptr;
    /// `reached` tells a won step from one that ended otherwise, as by death or a skip.
    void (*finish)(TutorialManager&, bool reached) = nullptr;

    /// The step of that name, or none for an ordinary task.
    static const TutorialStep* Named(std::string_view taskText);
    /// Does nothing when there is no tutorial manager.
    static void Start(std::string_view taskText);
    static void Finish(std::string_view taskText, bool reached);
};

}  // namespace game
