/*
 * Records the hooks of objects as text notes and compares their order through activation, frames,
 * scene loads, destruction and quitting. Witness writes to the shared journal and can carry out
 * one deed inside a chosen hook, which lets a test destroy or switch off objects in the middle of
 * a call. TakeJournal() empties the journal, so each check sees only what happened since the last
 * one. PoseWitness and Hearer do the same kind of counting for pose writes and events.
 */
#include "engine/content/scenes.h"
#include "engine/scene/tween.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

RunState<std::vector<std::string>> journal;

std::vector<std::string> TakeJournal() {
    return std::exchange(*journal, {});
}

/// Notes each hook as "<object> <hook>", and does its deed once inside the chosen one.
struct Witness : Component {
    std::string DeedIn;
    std::function<void()> Deed;

    void Note(const std::string& hook) {
        journal->push_back(Host().Name() + " " + hook);
        // The deed is moved out before it is called. Hooks that it sets off itself then find none
        // left to run, and its captures stay alive even if it destroys this component.
        if (hook == DeedIn && Deed) std::exchange(Deed, {})();
        EXPECT_FALSE(Host().Name().empty());  // its memory must have outlived the deed
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnAppQuit() override { Note("quit"); }

    // Never returns by itself, so it ends only when the engine stops it.
    Routine NoteEachFrame() {
        for (;;) {
            co_await NextFrame();
            Note("routine");
        }
    }
};

ENGINE_TYPE(Witness);

/// Counts the writes to its pose that it hears of.
struct PoseWitness : Component {
    int Heard = 0;

    void Watch(PoseWatch watch) { WatchPose(watch); }
    void OnMoved() override { ++Heard; }
};

ENGINE_TYPE(PoseWitness);

/// Notes what it hears of an event while it is enabled.
struct Hearer : Component {
    // Must be set before the object is activated, because OnEnable() dereferences it.
    Event<int>* Source = nullptr;
    std::vector<int> Heard;

    void OnEnable() override {
        ListenWhileEnabled(*Source, &Hearer::Hear);
        ListenWhileEnabled(*Source, &Hearer::Hear);  // a method listens once
    }
    void Hear(int value) { Heard.push_back(value); }
};

ENGINE_TYPE(Hearer);

using LifecycleTest = test::EngineTest;

TEST_F(LifecycleTest, HooksRunInOrderAndOnlyOnceTheObjectIsShown) {
    Object& parent = Object::Create("parent");
    parent.SetActive(false);
    parent.CreateChild("child").Add<Witness>().SetEnabled(false);
    parent.Add<Witness>();
    RunFrames();
    EXPECT_THAT(TakeJournal(), IsEmpty());

    parent.SetActive(true);
    // The child's component is disabled, so it is created along with its object but gets no
    // enable, start or frame hooks.
    EXPECT_THAT(TakeJournal(), ElementsAre("parent create", "parent enable", "child create"));
    RunFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre("parent start", "parent step", "parent frame", "parent late"));

    const Ref<Object> doomed = parent;
    parent.Destroy();
    EXPECT_TRUE(doomed);
    // At scale 0 no step runs, while the frame hooks still do. Destroy() takes effect after them,
    // which is why the reference above was still valid.
    Time::SetScale(0);
    RunFrames();
    // The child was created but never enabled, so it gets a destroy without a disable.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("parent frame", "parent late", "parent disable", "parent destroy", "child destroy"));
    EXPECT_FALSE(doomed);
    EXPECT_THROW(doomed->Name(), Error);
}

