/*
 * Runs an animator over small state machines and checks the poses, states and reports that come
 * out. Each test fills in the fixture's one layer, mostly with clips that slide "Arm" and "Leg"
 * along x, lets time pass, and reads the bones back. Since the x values are chosen by hand, the
 * position alone tells which state or blend is at work. Parameters, layers and states must stand
 * before the first frames run.
 */
#include "engine/content/resources.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/reflect/description.h"
#include "engine/scene/time.h"
#include "tests/engine/animation/animation_fixture.h"

namespace engine {
namespace {

// A component with a keyed field, which counts how often it is told that a clip has changed it.
struct Lamp : Component, KeyedFieldHandler {
    Vec2 Glow;
    int Notices = 0;

    void OnFieldKeyed() override { ++Notices; }
    static void Describe(Description<Lamp>& type) { type.Field("Glow", &Lamp::Glow); }
};
ENGINE_TYPE(Lamp);

using AnimatorTest = test::AnimationFixture;

TEST_F(AnimatorTest, AFadeBlendsThePosesAndReportsItsSourceUntilItEnds) {
    machine_.Parameters = {{"Go", ParameterKind::Bool}};
    AddState("Low", Slide(0, 0, 0.25f, true)).Transitions = {{"High", {{"Go"}}, 1}};
    AddState("High", Slide(10, 10, 2));
    RunSeconds(1);
    // NormalizedTime counts whole passes and does not wrap: 1 s of a 0.25 s loop gives 4.
    EXPECT_NEAR(animator_.CurrentState().NormalizedTime, 4, 0.1);

    animator_.SetBool("Go", true);
    // About half of the 1 s fade is over, so the pose lies midway between 0 and 10, while the
    // state reported is still the one being left.
    RunSeconds(0.52f);
    EXPECT_NEAR(arm_.LocalPosition().x, 5, 0.3);
    EXPECT_TRUE(animator_.CurrentState().Is("Low"));
    RunSeconds(0.6f);
    EXPECT_TRUE(animator_.CurrentState().Is("High"));
    EXPECT_EQ(animator_.CurrentState().ClipLength, 2);
}

TEST_F(AnimatorTest, BlendsAlongOneParameterOrTwo) {
    machine_.Parameters = {{"X"}, {"Y"}, {"OnPlane", ParameterKind::Bool}};
    // The two transitions test the same flag in opposite ways, so OnPlane alone decides which
    // state plays.
    machine_.Layers[0].FromAnyState = {{"Line", {{"OnPlane", Comparison::IsClear}}}, {"Plane", {{"OnPlane"}}}};
    machine_.Layers[0].States = {
        {"Line", {{Slide(0, 0), {0}}, {Slide(10, 10), {1}}, {Slide(30, 30), {2}}}, "X"},
        {"Plane", {{Slide(0, 0), {0, 0}}, {Slide(10, 10), {1, 0}}, {Slide(-20, -20), {0, 1}}}, "X", "Y"}};
    // Between two clips the pose is weighted by distance: 1.25 on the line gives 10 + 0.25 * 20 =
    // 15, and 0.8 on the plane gives 0.8 * 10 = 8. Values beyond the outermost clip, such as -1, 9
    // or 3, hold that clip's pose.
    const struct {
        const char* State;
        Vec2 At;
        float Pose;
    } cases[] = {{"Line", {-1}, 0},       {"Line", {1.25f}, 15},     {"Line", {9}, 30},
                 {"Plane", {0.8f, 0}, 8}, {"Plane", {0, 0.5f}, -10}, {"Plane", {3, 0}, 10}};
    for (const auto& [state, at, pose] : cases) {
        animator_.SetBool("OnPlane", std::string_view(state) == "Plane");
        animator_.SetFloat("X", at.x);
        animator_.SetFloat("Y", at.y);
        RunFrames();
        EXPECT_NEAR(arm_.LocalPosition().x, pose, 1e-3) << state << " at " << at.x << ", " << at.y;
    }
}

TEST_F(AnimatorTest, AnUpperLayerMovesOnlyWhatItsMaskAdmitsAndLeavesAtItsExitTime) {
    machine_.Parameters = {{"Wave", ParameterKind::Trigger}};
    AddState("Stand", Slide(1, 1));
    // The mask names only "Arm", so "Leg" keeps the base layer's 1 while the upper layer waves.
    machine_.Layers.push_back({.Name = "Upper", .Mask = {"Arm"}, .FromAnyState = {{"Waving", {{"Wave"}}}}});
    // A state without a clip poses nothing, which lets the base layer's pose show through again
    // once the wave is over.
    AddState("Free");
    // The exit time is a share of the clip, here 0.5 of 1 s: at 0.4 s the wave still holds the
    // arm, at 0.6 s it has let go.
    AddState("Waving", Slide(7, 7)).Transitions = {{.To = "Free", .ExitTime = 0.5f}};

    animator_.SetTrigger("Wave");
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(arm_.LocalPosition().x, 7);
    EXPECT_FLOAT_EQ(leg_.LocalPosition().x, 1);
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(arm_.LocalPosition().x, 1);
}

TEST_F(AnimatorTest, AnUnknownParameterIsHarmlessAndReportedOnceForEachName) {
    machine_.Parameters = {{"Pace", ParameterKind::Float, 3}};
    AddState("Only");
    RunFrames();

    EXPECT_FALSE(animator_.HasParameter("Unknown"));
    EXPECT_THAT(Gaps(), testing::IsEmpty()) << "asking first reports nothing";
    // The second round repeats every call, yet the list below holds one entry for each name,
    // whichever method asked for it.
    for (int time = 0; time < 2; ++time) {
        animator_.SetTrigger("Unknown");
        EXPECT_EQ(animator_.GetFloat("Unknown"), 0);
        EXPECT_FALSE(animator_.GetBool("Other"));
    }
    EXPECT_EQ(animator_.GetFloat("Pace"), 3);
    EXPECT_THAT(Gaps(),
                testing::ElementsAre(testing::HasSubstr("Object: content lacks the animator parameter 'Unknown'"),
                                     testing::HasSubstr("animator parameter 'Other'")));
}

TEST_F(AnimatorTest, PlaysAStateByNameAndReportsOneThatTheLayerLacks) {
    AddState("First", Slide(0, 0));
    AddState("Second", Slide(20, 20));
    RunFrames();

    animator_.Play("Second");
    RunFrames();
    EXPECT_TRUE(animator_.CurrentState().Is("Second"));
    EXPECT_THAT(Gaps(), testing::IsEmpty());

    for (int time = 0; time < 2; ++time) animator_.Play("Missing");
    RunFrames();
    EXPECT_TRUE(animator_.CurrentState().Is("Second")) << "an unknown state changes nothing";
    EXPECT_THAT(Gaps(), testing::ElementsAre(testing::HasSubstr("animator state of layer 0 'Missing'")));
}

TEST_F(AnimatorTest, DisablingFreezesItAndKeepsTriggersWhileReactivatingResetsIt) {
    machine_.Parameters = {{"Go", ParameterKind::Trigger}, {"Pace", ParameterKind::Float, 3}};
    AddState("First", Slide(0, 10)).Transitions = {{"Second", {{"Go"}}}};
    AddState("Second", Slide(20, 20));
    RunSeconds(0.5f);

    animator_.SetEnabled(false);
    animator_.SetTrigger("Go");
    animator_.SetFloat("Pace", 1);
    // Moved by hand, so that a pose written by the disabled animator would show.
    arm_.SetLocalPosition({-1, 0, 0});
    RunSeconds(1);
    EXPECT_EQ(arm_.LocalPosition().x, -1);
    EXPECT_NEAR(animator_.CurrentState().NormalizedTime, 0.5, 0.02);

    animator_.SetEnabled(true);
    // The trigger set while disabled is still there to start the transition, which then uses it
    // up.
    RunFrames();
    EXPECT_TRUE(animator_.CurrentState().Is("Second"));
    EXPECT_FALSE(animator_.GetBool("Go"));

    // Deactivating the object goes further than disabling the animator: Pace returns from 1 to its
    // default of 3 and the machine starts over in "First". The arm is replaced meanwhile, so the
    // bones have to be looked up again by path; arm_ must not be used after this.
    host_.SetActive(false);
    arm_.DestroyNow();
    const Object& newArm = host_.CreateChild("Arm");
    host_.SetActive(true);
    RunSeconds(0.5f);
    EXPECT_EQ(animator_.GetFloat("Pace"), 3);
    EXPECT_NEAR(newArm.LocalPosition().x, 5, 0.2);
}

TEST_F(AnimatorTest, ANegativeSpeedPlaysFromTheEnd) {
    machine_.Parameters = {{"Pace", ParameterKind::Float, -2}};
    AddState("Act", Slide(0, 10)).SpeedParameter = "Pace";
    // At speed -2, 0.1 s takes the clip back by 0.2 from its end, to 0.8 of the way from 0 to 10.
    RunSeconds(0.1f);
    EXPECT_NEAR(arm_.LocalPosition().x, 8, 0.01);
}

TEST_F(AnimatorTest, KeysFieldsAndActiveFlagsOnRealTimeWhilePaused) {
    const auto& lamp = arm_.Add<Lamp>();
    auto& clip = Asset::Create<AnimationClip>();
    // Glow.y climbs to 4 in half a second, and "Leg" is switched off at 0.4 s.
    clip.Tracks = {{"Arm", TrackKind::Field, "Glow.y", {0, 0.5f}, {0, 4}},
                   {"Leg", TrackKind::Active, "", {0, 0.4f}, {1, 0}}};
    AddState("Fade", clip);
    animator_.Clock = AnimatorClock::RealTime;
    // Game time stands still from here, so only the real-time clock can move the clip.
    Time::SetScale(0);

    // A quarter of a second at 60 frames a second, halfway up the ramp of Glow.y.
    RunFrames(15);
    EXPECT_NEAR(lamp.Glow.y, 2, 0.01);
    EXPECT_TRUE(leg_.IsActive());
    RunFrames(60);
    EXPECT_FALSE(leg_.IsActive());
    // 75 frames have run, but the value changes only in the first half second, about 30 of them.
    EXPECT_NEAR(lamp.Notices, 30, 1) << "a field that no longer changes raises no notice";
}

// A collider on a posed bone goes where the clip takes it, and an animator riding on another's bone moves with it.
TEST_F(AnimatorTest, TheSimulationHearsOfAPosedBoneAndAnAnimatorOnABoneMovesWithIt) {
    arm_.Add<SphereCollider>().SetRadius(0.5f);
    AddState("Reach", Slide(0, 10));
    auto& innerMachine = Asset::Create<StateMachine>();
    innerMachine.Layers = {{.Name = "Base", .States = {{.Name = "Wave", .Clips = {{Slide(0, 2)}}}}}};
    Animator& inner = leg_.CreateChild("Hand").Add<Animator>();
    inner.SetMachine(innerMachine);
    // Named "Arm" because the clip's tracks find bones by path below their own animator's host,
    // here "Hand".
    Object& finger = inner.Host().CreateChild("Arm");
    RunSeconds(1.1f);

    EXPECT_EQ(Physics::OverlapSphere({10, 0, 0}, 0.1f).size(), 1u) << "the collider stayed behind";
    EXPECT_NEAR(finger.LocalPosition().x, 2, 0.01);
    // The outer clip has carried the leg to 10 and the inner one adds its 2.
    EXPECT_NEAR(finger.Position().x, 12, 0.01);
}

TEST_F(AnimatorTest, AMachineLoadsFromContentUnlessANameLeadsNowhere) {
    // "Bad" has a transition to a state that its layer lacks. It can be published and saved; the
    // refusal comes on loading.
    for (const auto& [path, target] : {std::pair{"Good", "Only"}, {"Bad", "Missing"}}) {
        auto& machine = Asset::Create<StateMachine>();
        machine.Layers = {{.States = {{.Name = "Only", .Transitions = {{.To = target, .ExitTime = 2}}}}}};
        Resources::Publish(path, machine);
    }
    Resources::SaveAll(content_.Path());
    Restart();

    EXPECT_EQ(Resources::Load<StateMachine>("Good").Layers.at(0).States.at(0).Transitions.at(0).ExitTime, 2);
    EXPECT_THROW(Resources::Load<StateMachine>("Bad"), InputError);
}

}  // namespace
}  // namespace engine
