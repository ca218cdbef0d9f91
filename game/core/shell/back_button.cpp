/*
 * Lets the Escape key click the button on its object. All these components share one KeyAnswer,
 * which each joins on enabling, leaves on disabling and asks every frame.
 */
#include "game/core/shell/back_button.h"

#include "engine/ui/button.h"
#include "game/core/shell/key_answer.h"

namespace game {
namespace {

engine::RunState<KeyAnswer> stack;

}  // namespace

ENGINE_TYPE(BackButton);

void BackButton::OnEnable() {
    button_ = Host().Find<engine::Button>();
    stack->Enable(button_);
}

void BackButton::OnDisable() {
    stack->Disable(button_);
}

void BackButton::OnFrame() {
    stack->Answer(engine::Key::Escape, button_);
}

}  // namespace game
