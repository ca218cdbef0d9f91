#pragma once

#include <vector>

#include "engine/input/key.h"
#include "game/prelude.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

/// The buttons that answer one key, in the order they were enabled or came into use. Of those that a finger could
/// press, which no page in front covers, the newest answers: so the key works the page in front alone, also one that is
/// faded in over a page enabled after it.
class KeyAnswer {
public:
    void Enable(Ref<engine::Button> button);
    void Disable(const Ref<engine::Button>& button);
    /// Called each frame by each button's component: clicks it if the key went down and it is the newest.
    void Answer(engine::Key key, const Ref<engine::Button>& button);

private:
    struct Entry {
        Ref<engine::Button> button;
        bool usable = false;  ///< when last seen
    };

    /// Moves the button to the newest place when it has come into use since it was last seen.
    void Track(const Ref<engine::Button>& button);

    std::vector<Entry> entries_;
    /// The click usually closes a page, and the button that this uncovers must not take the same press.
    int answeredFrame_ = -1;
};

}  // namespace game
