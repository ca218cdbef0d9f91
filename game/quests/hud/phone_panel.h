#pragma once

#include "game/prelude.h"

namespace game {

/// An incoming call, which rings for a while and runs its action if the player answers.
class PhonePanel : public Component {
public:
    static constexpr float DefaultCallTime = 10;  ///< seconds

    void Call(engine::Action actionOnAnswer, float callTime = DefaultCallTime);
    void AnswerCall();
    void CancelCall();
    void ClosePanel() { Host().SetActive(false); }

    static void Describe(Description<PhonePanel>& type);

private:
    void OnFrame() override;

    engine::Action answerAction;
    float timer = 0;  ///< seconds of play left to answer
};

}  // namespace game
