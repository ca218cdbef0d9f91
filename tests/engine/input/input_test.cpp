/*
 * Feeds raw key, mouse and finger events through InputFeed and reads them back through Input,
 * virtual axes and buttons, and UI controls. Fed events wait for RunFrames, and a press and
 * release of one key are spread over two frames, so the number of frames run matters in each test.
 * The fixture makes one KeyBindings asset current, and tests fill in its Axes or Controls after
 * that.
 */
#include "engine/input/input.h"

#include "engine/input/input_feed.h"
#include "engine/input/key_bindings.h"
#include "engine/input/virtual_input.h"
#include "engine/scene/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;

class InputTest : public test::EngineTest {
protected:
    InputTest() {
        Screen::SetSize(1000, 500);
        bindings_.MakeCurrent();
    }

    KeyBindings& bindings_ = Asset::Create<KeyBindings>();
};

TEST_F(InputTest, APressAndReleaseWithinOneFrameAreBothSeen) {
    InputFeed::SetKey(Key::Space, true);
    InputFeed::SetKey(Key::Space, false);
    // Press and release arrive together but are dealt out: the first frame shows the press, the
    // second the release, the third neither.
    RunFrames();
    EXPECT_TRUE(Input::WasPressed(Key::Space) && Input::IsHeld(Key::Space));
    RunFrames();
    EXPECT_TRUE(Input::WasReleased(Key::Space));
    RunFrames();
    EXPECT_FALSE(Input::WasReleased(Key::Space));
}

TEST_F(InputTest, TheMouseIsAFingerThatGoesThroughEveryPhase) {
    InputFeed::MoveMouse({10, 20}, {});
    InputFeed::SetKey(Key::MouseLeft, true);
    InputFeed::MoveMouse({15, 20}, {5, 0});
    InputFeed::SetKey(Key::MouseLeft, false);

    // Four events make three touch frames, because the first move comes before the button is down
    // and only places the mouse. The step from 10 to 15 shows as a Delta of 5 in the Moved frame
    // alone.
    for (const auto phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
        RunFrames();
        ASSERT_EQ(Input::Touches().size(), 1u);
        EXPECT_EQ(Input::Touches()[0].Phase, phase);
        EXPECT_EQ(Input::Touches()[0].Delta, (Vec2{phase == TouchPhase::Moved ? 5.0f : 0, 0}));
    }
    RunFrames();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverything) {
    InputFeed::SetKey(Key::W, true);
    InputFeed::PutFinger(1, {5, 5});
    InputFeed::ReleaseAll();
    // Two frames, since the press of W takes the first and its release the second.
    RunFrames(2);
    EXPECT_TRUE(Input::WasReleased(Key::W));
    EXPECT_EQ(Input::FindTouch(1)->Phase, TouchPhase::Cancelled);
}

TEST_F(InputTest, RemovingAnAxisLeavesANewerOneOfItsName) {
    VirtualAxis old = VirtualAxis::Create("Steer");
    VirtualAxis newer = VirtualAxis::Create("Steer");
    newer.SetValue(0.5f);
    // After Remove the old handle is dead: neither the removal nor its later SetValue(1) reaches
    // the newer axis, which keeps 0.5.
    old.Remove();
    old.SetValue(1);
    EXPECT_EQ(VirtualInput::Axis("Steer"), 0.5f);
    newer.Remove();
    EXPECT_EQ(VirtualInput::Axis("Steer"), 0);
}

TEST_F(InputTest, AVirtualPressFromTheGameLastsTheWholeNextFrame) {
    VirtualInput::Press("Jump");
    EXPECT_TRUE(VirtualInput::IsHeld("Jump"));
    RunFrames();
    EXPECT_TRUE(VirtualInput::WasPressed("Jump"));
    RunFrames();
    EXPECT_FALSE(VirtualInput::WasPressed("Jump"));
}

TEST_F(InputTest, BoundKeysAndMouseDriveAnAxisOnlyWhileAControlHasIt) {
    bindings_.Axes = {{.Axis = "Steer", .Negative = Key::A, .Positive = Key::D},
                      {.Axis = "Look", .Motion = MouseMotion::Horizontal, .While = Key::MouseRight}};
    InputFeed::SetKey(Key::A, true);
    RunFrames();
    EXPECT_EQ(VirtualInput::Axis("Steer"), 0);
    VirtualAxis::Create("Steer");
    // A is already held, so the new axis reads -1 without another frame.
    EXPECT_EQ(VirtualInput::Axis("Steer"), -1);

    VirtualAxis::Create("Look");
    InputFeed::SetKey(Key::MouseRight, true);
    InputFeed::MoveMouse({}, {50, 0});
    InputFeed::SetKey(Key::MouseLeft, true);
    RunFrames();
    EXPECT_FLOAT_EQ(VirtualInput::Axis("Look"), 0.05f);
    EXPECT_TRUE(InputFeed::CapturesCursor());
    // MouseRight is held and the cursor captured, so the left button starts no touch. The motion
    // counts for one frame and is 0 in the next.
    EXPECT_TRUE(Input::Touches().empty());
    RunFrames();
    EXPECT_EQ(VirtualInput::Axis("Look"), 0);
}

TEST_F(InputTest, ABoundKeyClicksItsButtonOnlyWhileThatIsShown) {
    Object& canvas = Object::Create("Canvas");
    canvas.Add<Widget>();
    canvas.Add<Canvas>();
    Object& jump = canvas.CreateChild("Jump");
    jump.Add<Widget>().ExtraSize = {100, 100};
    jump.Add<Image>().StopsPointers = true;
    int clicks = 0;
    jump.Add<Button>().Clicked.Add(&jump, [&] { ++clicks; });
    bindings_.Controls = {{Key::Space, "Canvas/Jump"}};

    for (const bool shown : {true, false}) {
        // The count isn't reset, so 1 after the second round means that the hidden button took no
        // click.
        jump.SetActive(shown);
        InputFeed::SetKey(Key::Space, true);
        InputFeed::SetKey(Key::Space, false);
        RunFrames(3);
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(InputTest, AKeyBoundToAPlaceOnAControlPressesItThere) {
    Object& canvas = Object::Create("Canvas");
    canvas.Add<Widget>();
    canvas.Add<Canvas>();
    Object& throttle = canvas.CreateChild("Throttle");
    throttle.Add<Widget>().ExtraSize = {400, 100};
    throttle.Add<Image>().StopsPointers = true;
    Slider& slider = throttle.Add<Slider>();
    // At is a share of the control's size: 0.9 across puts the slider at 0.9, and 0.1 at 0.1.
    bindings_.Controls = {{.Press = Key::Space, .Control = "Canvas/Throttle", .At = {0.9f, 0.5f}},
                          {.Press = Key::C, .Control = "Canvas/Throttle", .At = {0.1f, 0.5f}}};

    for (const auto& [key, value] : {std::pair{Key::Space, 0.9f}, std::pair{Key::C, 0.1f}}) {
        InputFeed::SetKey(key, true);
        RunFrames();
        InputFeed::SetKey(key, false);
        RunFrames();
        EXPECT_NEAR(slider.Value(), value, 0.001f);
    }
}

}  // namespace