TEST_F(LifecycleTest, AnyDeedIsSafeInsideAnyHook) {
    using Deed = void (*)(Witness&);
    const Deed deeds[] = {
        [](Witness& victim) { victim.Host().DestroyNow(); },
        [](Witness& victim) { victim.Host().Root().DestroyNow(); },
        [](Witness& victim) { victim.Host().Destroy(); },
        [](Witness& victim) { victim.DestroyNow(); },
        [](Witness& victim) { victim.SetEnabled(false); },
        [](Witness& victim) { victim.Host().SetActive(false); },
        [](Witness& victim) { victim.Host().SetParent({}); },
        [](Witness& victim) { victim.Host().Add<Witness>(); },
    };
    for (const char* hook : {"create", "enable", "start", "step", "frame", "late", "routine", "call", "tween", "event",
                             "disable", "destroy"}) {
        // Each deed is tried on two victims: index / 2 picks the deed, and an odd index makes the
        // actor its own victim. Index 5, for example, is deed 2, Destroy(), done by the actor to
        // itself.
        for (size_t index = 0; index < std::size(deeds) * 2; ++index) {
            SCOPED_TRACE(fmt::format("deed {} in {}", index, hook));
            Object& group = Object::Create("group");
            // Kept inactive until the deed and the listeners are in place. Otherwise the create
            // and enable hooks would already have run without the deed.
            group.SetActive(false);
            const Ref<Witness> actor = group.CreateChild("actor").Add<Witness>();
            const Ref<Witness> victim = index % 2 ? actor : Ref(group.CreateChild("neighbour").Add<Witness>());
            actor->DeedIn = hook;
            actor->Deed = [victim, deed = deeds[index / 2]] { deed(*victim); };

            Event<> event;
            event.Add(actor.Get(), [actor] { actor->Note("event"); });
            event.Add(victim.Get(), [victim] { victim->Note("heard"); });
            actor->CallAfter(0, [actor] { actor->Note("call"); });
            Tween::Float(actor.Get(), 0, 1, 9, [actor](float) { actor->Note("tween"); });
            group.SetActive(true);
            // Activation may already have destroyed the actor or switched it off, so it is checked
            // before it is used.
            if (actor && actor->IsLive()) actor->StartRoutine(actor->NoteEachFrame());
            RunFrames(3);
            event.Raise();
            // Ending the scene brings on the remaining disable and destroy hooks, and with them
            // the deeds chosen for those two.
            Scenes::StartEmpty("next");
            RunFrames();

            const auto notes = TakeJournal();
            const auto count = [&](const char* end) {
                return std::ranges::count_if(notes, [&](const std::string& note) { return note.ends_with(end); });
            };
            // Whatever the deed did, hooks must come in pairs: no component may miss its disable
            // or destroy, or get it twice.
            EXPECT_EQ(count("enable"), count("disable"));
            EXPECT_EQ(count("create"), count("destroy"));
            EXPECT_THAT(AllObjects(Search::IncludeInactive), IsEmpty());
        }
    }
}

TEST_F(LifecycleTest, AListenerWhileEnabledHearsFromEachEnableHookToTheNextDisableHook) {
    Event<int> source;
    Object& object = Object::Create("hearer");
    object.SetActive(false);
    Hearer& hearer = object.Add<Hearer>();
    hearer.Source = &source;
    object.SetActive(true);

    source.Raise(1);
    hearer.SetEnabled(false);
    source.Raise(2);
    hearer.SetEnabled(true);
    source.Raise(3);
    object.SetActive(false);
    source.Raise(4);
    object.SetActive(true);
    source.Raise(5);
    // 2 was raised while the component was disabled and 4 while its object was inactive. Each
    // other value appears once although OnEnable() registers the method twice.
    EXPECT_THAT(hearer.Heard, ElementsAre(1, 3, 5));

    // An event that is gone before the disable hook needs no visit.
    auto brief = std::make_unique<Event<int>>();
    hearer.ListenWhileEnabled(*brief, [](int) {});
    // The event dies before the disable hook, so switching the object off must end this listening
    // without touching the destroyed event.
    brief.reset();
    object.SetActive(false);
    EXPECT_EQ(source.ListenerCount(), 0);
}

TEST_F(LifecycleTest, ResettingTheStateOfAUseEndsWhatItListenedTo) {
    struct Pooled : Tracked {
        struct Use {
            // The listening lasts as long as this span, so replacing the whole struct ends it
            // together with the rest of the state.
            Span Listening;
            int Heard = 0;
        } use;
    } pooled;
    Event<> source;
    source.AddDuring(pooled.use.Listening, &pooled, [&pooled] { ++pooled.use.Heard; });
    source.Raise();
    EXPECT_EQ(pooled.use.Heard, 1);
    // One assignment zeroes the count and drops the listener. The raise that follows must
    // therefore leave the count at 0.
    pooled.use = {};
    source.Raise();
    EXPECT_EQ(pooled.use.Heard, 0);
    EXPECT_FALSE(source.HasListeners());
}

TEST_F(LifecycleTest, AHookThatThrowsIsLoggedAndTheFrameGoesOn) {
    auto& faulty = Object::Create("street").CreateChild("faulty").Add<Witness>();
    faulty.DeedIn = "frame";
    // Using an empty reference throws, which here happens inside the frame hook.
    faulty.Deed = [] { Ref<Object>()->Name(); };
    Make<Witness>("next");
    RunFrames();
    EXPECT_THAT(Errors(), ElementsAre("street/faulty (Witness): empty reference to engine.Object"));
    EXPECT_THAT(TakeJournal(), testing::Contains("next frame"));
}

