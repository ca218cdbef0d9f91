#include "sample/vehicles/vehicle_kinds.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/camera_input/controls/control_names.h"
#include "game/camera_input/controls/input_names.h"
#include "game/camera_input/controls/vehicle_panels.h"
#include "game/camera_input/widgets/control_buttons.h"
#include "game/camera_input/widgets/joystick.h"
#include "game/camera_input/widgets/touch_pad.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/vehicles/aircraft/aircraft_control_panel.h"
#include "game/vehicles/copters/helicopter_control_panel.h"
#include "game/vehicles/mechs/mech_control_panel.h"
#include "sample/controls/control_kit.h"
#include "sample/controls/control_panels.h"
#include "sample/controls/keys.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/theme.h"
#include "sample/ui/widgets.h"
#include "sample/vehicles/aircraft.h"
#include "sample/vehicles/helicopter.h"
#include "sample/vehicles/mechs.h"
#include "sample/vehicles/tank.h"
#include "sample/vehicles/two_wheelers.h"

namespace sample {
namespace {

constexpr ControlsType kPanelsWithAWayOut[] = {ControlsType::Moto,   ControlsType::Bike,     ControlsType::Tank,
                                               ControlsType::Copter, ControlsType::Aircraft, ControlsType::Mech};
constexpr float kTankGetInSeconds = 0.5f;
/// Of the throttle's width, where its key for full power presses: past the knob's travel, which clamps it to the end.
constexpr float kThrottleEnd = 0.97f;

/// Hidden until it is asked for, with its way out shown once the rider has had that long to get in.
template <class Panel>
Panel& AddDelayedPanel(Object& sheet, ControlsType type, float getInSeconds) {
    auto& panel = AddPanel<Panel>(sheet, type);
    panel.GetInAnimationLength = getInSeconds;
    panel.Host().SetActive(false);
    return panel;
}

void AddMotorcyclePanel(Object& sheet) {
    AddDrivingControls(AddDelayedPanel<DelayedGetOutPanel>(sheet, ControlsType::Moto, kGetOffSeconds).Host());
}

/// The bicycle's pedals belong to its panel, which lets them go as the rider gets off.
void AddBicyclePanel(Object& sheet) {
    auto& panel = AddDelayedPanel<BikeControlPanel>(sheet, ControlsType::Bike, kTimeToSit);
    Object& object = panel.Host();
    panel.ButtonManager = object.Add<ControlButtonManager>();
    AddDrivingControls(object, *panel.ButtonManager);
    BindKey(Key::Space,
            AddHoldButton(object, "Jump", input_names::kJump, UnderRightThumb({-460, 420}, 150), Icon::Jump), "Space");
}

/// The reload, running round a button.
Image& AddReloadRing(Object& button) {
    Image& reload =
        ui::AddImage(button, "ReloadIndicator", ui::Filling(-8), ui::SpriteOf(ui::Plate::Ring), ui::kAccent);
    reload.FillMode = FillMode::Clockwise;
    reload.StopsPointers = false;
    return reload;
}

Object& AddFireButton(Object& panel) {
    Object& fire = AddHoldButton(panel, "Fire", input_names::kFire, UnderRightThumb({-470, 420}, 190), Icon::Crosshair);
    BindKey(Key::F, fire, "F");
    BindChord(Key::MouseRight, Key::MouseLeft, fire);
    return fire;
}

/// The second gun's button, with the ring of its reload.
Image& AddRocketsButton(Object& panel) {
    Object& rockets =
        AddHoldButton(panel, "Rockets", input_names::kFire2, UnderRightThumb({-250, 470}, 150), Icon::Rocket);
    BindKey(Key::V, rockets, "V");
    return AddReloadRing(rockets);
}

void AddTankPanel(Object& sheet) {
    auto& panel = AddDelayedPanel<TankControlPanel>(sheet, ControlsType::Tank, kTankGetInSeconds);
    AddDrivingControls(panel.Host());
    panel.ReloadIndicator = AddReloadRing(AddFireButton(panel.Host()));
}

/// The climb and the descent, the two guns, and a look pad to aim them by.
void AddCopterPanel(Object& sheet) {
    auto& panel = AddPanel<HelicopterControlPanel>(sheet, ControlsType::Copter);
    Object& object = panel.Host();
    panel.RotatePad = AddLookPad(object);
    panel.MoveJoystick = AddMoveStick(object);
    BindKey(Key::Space,
            AddAxisButton(object, "Climb", input_names::kVerticalHeli, 1, UnderRightThumb({-210, 220}, 200), Icon::Up),
            "Space");
    BindKey(
        Key::C,
        AddAxisButton(object, "Descend", input_names::kVerticalHeli, -1, UnderRightThumb({-430, 150}, 160), Icon::Down),
        "C");
    AddFireButton(object);
    panel.ReloadIndicator = AddRocketsButton(object);
    object.SetActive(false);
}

/// The stick, and the throttle on a slider along the right, clear of the health gauge at the screen's edge, whose ends
/// Space and C press: full power and none.
void AddAircraftPanel(Object& sheet) {
    auto& panel = AddPanel<AircraftControlPanel>(sheet, ControlsType::Aircraft);
    Object& object = panel.Host();
    panel.MoveJoystick = AddMoveStick(object);
    panel.AircraftSpeedSlider =
        ui::AddSlider(object, "AircraftThrottle", ui::Centred(ui::kBottomRight, {-410, 220}, {440, 90}));
    Object& throttle = panel.AircraftSpeedSlider->Host();
    BindKeyAt(Key::Space, throttle, {kThrottleEnd, 0.5f}, "Space");
    BindKeyAt(Key::C, throttle, {1 - kThrottleEnd, 0.5f}, "C");
    object.SetActive(false);
}

/// The stick and the look pad, both guns, and the quarter turns that a two-legged mech shows, clear of the health
/// gauge at the right edge.
void AddMechPanel(Object& sheet) {
    auto& panel = AddPanel<MechControlPanel>(sheet, ControlsType::Mech);
    Object& object = panel.Host();
    panel.GetInAnimationLength = kMechStandUpSeconds;
    panel.RotatePad = AddLookPad(object);
    panel.MoveJoystick = AddMoveStick(object);
    AddFireButton(object);
    panel.ReloadIndicator = AddRocketsButton(object);
    const auto addTurn = [&](const char* name, const char* button, Vec2 place, Icon icon, Key key,
                             const char* caption) {
        Object& turn = AddHoldButton(object, name, button, UnderRightThumb(place, 140), icon);
        BindKey(key, turn, caption);
        turn.SetActive(false);
        return Ref<Object>(turn);
    };
    panel.RotateLeft = addTurn("RotateLeft", input_names::kTurnLeft, {-370, 170}, Icon::Left, Key::C, "C");
    panel.RotateRight = addTurn("RotateRight", input_names::kTurnRight, {-220, 170}, Icon::Right, Key::X, "X");
    object.SetActive(false);
}

}  // namespace

void AddRidingPanels(Object& sheet) {
    AddMotorcyclePanel(sheet);
    AddBicyclePanel(sheet);
    AddTankPanel(sheet);
    AddCopterPanel(sheet);
    AddAircraftPanel(sheet);
    AddMechPanel(sheet);
}

void AddGetOutButtons(PlayerInteractionsManager& manager) {
    for (const ControlsType type : kPanelsWithAWayOut) {
        Object& panel = ControlPanelOf(type);
        Button& button = AddDoorButton(panel, game::control_names::kGetOutButton, Icon::Exit);
        button.Clicked.Connect(manager, &PlayerInteractionsManager::GetOutFromVehicle_Ads, false);
        Object& disc = button.Host();
        if (const auto delayed = panel.Find<DelayedGetOutPanel>()) delayed->GetOutButton = disc;
        if (const auto copter = panel.Find<HelicopterControlPanel>()) copter->GetOutButton = disc;
        if (const auto plane = panel.Find<AircraftControlPanel>()) plane->GetOutButton = disc;
        if (const auto mech = panel.Find<MechControlPanel>()) mech->GetOutButton = disc;
    }
}

void ParkOtherVehicles(Object& group) {
    ParkTwoWheelers(group);
    ParkTank(group);
    ParkHelicopter(group);
    ParkAircraft(group);
    ParkMechs(group);
}

}  // namespace sample
