/*
 * Decides which of several enabled buttons a key press clicks. The entries hold a button at most
 * once, oldest first. Each button's component calls Answer every frame, which refreshes that
 * button's entry, searches from the back for the newest reachable one, and clicks only if that is
 * the caller's own.
 */
#include "game/core/shell/key_answer.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/button.h"

namespace game {

void KeyAnswer::Enable(Ref<engine::Button> button) {
    if (!button) return;
    // Removing it first keeps the entry unique and makes a button that is enabled again the
    // newest.
    Disable(button);
    entries_.push_back({button, button->IsUsable()});
}

void KeyAnswer::Disable(const Ref<engine::Button>& button) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.button == button; });
}

void KeyAnswer::Track(const Ref<engine::Button>& button) {
    const auto seen = std::ranges::find(entries_, button, &Entry::button);
    if (seen == entries_.end()) return;
    const bool usable = button->IsUsable();
    // With A and B in the list and A coming back into use, the order becomes B, A. Going out of
    // use only updates the flag and keeps the place.
    if (usable && !seen->usable) {
        entries_.erase(seen);
        entries_.push_back({button, true});
    } else {
        seen->usable = usable;
    }
}

void KeyAnswer::Answer(engine::Key key, const Ref<engine::Button>& button) {
    if (!button) return;
    // Done before the key is tested, so that a change of use is also noticed in the frames without
    // a press.
    Track(button);
    if (!engine::Input::WasPressed(key)) return;
    // The newest that a finger could press answers: one on a page faded out of use, or under another page, does not.
    const auto usable = std::find_if(entries_.rbegin(), entries_.rend(),
                                     [](const Entry& each) { return each.button && each.button->IsReachable(); });
    if (usable == entries_.rend() || usable->button != button) return;
    // The frame number is stored before the click runs. If the click uncovers another button that
    // asks later in the same frame, the numbers match and it stays unclicked.
    if (std::exchange(answeredFrame_, Time::FrameCount()) != Time::FrameCount()) button->Click();
}

}  // namespace game