TEST_F(LifecycleTest, ALoadEndsTheOldSceneBeforeTheNewBeginsAndSparesKeptObjects) {
    // Writes a scene with one witness into the content folder for the load below, then restarts so
    // that the test begins in a fresh run.
    Scenes::StartEmpty("Next");
    Make<Witness>("new");
    Scenes::Save(Scene::Main(), content_.Path());
    Restart();

    auto& kept = Make<Witness>("kept");
    kept.Host().KeepAcrossScenes();
    // Disabled, it adds no frame notes, and it has no disable hook left to run at the quit.
    kept.SetEnabled(false);
    Scenes::Unloaded().Add(&kept, [](const std::string&) { journal->push_back("unloaded"); });
    Scenes::Loaded().Add(&kept, [](Scene& scene) { journal->push_back("loaded " + scene.Name()); });
    Make<Witness>("a");
    Make<Witness>("b");
    Scenes::Load("Next");
    RunFrames();
    const auto notes = TakeJournal();
    // The last eight notes skip the creation and frame hooks before the load. All disables come
    // before the first destroy, and the old scene is reported unloaded before anything new is
    // created.
    EXPECT_THAT(std::vector(notes.end() - 8, notes.end()),
                ElementsAre("a disable", "b disable", "a destroy", "b destroy", "unloaded", "new create", "new enable",
                            "loaded Next"));

    Runtime::Quit();
    // Pause and quit reach the disabled component too. The scene's objects are destroyed before
    // the kept one.
    EXPECT_THAT(TakeJournal(), ElementsAre("kept pause", "new pause", "kept quit", "new quit", "new disable",
                                           "new destroy", "kept destroy"));
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPoseAndLookUpsSkipWhatIsSwitchedOff) {
    Object& parent = Object::Create("parent");
    parent.SetLocalPose({10, 0, 0}, Quat::Euler(0, 90, 0));
    parent.SetLocalScale({2, 2, 2});
    auto& witness = Make<Witness>("child");
    Object& child = witness.Host();
    child.SetPosition({14, 0, 0});

    child.SetParent(parent);
    // The child is 4 units along world x from the parent. Undoing the quarter turn makes that
    // local z, and undoing the scale of 2 makes it 2.
    EXPECT_LT(Distance(child.LocalPosition(), {0, 0, 2}), 1e-4f);
    EXPECT_EQ(child.WorldScale(), Vec3::One());
    parent.Move({0, 5, 0});
    EXPECT_LT(Distance(child.Position(), {14, 5, 0}), 1e-4f);
    // The child is already below the parent, so this would close a loop.
    EXPECT_THROW(parent.SetParent(child), Error);

    child.SetActive(false);
    EXPECT_FALSE(parent.FindInChildren<Witness>());
    EXPECT_EQ(parent.FindInChildren<Witness>(Search::IncludeInactive), witness);
    EXPECT_EQ(parent.FindChild("child"), child);

    // A pose that is not finite is logged and must not reach the world position.
    child.SetLocalPosition({NAN, 0, 0});
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("not finite")));
    EXPECT_TRUE(IsFinite(child.Position()));
}

TEST_F(LifecycleTest, PoseWatchersHearTheWritesThatTheyCoverWhereverTheyAre) {
    Object& root = Object::Create("root");
    Object& middle = root.CreateChild("middle");
    Object& leaf = middle.CreateChild("leaf");
    auto& every = leaf.Add<PoseWitness>();
    auto& plain = leaf.Add<PoseWitness>();
    every.Watch(PoseWatch::All);
    plain.Watch(PoseWatch::AllButShown);

    root.SetPosition({1, 0, 0});
    root.ShowPose({2, 0, 0}, {});
    // SetPosition() counts for both watchers, but ShowPose() only for the one that watches all
    // writes. Both writes are made two levels above the leaf.
    EXPECT_EQ(every.Heard, 2);
    EXPECT_EQ(plain.Heard, 1);

    every.Watch(PoseWatch::Off);
    plain.Watch(PoseWatch::All);
    root.ShowPose({3, 0, 0}, {});
    EXPECT_EQ(every.Heard, 2);
    EXPECT_EQ(plain.Heard, 2);

    Object& other = Object::Create("other");
    middle.SetParent(other);
    // Changing the parent may itself be heard as a write, so the count is taken afterwards. From
    // here on the new root must reach the leaf and the old one must not.
    const int before = plain.Heard;
    root.ShowPose({4, 0, 0}, {});
    EXPECT_EQ(plain.Heard, before);
    other.ShowPose({5, 0, 0}, {});
    EXPECT_EQ(plain.Heard, before + 1);
}

TEST_F(LifecycleTest, APoseReadBelowAMovedObjectIsNeverStale) {
    Object& root = Object::Create("root");
    Object& middle = root.CreateChild("middle", {1, 0, 0});
    Object& leaf = middle.CreateChild("leaf", {0, 1, 0});
    EXPECT_EQ(leaf.Position(), Vec3(1, 1, 0));

    root.SetPosition({1, 0, 0});
    // Only the root is read between the two writes. That read must not make the leaf, last read
    // before both, pass for up to date: its x has to be 2 + 1 = 3.
    EXPECT_EQ(root.Position(), Vec3(1, 0, 0));
    root.SetPosition({2, 0, 0});
    EXPECT_EQ(leaf.Position(), Vec3(3, 1, 0));
    root.ShowPose({3, 0, 0}, {});
    EXPECT_EQ(leaf.Position(), Vec3(4, 1, 0));
    EXPECT_EQ(middle.Position(), Vec3(4, 0, 0));
    root.SetPosition({4, 0, 0});
    EXPECT_EQ(leaf.Position(), Vec3(5, 1, 0));
}

}  // namespace
}  // namespace engine
