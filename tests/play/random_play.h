#pragma once

#include "engine/scene/random.h"
#include "tests/support/playthrough.h"

namespace test {

/// A playthrough by somebody who presses everything: keys, buttons, drags, the back key and the phone's home button.
/// Now and then the hero is put beside a car or a person.
class RandomPlay : public Playthrough {
protected:
    /// Plays for that many real seconds, and checks the world's health as it goes. The seed decides every move.
    void PlayAtRandom(std::uint64_t seed, float seconds, const std::function<void()>& afterEachMove = {});

private:
    void MakeAMove();
    void ToggleAKey();
    void TapAButton();
    void TouchAndLift(engine::Vec2 from, engine::Vec2 to, int frames);
    engine::Vec2 AnyPoint();
    void VisitSomebody();
    void LeaveAndReturn();
    void CheckHealth();

    engine::RandomStream random_;
};

}  // namespace test
