/*
 * Shows a call until it is answered, cancelled or runs out of time, which counts as a cancel.
 */
#include "game/quests/hud/phone_panel.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(PhonePanel);

void PhonePanel::Describe(Description<PhonePanel>& type) {
    type.Method("AnswerCall", &PhonePanel::AnswerCall)
        .Method("CancelCall", &PhonePanel::CancelCall)
        .Method("ClosePanel", &PhonePanel::ClosePanel);
}

void PhonePanel::Call(engine::Action actionOnAnswer, float callTime) {
    answerAction = std::move(actionOnAnswer);
    Host().SetActive(true);
    timer = callTime;
}

void PhonePanel::OnFrame() {
    if (timer > 0) {
        timer -= Time::Delta();
        return;
    }
    timer = 0;
    CancelCall();
}

void PhonePanel::AnswerCall() {
    // The action leaves the field and the panel closes before it runs, so an action that starts
    // another call keeps the new one open.
    const engine::Action answer = std::exchange(answerAction, {});
    ClosePanel();
    answer();
}

void PhonePanel::CancelCall() {
    answerAction = {};
    ClosePanel();
}

}  // namespace game
