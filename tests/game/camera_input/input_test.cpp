/*
 * Follows input from virtual axes, keys, mouse and fingers to the values the camera reads. The
 * first tests feed devices and read the input manager's slots, including groups that are switched
 * off and presets that are missing. The touch tests make controls on the mobile layer, put fingers
 * down and lift them, and read the controls by name. Fed input shows only after a frame has run,
 * so the helpers run one with each change.
 */
#include "engine/input/input_feed.h"
#include "engine/scene/screen.h"
#include "game/camera_input/input/demo_presets.h"
#include "game/camera_input/touch/axis_controls.h"
#include "game/camera_input/touch/button.h"
#include "game/camera_input/touch/gestures.h"
#include "game/camera_input/touch/mobile_controls.h"
#include "game/camera_input/widgets/joystick.h"
#include "tests/game/camera_input/camera_rig.h"

namespace game {
namespace {

using engine::InputFeed;

class InputSlots : public CameraRig {
protected:
    InputSlots() { RunFrames(); }

    InputManager& input_ = *InputManager::Instance();
};

// The stick's value is smoothed over frames. The ninth must give exactly 1 and not merely come
// close, as a filter that only approaches its goal would.
TEST_F(InputSlots, AHeldStickArrivesInItsNinthFrame) {
    auto axis = engine::VirtualAxis::Create("Horizontal");
    axis.SetValue(1);
    RunFrames(8);
    EXPECT_LT(input_.GetInput(InputType::Move, Vec2{}).x, 0.999f);
    RunFrames();
    EXPECT_EQ(input_.GetInput(InputType::Move, Vec2{}), Vec2::Right());
}

// Both buttons are held, but Jump belongs to the group switched off and gives the default passed
// in, while Aim does not and still reads as pressed.
TEST_F(InputSlots, ASwitchedOffGroupReadsAsTheDefault) {
    engine::VirtualInput::Press("Jump");
    engine::VirtualInput::Press("Aim");
    input_.EnableInputGroup(InputGroup::Character, false);
    RunFrames(2);
    EXPECT_FALSE(input_.GetInput(InputType::Jump, false));
    EXPECT_TRUE(input_.GetInput(InputType::Aim, false));
}

TEST_F(InputSlots, OnlyAPresetThatIsThereCanBeSelected) {
    // The rig has no such input component, so the request is refused and the old preset stays.
    input_.SetInputPreset(InputPreset::RTS);
    EXPECT_EQ(input_.InputPreset, InputPreset::ThirdPerson);

    input_.Host().Add<RTSInput>();
    input_.InputPreset = InputPreset::RTS;
    input_.MobileInput = false;
    InputFeed::TurnWheel(2);
    InputFeed::SetKey(engine::Key::MouseRight, true);
    RunFrames();
    // Two notches of the wheel arrive as 0.2, a tenth for each.
    EXPECT_FLOAT_EQ(input_.GetInput(InputType::Zoom, 0.0f), 0.2f);
    InputFeed::SetKey(engine::Key::MouseRight, false);
    RunFrames();
    EXPECT_FALSE(input_.Find<Vec3>(InputType::WaypointPos)) << "nothing lies under the mouse";
}

using UnwrittenAxes = CameraRig;

// The switched-off joystick accounts for the two movement axes, so only the two look axes are
// reported. Two frames run and each gap is still listed once.
TEST_F(UnwrittenAxes, AreContentGapsUnlessAHiddenControlWritesThem) {
    for (const char* axis :
         {input_names::kHorizontal, input_names::kVertical, input_names::kHorizontalR, input_names::kVerticalR}) {
        engine::VirtualAxis::Create(axis).Remove();  // takes the rig's axis away
    }
    Object& stick = Object::Create("Stick");
    // Switched off before the joystick is added, so that it never wakes and only its presence can
    // count.
    stick.SetActive(false);
    stick.Add<Joystick>();
    RunFrames(2);
    EXPECT_THAT(Gaps(), testing::ElementsAre(testing::HasSubstr("virtual axis 'Horizontal_R'"),
                                             testing::HasSubstr("virtual axis 'Vertical_R'")));
}

class TouchLayer : public InputSlots {
protected:
    template <class Control>
    static Control& Everywhere(Control& control) {
        // A size of one in both directions lets the control cover the whole screen, so the exact
        // place of a finger does not matter.
        control.Size = Vec2::One();
        return control;
    }

