// Clip events and state behaviours.
#include "engine/reflect/description.h"
#include "tests/engine/animation/animation_fixture.h"

namespace engine {
namespace {

/// Writes down what it is told.
struct Diary : Component {
    // The marks in the order they arrive. Tests compare the whole text, so a missing, doubled or
    // misplaced call shows.
    std::string Text;
    Ref<StateMachine> Next;

    void Note(std::string mark) { Text += mark; }
    void Vanish() { Host().SetActive(false); }
    // Called by a clip event, this replaces the machine while the animator is still in the middle
    // of its update.
    void Swap() { Host().Get<Animator>().SetMachine(Next); }
    static void Describe(Description<Diary>& type) {
        type.Method("Note", &Diary::Note).Method("Vanish", &Diary::Vanish).Method("Swap", &Diary::Swap);
    }
};
ENGINE_TYPE(Diary);

/// Notes its mark and how often it has been entered, and a "!" in the first update after that.
struct Announcer : StateBehaviour {
    std::string Mark;
    int Entries = 0;
    bool Fresh = false;

    void OnEnter(Animator& animator, const StateInfo&) override {
        animator.Host().Get<Diary>().Note(Mark + std::to_string(++Entries));
        Fresh = true;
    }
    void OnUpdate(Animator& animator, const StateInfo&) override {
        // The flag is cleared as it is read, so later updates in the same stay write nothing.
        if (std::exchange(Fresh, false)) animator.Host().Get<Diary>().Note("!");
    }
    static void Describe(Description<Announcer>& type) {
        type.Extends<StateBehaviour>().Field("Mark", &Announcer::Mark);
    }
};
ENGINE_TYPE(Announcer);

class CalloutsTest : public test::AnimationFixture {
protected:
    static std::shared_ptr<Announcer> Announcing(std::string mark) {
        auto announcer = std::make_shared<Announcer>();
        announcer->Mark = std::move(mark);
        return announcer;
    }

    /// Real time, which the engine does not cap.
    void Run(double seconds, double frameSeconds) {
        animator_.Clock = AnimatorClock::RealTime;
        // Rounded because 0.6 / 0.1 comes out just below 6 in floating point, and cutting it off
        // would lose a frame.
        for (int frame = 0; frame < RoundToInt(seconds / frameSeconds); ++frame) Runtime::RunFrame(frameSeconds);
    }

    Diary& diary_ = host_.Add<Diary>();
};

constexpr double kFrameTimes[] = {0.001, 1.0 / 60, 0.05, 0.1, 0.3};

TEST_F(CalloutsTest, EventsFireOncePerPassOfALoopWhateverTheFrameTime) {
    AnimationClip& clip = Slide(0, 1, 0.125f, true);
    // In 0.6 s the 0.125 s loop makes four full passes and 0.1 s of a fifth, which reaches "a" and
    // "b" but not "c". An event at the very end and one at the very start both count, in that
    // order. A frame of 0.3 s spans more than two passes and must still fire each of them.
    clip.Events = {{0, "Note", "a"}, {0.05f, "Note", "b"}, {0.125f, "Note", "c "}};
    AddState("Loop", clip);
    // A disabled receiver still gets its events.
    diary_.SetEnabled(false);

    for (const double frameSeconds : kFrameTimes) {
        // Starts the machine over, so that each frame time is measured from the same point.
        animator_.Rebind();
        diary_.Text.clear();
        Run(0.6, frameSeconds);
        EXPECT_EQ(diary_.Text, "abc abc abc abc ab") << "frames of " << frameSeconds;
    }
}

TEST_F(CalloutsTest, BothSidesOfAFadeFireTheirEventsOnce) {
    AnimationClip &first = Slide(0, 1, 0.6f), &second = Slide(0, 1, 0.6f);
    first.Events = {{0.45f, "Note", "a"}};
    second.Events = {{0.55f, "Note", "b"}};
    // The fade begins at 0.4 of 0.6 s, which is 0.24 s, and lasts until 0.84 s. Both events fall
    // inside it: "a" at 0.45 s, and "b" at 0.24 + 0.55 = 0.79 s.
    AddState("First", first).Transitions = {{.To = "Second", .Fade = 0.6f, .ExitTime = 0.4f}};
    AddState("Second", second);

    for (const double frameSeconds : kFrameTimes) {
        animator_.Rebind();
        diary_.Text.clear();
        Run(2.4, frameSeconds);
        EXPECT_EQ(diary_.Text, "ab") << "frames of " << frameSeconds;
    }
}

TEST_F(CalloutsTest, ABehaviourRunsInTheUpdateThatChoseItsStateAndAgainOnReentry) {
    machine_.Parameters = {{"Strike", ParameterKind::Trigger}};
    // Restarts lets the transition enter "Blow" while it is already playing. The second strike
    // comes one frame after the first, well inside the 1 s fade.
    machine_.Layers[0].FromAnyState = {{.To = "Blow", .Conditions = {{"Strike"}}, .Fade = 1, .Restarts = true}};
    AddState("Idle").Behaviours = {Announcing("idle")};
    AddState("Blow", Slide(0, 1)).Behaviours = {Announcing("blow")};
    // Cloned before any frame has run, so its diary is still empty. Its own count must begin at 1
    // even though the first animator has struck twice.
    Object& twin = host_.Clone();

    RunFrames(3);
    for (int blow = 0; blow < 2; ++blow) {
        animator_.SetTrigger("Strike");
        RunFrames();
    }
    EXPECT_EQ(diary_.Text, "idle1!blow1!blow2!");

    twin.Get<Animator>().SetTrigger("Strike");
    RunSeconds(2);
    EXPECT_EQ(twin.Get<Diary>().Text, "idle1!blow1!") << "each animator has behaviours of its own";
    EXPECT_EQ(diary_.Text, "idle1!blow1!blow2!");
}

TEST_F(CalloutsTest, AnEventMaySwitchItsObjectOffAndOneThatNobodyTakesIsAGap) {
    AnimationClip& clip = Slide(0, 1);
    // "Vanish" and "Note" share a time and go in list order, so once the object is off the second
    // must not be delivered.
    clip.Events = {{0, "Missing"}, {0.5f, "Vanish"}, {0.5f, "Note", "late"}};
    AddState("Only", clip);
    RunSeconds(1);

    EXPECT_FALSE(host_.IsActive());
    EXPECT_EQ(diary_.Text, "");
    EXPECT_THAT(Gaps(), testing::ElementsAre(testing::HasSubstr("clip event receiver 'Missing'")));
}

TEST_F(CalloutsTest, AnEventThatReplacesTheMachineEndsTheOldOnesUpdate) {
    AnimationClip& clip = Slide(0, 1);
    // The "late" event belongs to the old machine and is dropped as soon as "Swap" has replaced
    // it.
    clip.Events = {{0.5f, "Swap"}, {0.5f, "Note", "late"}};
    AddState("Only", clip).Behaviours = {Announcing("old")};
    auto& next = Asset::Create<StateMachine>();
    next.Layers = {{"Base"}};
    // The new state has neither name nor clip, yet its behaviour is entered and updated like any
    // other.
    next.Layers[0].States.emplace_back().Behaviours = {Announcing("new")};
    diary_.Next = next;
    RunSeconds(1);

    EXPECT_EQ(animator_.Machine(), Ref<StateMachine>(next));
    EXPECT_EQ(diary_.Text, "old1!new1!");
}

}  // namespace
}  // namespace engine
