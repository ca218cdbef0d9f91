#include "game/core/shell/key_answer.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/button.h"

namespace game {

void KeyAnswer::Enable(Ref<engine::Button> button) {
    if (button) engine::AddUnique(buttons_, button);
}

void KeyAnswer::Disable(const Ref<engine::Button>& button) {
    std::erase(buttons_, button);
}

void KeyAnswer::Answer(engine::Key key, const Ref<engine::Button>& button) {
    if (!button || !engine::Input::WasPressed(key)) return;
    // The newest that a finger could press answers: one on a page faded out of use does not.
    const auto usable = std::find_if(buttons_.rbegin(), buttons_.rend(),
                                     [](const Ref<engine::Button>& each) { return each && each->IsUsable(); });
    if (usable == buttons_.rend() || *usable != button) return;
    if (std::exchange(answeredFrame_, Time::FrameCount()) != Time::FrameCount()) button->Click();
}

}  // namespace game