    // Places the finger and runs frames, at least one by default; a larger number holds it there.
    static void Put(int finger, Vec2 position, int frames = 1) {
        InputFeed::PutFinger(finger, position);
        RunFrames(frames);
    }

    static void Lift(int finger) {
        InputFeed::LiftFinger(finger);
        RunFrames();
    }

    MobileControls& layer_ = *MobileControls::Instance();
};

// From the point of first touch, 32 pixels give 0.25, the square of one half, so 64 pixels are the
// full stick. A pull of 90 downward is past that and is held at -1.
TEST_F(TouchLayer, AStickGrowsWithTheSquareOfTheDistanceAlsoAfterAReload) {
    layer_.CreateMasterControl("X", "Y", touch::ControlType::Stick, touch::ControlSide::Left);
    layer_.CreateButton("Fire").Toggle = true;
    layer_.CreatePan("Pan").DoublePan = false;
    const std::string layout = layer_.Serialize().ToJson();
    // Loads the layout back into the same layer. The controls are read by name afterwards, because
    // a reference to one from before may no longer hold.
    layer_.Deserialize(engine::DynamicValue::FromJson(layout));
    EXPECT_EQ(layer_.Serialize().ToJson(), layout);

    Put(0, {100, 100});
    Put(0, {132, 100});
    EXPECT_FLOAT_EQ(layer_.GetAxis("X"), 0.25f);
    Put(0, {100, 10});
    EXPECT_FLOAT_EQ(layer_.GetAxis("Y"), -1);
}

// A drag of 3 pixels still counts as a press and one of 4 cancels it, as does holding still for 30
// frames. A cancelled press ends without a release, yet the button must not stay down.
TEST_F(TouchLayer, AButtonIsReleasedOnlyByAShortStillPress) {
    Everywhere(layer_.CreateButton("Fire")).InvalidateOnDrag = true;
    const struct {
        float Drag;
        int Frames;
        bool Released;
    } cases[] = {{3, 1, true}, {4, 1, false}, {0, 30, false}};
    for (const auto& [drag, frames, released] : cases) {
        Put(0, {100, 100});
        EXPECT_TRUE(layer_.GetButtonDown("Fire"));
        Put(0, {100 + drag, 100}, frames);
        Lift(0);
        // Read right after the one frame that Lift runs, since a release is reported only briefly.
        EXPECT_EQ(layer_.GetButtonUp("Fire"), released) << drag;
        EXPECT_FALSE(layer_.GetButton("Fire"));
    }
}

// The group is off only while the finger is down, although the toggle itself stays on after it
// lifts.
TEST_F(TouchLayer, AToggleGivesItsInputGroupBackWhenTheFingerLifts) {
    touch::Button& button = Everywhere(layer_.CreateButton("Crouch"));
    button.Toggle = true;
    button.DisableInputGroup = InputGroup::Character;
    Put(0, {100, 100});
    EXPECT_FALSE(input_.GetInput(InputType::Jump).Enabled);
    Lift(0);
    EXPECT_TRUE(input_.GetInput(InputType::Jump).Enabled);
    EXPECT_TRUE(layer_.GetButton("Crouch"));
}

// One finger pans and gives its position. A second one ends the pan, and the two together then
// zoom and rotate.
TEST_F(TouchLayer, TellsAPanFromAPinchAndATwist) {
    Everywhere(layer_.CreateZoom("Zoom"));
    Everywhere(layer_.CreateRotation("Rotate"));
    Everywhere(layer_.CreatePan("Pan"));
    Put(0, {300, 200});
    EXPECT_EQ(layer_.GetPan("Pan"), (Vec2{300, 200}));

    Put(1, {200, 201});
    // Set without running a frame, so that both fingers move within the same one. Their distance
    // grows from about 100 to 140 pixels, which makes the zoom negative.
    InputFeed::PutFinger(0, {320, 200});
    Put(1, {180, 199});
    // The line between the fingers passes from 179.4 to 180.4 degrees, a turn of about 0.017
    // radians, and the result is twenty times that. Without wrapping, the step would come out as
    // almost a full turn the other way.
    EXPECT_NEAR(layer_.Host().Get<touch::Rotate>().RotateAngle(), 0.34f, 0.02f) << "across the half turn";
    RunFrames();
    EXPECT_EQ(layer_.GetPan("Pan"), Vec2::Zero());
    EXPECT_LT(layer_.GetZoom("Zoom"), 0);
}

}  // namespace
}  // namespace game
