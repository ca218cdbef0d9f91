/*
 * Runs coroutines, delayed calls, tweens, events and random draws on simulated frames and checks
 * when each takes effect. Actor supplies routines that log names as they pass their waits, and a
 * counter for calls. Tests change the time scale between runs to tell game time from real time, so
 * the order of the names shows which clock a wait follows.
 */
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Actor : Component {
    std::vector<std::string> Done;
    int Rings = 0;

    void Ring() { ++Rings; }

    // The name is taken by value, since the coroutine outlives the call that started it.
    Routine After(Wait wait, std::string name) {
        co_await wait;
        Done.push_back(name);
    }
    Routine Fail() {
        co_await NextFrame();
        throw Error("broken");
    }
    Routine Chain() {
        co_await After(Seconds(0.1f), "inner");
        Done.push_back("outer");
        co_await Fail();
        Done.push_back("unreached");
    }
    Routine HideSelf() {
        // Deactivation ends the routine, yet its body runs on to the next wait. Activating the
        // object again does not bring it back, so nothing after that wait is reached.
        Host().SetActive(false);
        Done.push_back("ran on");
        Host().SetActive(true);
        co_await After(NextFrame(), "unreached");
    }
};

using TimingTest = test::EngineTest;

TEST_F(TimingTest, OnlyFramesAndRealTimePassAtTimeScaleZero) {
    auto& actor = Make<Actor>();
    actor.StartRoutine(actor.After(Seconds(0.1f), "game"));
    actor.StartRoutine(actor.After(NextStep(), "step"));
    actor.StartRoutine(actor.After(RealSeconds(0.5f), "real"));
    actor.StartRoutine(actor.After(FrameEnd(), "end"));
    actor.StartRoutine(actor.After(Seconds(0), "zero"));
    Time::SetScale(0);
    RunSeconds(1);
    // A wait of zero seconds still ends at scale 0, and so do the frame end and the real-time
    // wait. The step and the 0.1 s of game time do not pass.
    EXPECT_THAT(actor.Done, ElementsAre("zero", "end", "real"));

    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_THAT(actor.Done, ElementsAre("zero", "end", "real", "step", "game"));
    EXPECT_EQ(Time::StepCount(), 50);
    Runtime::RunFrame(30);
    // One frame runs a limited number of steps: a frame of 30 adds just five to the fifty that one
    // second took.
    EXPECT_EQ(Time::StepCount(), 55);
}

TEST_F(TimingTest, RoutinesNestSurviveDisablingAndEndWithDeactivation) {
    auto& actor = Make<Actor>();
    const RoutineHandle chain = actor.StartRoutine(actor.Chain());
    actor.SetEnabled(false);
    RunSeconds(0.5f);
    // The chain goes on while the component is disabled. Fail() then throws inside it, which ends
    // the outer routine as well, so its handle becomes empty.
    EXPECT_THAT(actor.Done, ElementsAre("inner", "outer"));
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("(Actor): broken")));
    EXPECT_FALSE(chain);

    actor.Done.clear();
    actor.StartRoutine(actor.HideSelf());
    RunFrames(3);
    EXPECT_THAT(actor.Done, ElementsAre("ran on"));
}

TEST_F(TimingTest, DelayedCallsStackAndOutliveEverythingButCancelling) {
    auto& actor = Make<Actor>();
    actor.CallAfter(0.5f, &Actor::Ring);
    actor.CallAfter(0.5f, &Actor::Ring);
    actor.StopRoutines();
    actor.Host().SetActive(false);
    // Half a second is 30 frames, so after 29 both calls are still pending, and the next frame
    // makes them.
    RunFrames(29);
    EXPECT_TRUE(actor.IsCallPending(&Actor::Ring));
    RunFrames(1);
    EXPECT_EQ(actor.Rings, 2);

    actor.CallRepeatedly(0, 0.25f, &Actor::Ring);
    RunSeconds(0.9f);
    actor.CancelCalls(&Actor::Ring);
    RunSeconds(1);
    // Calls at 0, 0.25, 0.5 and 0.75 s add four to the two before. The second after cancelling
    // adds none.
    EXPECT_EQ(actor.Rings, 6);
}

TEST_F(TimingTest, TweensRunEvenlyToTheirEndOnTheirClockAndCanBeKilled) {
    auto& actor = Make<Actor>();
    float game = -1, real = -1, killed = -1;
    Tween::Float(&actor, 0, 4, 1, [&](float value) { game = value; });
    Tween::Float(&actor, 4, 0, 1, [&](float value) { real = value; }).OnRealTime();
    const Tween kill = Tween::Float(&actor, 0, 1, 1, [&](float value) { killed = value; });
    RunSeconds(0.5f);
    EXPECT_NEAR(game, 2, 0.1f);
    EXPECT_NEAR(real, 2, 0.1f);
    kill.Kill();
    const float killedAt = killed;
    Time::SetScale(0);
    RunSeconds(0.25f);
    EXPECT_NEAR(game, 2, 0.1f);
    // 0.75 s of real time have passed, so 4 has fallen to 1, while the game tween stood still at
    // scale 0.
    EXPECT_NEAR(real, 1, 0.1f);
    Time::SetScale(1);
    RunSeconds(1);
    // The end value is compared exactly, so the last update must deliver it without rounding.
    EXPECT_EQ(game, 4);
    EXPECT_EQ(real, 0);
    EXPECT_EQ(killed, killedAt);
}

TEST_F(TimingTest, ListenersLeaveByOwnerAndMethodOrWithTheirOwner) {
    auto& first = Make<Actor>();
    auto& second = Make<Actor>();
    Event<int> event;
    event.Add(&first, &Actor::Ring);
    event.Add(&second, &Actor::Ring);
    event.Add(&Make<Actor>("gone"), [](int) { ADD_FAILURE(); });
    // The actor made last is the last root. Destroying it must take its listener along, or the
    // raise below reports a failure.
    Scene::Main().Roots().back()->DestroyNow();
    event.Remove(&first, &Actor::Ring);
    event.Raise(1);
    EXPECT_EQ(first.Rings, 0);
    EXPECT_EQ(second.Rings, 1);
}

TEST_F(TimingTest, RandomRangesKeepTheirEndsAndRepeatWithTheSeed) {
    std::set<int> seen;
    for (int draw = 0; draw < 100; ++draw) seen.insert(Random().Range(2, 5));
    // The upper end is left out, so 5 is never drawn. Equal ends give that value itself.
    EXPECT_THAT(seen, ElementsAre(2, 3, 4));
    EXPECT_EQ(Random().Range(7, 7), 7);

    Restart();
    const float first = Random().Value();
    Restart();
    EXPECT_EQ(Random().Value(), first);
}

}  // namespace
}  // namespace engine
