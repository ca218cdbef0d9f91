/*
 * Lets the Return key click the button on its object. This stack is separate from the one for
 * Escape, so a different button can be the newest in each.
 */
#include "game/core/shell/main_button.h"

#include "engine/ui/button.h"
#include "game/core/shell/key_answer.h"

namespace game {
namespace {

engine::RunState<KeyAnswer> stack;

}  // namespace

ENGINE_TYPE(MainButton);

void MainButton::OnEnable() {
    button_ = Host().Find<engine::Button>();
    stack->Enable(button_);
}

void MainButton::OnDisable() {
    stack->Disable(button_);
}

void MainButton::OnFrame() {
    stack->Answer(engine::Key::Return, button_);
}

}  // namespace game
