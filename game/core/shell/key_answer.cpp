#include "game/core/shell/key_answer.h"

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
    if (buttons_.empty() || buttons_.back() != button) return;
    if (std::exchange(answeredFrame_, Time::FrameCount()) != Time::FrameCount()) button->Click();
}

}  // namespace game
