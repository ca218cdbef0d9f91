#include "game/core/shell/back_button.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"

namespace game {
namespace {

struct BackStack {
    std::vector<Ref<engine::Button>> buttons;  ///< in the order they were enabled
    /// The click usually closes a page, and the button that this uncovers must not take the same press.
    int answeredFrame = -1;
};

engine::RunState<BackStack> stack;

}  // namespace

ENGINE_TYPE(BackButton);

void BackButton::OnEnable() {
    button_ = Host().Find<engine::Button>();
    if (button_) engine::AddUnique(stack->buttons, button_);
}

void BackButton::OnDisable() {
    std::erase(stack->buttons, button_);
}

void BackButton::OnFrame() {
    if (!button_ || !engine::Input::WasPressed(engine::Key::Escape)) return;
    if (stack->buttons.empty() || stack->buttons.back() != button_) return;
    if (std::exchange(stack->answeredFrame, Time::FrameCount()) != Time::FrameCount()) button_->Click();
}

}  // namespace game
