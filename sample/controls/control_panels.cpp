/*
 * Puts together the control panels for walking, flying, indoors and driving from the pieces of the
 * control kit. Nothing exists until ControlPanelOf is first called; that builds the whole set on
 * the HUD's controls sheet, and later calls just look a panel up by the name of its type. The
 * character's panel is left active, while the car's and the indoor one start hidden. Panels for
 * other vehicles get their controls through AddDrivingControls, with or without a manager that
 * takes the pedals.
 */
#include "sample/controls/control_panels.h"

#include "engine/animation/animator.h"
#include "engine/reflect/enum.h"
#include "game/camera_input/controls/character_panels.h"
#include "game/camera_input/controls/control_names.h"
#include "game/camera_input/controls/controls_panel_manager.h"
#include "game/camera_input/controls/input_names.h"
#include "game/camera_input/controls/sub_panels_controller.h"
#include "game/camera_input/controls/vehicle_panels.h"
#include "game/camera_input/widgets/auto_run_manager.h"
#include "game/camera_input/widgets/joy_pad.h"
#include "game/camera_input/widgets/joystick.h"
#include "game/camera_input/widgets/touch_pad.h"
#include "game/core/shell/menu_panel_manager.h"
#include "sample/controls/control_kit.h"
#include "sample/controls/keys.h"
#include "sample/ui/hud_frame.h"
#include "sample/vehicles/vehicle_kinds.h"

