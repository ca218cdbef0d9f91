/*
 * Feeds one finger into on-screen controls and reads the outcome through the axes and buttons of
 * Controls. The fixture builds a canvas on a 1920 by 1080 screen, and each test puts squares in
 * its middle and adds the control under test. Moving or lifting the finger also runs frames, so
 * the widgets have handled the input before a value is read.
 */
#include "engine/input/input_feed.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/camera_input/controls/controls.h"
#include "game/camera_input/widgets/button_handler.h"
#include "game/camera_input/widgets/clickable_reverse.h"
#include "game/camera_input/widgets/control_buttons.h"
#include "game/camera_input/widgets/joy_pad.h"
#include "game/camera_input/widgets/joystick.h"
#include "game/camera_input/widgets/touch_pad.h"
#include "game/camera_input/widgets/wheel.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

// Half of the screen size set in the fixture; the two must change together.
constexpr Vec2 kMiddle{960, 540};

class ControlWidgets : public test::EngineTest {
protected:
    ControlWidgets() {
        engine::Screen::SetSize(1920, 1080);
        canvas_ = Make<engine::Canvas>("Canvas");
        canvas_->Host().FindOrAdd<engine::Widget>();
        RunFrames();
    }

    /// In the middle of the screen.
    Object& Square(float size, bool stopsPointers = true) {
        // Parts drawn over a control, such as a thumb or a wheel picture, pass false for
        // stopsPointers so that the finger still reaches the control.
        Object& square = canvas_->Host().CreateChild("Square");
        square.Add<engine::Widget>().ExtraSize = {size, size};
        square.Add<engine::Image>().StopsPointers = stopsPointers;
        return square;
    }

    // Press and release come from two separate components that share one handler, so each can be
    // missed without the other.
    Object& JumpButton() {
        Object& button = Square(100);
        auto& handler = button.Add<ButtonHandler>();
        button.Add<ButtonOnDown>().OnDownEvents.Connect(handler, &ButtonHandler::SetDownState, "Jump");
        button.Add<ButtonOnUp>().OnUpEvents.Connect(handler, &ButtonHandler::SetUpState, "Jump");
        return button;
    }

    static void Put(Vec2 fromMiddle) {
        engine::InputFeed::PutFinger(0, kMiddle + fromMiddle);
        RunFrames();
    }

    static void Lift() {
        engine::InputFeed::LiftFinger(0);
        RunFrames();
    }

    static Vec2 Axes() { return {Controls::GetAxis("Horizontal"), Controls::GetAxis("Vertical")}; }

    Ref<engine::Canvas> canvas_;
};

TEST_F(ControlWidgets, TheStickReadsOnASquareAndDrawsOnACircle) {
    auto& stick = Square(600).Add<Joystick>();
    stick.Base = Square(200, false);
    stick.Thumb = Square(80, false);
    // The first touch becomes the stick's centre. The second lies (80, 80) from it, and with a
    // base 200 wide, so a radius of 100, each axis reads 0.8. That offset is 113 long, so the
    // thumb is drawn at 100.
    Put({-50, 0});
    Put({30, 80});
    EXPECT_EQ(Axes(), (Vec2{0.8f, 0.8f}));
    EXPECT_NEAR(Distance(stick.Thumb->Position(), stick.Base->Position()), 100, 0.01f);
    Put({-250, 0});
    EXPECT_EQ(Axes(), Vec2::Left());

    Lift();
    EXPECT_EQ(Axes(), Vec2::Zero());
    EXPECT_EQ(stick.Thumb->Position().XY(), kMiddle);
}

TEST_F(ControlWidgets, TheLookPadGivesEachFramesMovementAndForgetsItsFingerWhenDisabled) {
    auto& pad = Square(600).Add<TouchPad>();
    Put({});
    // 96 of the screen's 1920 pixels is 0.05.
    Put({96, 0});
    EXPECT_EQ(Axes(), (Vec2{0.05f, 0}));
    RunFrames();
    EXPECT_EQ(Axes(), Vec2::Zero());

    pad.SetEnabled(false);
    // The finger leaves while the pad is disabled and then lands outside its 600 pixel square. A
    // pad that still remembered it would report a jump of 896 pixels.
    Lift();
    pad.SetEnabled(true);
    Put({-800, 0});
    EXPECT_EQ(Axes(), Vec2::Zero());
}

TEST(JoyPad, StretchesWhatLiesBeyondItsDeadZone) {
    // With a dead zone of 0.2 the rest is stretched to the full range: 60 of 100 gives (0.6 - 0.2)
    // / 0.8, which is 50. A dead zone of 1 leaves nothing to divide by and has to give 0.
    const std::pair<float, float> cases[] = {{20, 0}, {60, 50}, {-100, -100}, {400, 100}};
    for (const auto& [offset, value] : cases) EXPECT_FLOAT_EQ(JoyPad::ClampTwoSided(offset, 100, 0.2f), value);
    EXPECT_EQ(JoyPad::ClampTwoSided(60, 100, 1), 0);
}

TEST_F(ControlWidgets, TheWheelTurnsToItsLimitAndStraightensWhenLetGo) {
    auto& wheel = Square(600).Add<Wheel>();
    wheel.WheelImage = Square(400, false);
    wheel.MaxMinRotationAngle = 180;
    wheel.WheelMoveSmoothness = 10;
    RunFrames();
    // Clockwise steers right.
    Put({200, 0});
    // An eighth of a turn clockwise, 45 of 180 degrees, hence 0.25.
    Put({200, -200});
    EXPECT_NEAR(Axes().x, 0.25f, 0.001f);
    RunFrames(2);
    EXPECT_GT((wheel.WheelImage->Rotation() * Vec3::Up()).x, 0.5f) << "the picture turns with the finger";
    Put({});
    Put({-200, -210});
    EXPECT_NEAR(Axes().x, 0.25f, 0.001f) << "neither the centre nor crossing the vertical turns it";

    // Goes on clockwise from about 134 degrees, where the finger was left, in steps small enough
    // that the direction is never in doubt. The sum passes 180 degrees, so the axis stops at 1.
    for (float degrees = 140; degrees < 500; degrees += 20) Put((Quat::Euler(0, 0, -degrees) * Vec3{200, 0, 0}).XY());
    EXPECT_EQ(Axes().x, 1);
    Lift();
    RunSeconds(1);
    EXPECT_NEAR(Axes().x, 0, 0.001f);
}

TEST_F(ControlWidgets, AButtonThatIsHiddenUnderTheFingerIsReleased) {
    Object& button = JumpButton();
    Put({});
    EXPECT_TRUE(Controls::GetButton("Jump"));
    // The finger stays down, so the release has to come from the hiding itself.
    button.SetActive(false);
    RunFrames(2);
    EXPECT_FALSE(Controls::GetButton("Jump"));
}

TEST_F(ControlWidgets, TheOverlayReleasesWhateverItPressed) {
    JumpButton();
    auto& overlay = Square(1000).Add<ClickableReverse>();
    overlay.RootRaycaster = canvas_;
    Put({});
    // 300 pixels is outside the button, which reaches 50 from the middle, but inside the overlay,
    // which reaches 500.
    Put({300, 0});
    EXPECT_TRUE(Controls::GetButton("Jump"));
    Lift();
    EXPECT_FALSE(Controls::GetButton("Jump"));

    Put({});
    overlay.SetEnabled(false);
    RunFrames(2);
    EXPECT_FALSE(Controls::GetButton("Jump"));
}

}  // namespace
}  // namespace game