namespace sample {
namespace {

namespace input_names = game::input_names;

// One row of the tables below. Name becomes the object's name, VirtualButton is what a press holds
// down, and Centre counts from the screen's bottom right corner, so its x is negative. Caption is
// the text that goes with the shortcut.
struct HoldButton {
    const char* Name;
    const char* VirtualButton;
    Icon Picture;
    Vec2 Centre;
    float Size;
    Key Shortcut;
    const char* Caption;
};

// Jump, sprint, rope and kick lie in an arc 250 to 262 units from the attack button's centre at
// (-210, 220); crouch and fly stand farther out. Several panels share these places, so a moved
// button moves in each of them.
constexpr HoldButton kJump{"Jump", input_names::kJump, Icon::Jump, {-460, 140}, 170, Key::Space, "Space"};
constexpr HoldButton kSprint{"Sprint", input_names::kSprint, Icon::Sprint, {-430, 345}, 135, Key::LeftShift, "Shift"};
constexpr HoldButton kRope{"Rope", input_names::kShootRope, Icon::Rope, {-280, 460}, 135, Key::R, "R"};
constexpr HoldButton kKick{"Kick", input_names::kSuperKick, Icon::Kick, {-110, 460}, 120, Key::X, "X"};
constexpr HoldButton kCrouch{"Crouch", input_names::kCrouch, Icon::Crouch, {-645, 110}, 115, Key::C, "C"};
constexpr HoldButton kFly{"Fly", input_names::kFly, Icon::Fly, {-610, 275}, 115, Key::V, "V"};

/// Puts the stick, the pads and the buttons of a character into the holder, and gives them to the panel.
template <class Panel>
Panel& FillCharacterControls(Panel& panel, Object& object, std::initializer_list<HoldButton> buttons) {
    // The look pad has to come first: it fills the panel and would cover whatever was added before
    // it, and the attack button needs it as an argument.
    panel.RotatePad = AddLookPad(object);
    panel.MoveJoystick = AddMoveStick(object);
    panel.AimJoystick = AddAttackButton(object, *panel.RotatePad, UnderRightThumb({-210, 220}, 230));
    BindKey(Key::F, panel.AimJoystick->Host(), "F");
    BindChord(Key::MouseRight, Key::MouseLeft, panel.AimJoystick->Host());

    for (const HoldButton& button : buttons) {
        Object& disc = AddHoldButton(object, button.Name, button.VirtualButton,
                                     UnderRightThumb(button.Centre, button.Size), button.Picture);
        BindKey(button.Shortcut, disc, button.Caption);
    }
    return panel;
}

SubCharacterPanel& AddCharacterControls(Object& parent, std::string name, std::initializer_list<HoldButton> buttons) {
    Object& object = ui::AddWidget(parent, std::move(name));
    return FillCharacterControls(object.Add<SubCharacterPanel>(), object, buttons);
}

/// The offer and the lock float above the stick.
void AddAutoRun(Joystick& stick) {
    Object& holder = ui::AddWidget(*stick.Base, "AutoRun");
    const auto addSign = [&](std::string name, Icon icon) -> Object& {
        Object& sign =
            ui::AddHudDisc(holder, std::move(name), ui::Centred(ui::kTop, {0, 90}, {110, 110}), icon, ui::kAccent);
        // The sign hangs about 425 to 535 above the screen's bottom edge, within the stick's zone
        // of 560. If it stopped pointers, it would take touches meant for the stick.
        sign.Get<Graphic>().StopsPointers = false;
        sign.SetActive(false);
        return sign;
    };
    auto& manager = holder.Add<AutoRunManager>();
    manager.joystick = stick;
    manager.AutoRun = holder.Get<Widget>();
    manager.sprintButton = addSign("Offer", Icon::Sprint);
    manager.LockAutoRun = addSign("Lock", Icon::Lock);
}

Object& AddCharacterPanel(Object& sheet) {
    auto& panel = AddPanel<SubPanelsController>(sheet, ControlsType::Character);
    auto& onGround = AddCharacterControls(panel.Host(), game::control_names::kOnGroundControls,
                                          {kJump, kSprint, kRope, kKick, kCrouch, kFly});
    // Only the stick on the ground gets this; the one in flight is a separate object without
    // signs.
    AddAutoRun(*onGround.MoveJoystick);
    auto& inFlight = AddCharacterControls(panel.Host(), "FlightControls", {kSprint, kFly});
    // Both sub-panels have a look pad, a stick and buttons in the same places, so just one of them
    // may be active at a time.
    inFlight.Host().SetActive(false);
    panel.ControlPanels = {onGround.Host(), inFlight.Host()};
    return panel.Host();
}

/// Indoors nobody flies, so the panel has no sub-panels and opens and closes its stick and pads itself.
Object& AddIndoorPanel(Object& sheet) {
    auto& panel = AddPanel<CharacterControlPanel>(sheet, ControlsType::CharacterIndoor);
    FillCharacterControls(panel, ui::AddWidget(panel.Host(), "IndoorControls"), {kJump, kSprint, kCrouch});
    return panel.Host();
}

/// A car is steered by a wheel; the others steer by two buttons.
enum class Steering { Buttons, Wheel };

/// The look pad and the steering, and pedals that push the manager's axis if one is given, or else the virtual one.
void AddDrivingControlsWith(Object& panel, ControlButtonManager* pedals, Steering steering = Steering::Buttons) {
    constexpr auto& horizontal = input_names::kHorizontal;
    const auto addPedal = [&](std::string name, float value, const ui::Area& area, Icon icon) -> Object& {
        // With a manager the pedals set its axis; without one they push the virtual vertical axis.
        // Either way the brake gives -1 and the throttle 1.
        return pedals ? AddPedal(panel, std::move(name), *pedals, value, area, icon)
                      : AddAxisButton(panel, std::move(name), input_names::kVertical, value, area, icon);
    };
    // The keys drive the virtual axes themselves; bound to the buttons too, they press them as a finger would, so that
    // what waits for a button's press, as the tutorial does, hears a key as well. The pedals of a manager keep theirs.
    const auto bind = [&](Object& control, Key key, bool pressed) {
        // With Key::None the key works alone, with no second one held. When `pressed` is false the
        // badge is only a label, and the key does not press the button.
        if (pressed) BindChord(Key::None, key, control);
        AddKeyBadge(control, EnumName(key));
    };
    AddLookPad(panel);
    // The wheel brings its own badge for A and D, so only the two buttons are bound here.
    if (steering == Steering::Wheel) {
        AddSteeringWheel(panel, UnderLeftThumb({290, 230}, 400));
    } else {
        bind(AddAxisButton(panel, "SteerLeft", horizontal, -1, UnderLeftThumb({170, 190}, 200), Icon::Left), Key::A,
             true);
        bind(AddAxisButton(panel, "SteerRight", horizontal, 1, UnderLeftThumb({410, 190}, 200), Icon::Right), Key::D,
             true);
    }
    bind(addPedal("Brake", -1, UnderRightThumb({-450, 160}, 180), Icon::Brake), Key::S, !pedals);
    bind(addPedal("Throttle", 1, UnderRightThumb({-210, 220}, 230), Icon::Pedal), Key::W, !pedals);
}

Object& AddCarPanel(Object& sheet) {
    Object& panel = AddPanel<CarControlPanel>(sheet, ControlsType::Car).Host();
    AddDrivingControlsWith(panel, nullptr, Steering::Wheel);
    return panel;
}

void AddControlPanels(Object& sheet) {
    // FirstOpen wants the panel's Animator, which is why AddPanelObject gives one to every panel
    // it makes, though nothing is set on it there.
    sheet.Add<MenuPanelManager>().FirstOpen = AddCharacterPanel(sheet).Get<Animator>();
    AddCarPanel(sheet).SetActive(false);
    AddRidingPanels(sheet);
    AddIndoorPanel(sheet).SetActive(false);
    // ControlPanelOf takes this component as the sign that the panels exist. Without it, each call
    // would build another set and bind the axes again.
    sheet.Add<ControlsPanelManager>();
    BindAxes();
}

}  // namespace

Object& AddPanelObject(Object& sheet, ControlsType type) {
    // The name is the key by which ControlPanelOf finds the panel, so both must get it from
    // EnumName.
    Object& object = ui::AddWidget(sheet, EnumName(type));
    // Goes behind everything already on the sheet, so that whatever else lies there stays on top
    // and gets the pointers first. Panels made one after another thus end up in reverse order.
    object.SetSiblingIndex(0);
    object.Add<Animator>();
    return object;
}

void AddDrivingControls(Object& panel) {
    AddDrivingControlsWith(panel, nullptr);
}

void AddDrivingControls(Object& panel, ControlButtonManager& pedals) {
    AddDrivingControlsWith(panel, &pedals);
}

Object& ControlPanelOf(ControlsType type) {
    Object& sheet = ui::Sheet(ui::HudSheet::Controls);
    if (!sheet.Find<ControlsPanelManager>()) AddControlPanels(sheet);
    // The result is used unchecked, so the type must be one for which AddControlPanels makes a
    // panel. The panel may be inactive; showing it is left to others.
    return *sheet.FindChild(EnumName(type));
}

}  // namespace sample
