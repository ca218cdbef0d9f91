#include "sample/vehicles/vehicle_kinds.h"

#include "engine/animation/animator.h"
#include "engine/reflect/enum.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/camera_input/controls/vehicle_panels.h"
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

void AddRidingControls(Object& panel) {
    AddLookPad(panel);
    AddKeyBadge(AddAxisButton(panel, "SteerLeft", "Horizontal", -1, UnderLeftThumb({170, 190}, 200), Icon::Left), "A");
    AddKeyBadge(AddAxisButton(panel, "SteerRight", "Horizontal", 1, UnderLeftThumb({410, 190}, 200), Icon::Right), "D");
    AddKeyBadge(AddAxisButton(panel, "Brake", "Vertical", -1, UnderRightThumb({-450, 160}, 180), Icon::Brake), "S");
    AddKeyBadge(AddAxisButton(panel, "Throttle", "Vertical", 1, UnderRightThumb({-210, 220}, 230), Icon::Pedal), "W");
}

template <class Panel>
Panel& AddPanel(Object& sheet, ControlsType type, float getInSeconds) {
    Object& object = ui::AddWidget(sheet, EnumName(type));
    object.SetSiblingIndex(0);  // its look pad must lie behind the sheet's other buttons
    object.Add<Animator>();
    auto& panel = object.Add<Panel>();
    panel.ControlsType = type;
    panel.GetInAnimationLength = getInSeconds;
    object.SetActive(false);
    return panel;
}

void AddTwoWheelerPanel(Object& sheet, ControlsType type, float getInSeconds) {
    Object& panel = AddPanel<DelayedGetOutPanel>(sheet, type, getInSeconds).Host();
    AddRidingControls(panel);
    if (type != ControlsType::Bike) return;
    BindKey(Key::Space, AddHoldButton(panel, "Jump", "Jump", UnderRightThumb({-460, 420}, 150), Icon::Jump), "Space");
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
    Object& fire = AddHoldButton(panel, "Fire", "Fire", UnderRightThumb({-470, 420}, 190), Icon::Crosshair);
    BindKey(Key::F, fire, "F");
    BindChord(Key::MouseRight, Key::MouseLeft, fire);
    return fire;
}

void AddTankPanel(Object& sheet) {
    auto& panel = AddPanel<TankControlPanel>(sheet, ControlsType::Tank, kTankGetInSeconds);
    AddRidingControls(panel.Host());
    panel.ReloadIndicator = AddReloadRing(AddFireButton(panel.Host()));
}

/// The climb and the descent, the two guns, and a look pad to aim them by.
void AddCopterPanel(Object& sheet) {
    Object& object = ui::AddWidget(sheet, EnumName(ControlsType::Copter));
    object.SetSiblingIndex(0);  // its look pad must lie behind the sheet's other buttons
    object.Add<Animator>();
    auto& panel = object.Add<HelicopterControlPanel>();
    panel.ControlsType = ControlsType::Copter;
    panel.RotatePad = AddLookPad(object);
    panel.MoveJoystick = AddMoveStick(object);
    BindKey(Key::Space, AddAxisButton(object, "Climb", "Vertical_Heli", 1, UnderRightThumb({-210, 220}, 200), Icon::Up),
            "Space");
    BindKey(Key::C,
            AddAxisButton(object, "Descend", "Vertical_Heli", -1, UnderRightThumb({-430, 150}, 160), Icon::Down), "C");
    AddFireButton(object);
    Object& rockets = AddHoldButton(object, "Rockets", "Fire2", UnderRightThumb({-250, 470}, 150), Icon::Rocket);
    BindKey(Key::V, rockets, "V");
    panel.ReloadIndicator = AddReloadRing(rockets);
    object.SetActive(false);
}

/// The stick, and the throttle on a slider along the right.
void AddAircraftPanel(Object& sheet) {
    Object& object = ui::AddWidget(sheet, EnumName(ControlsType::Aircraft));
    object.SetSiblingIndex(0);  // its look pad must lie behind the sheet's other buttons
    object.Add<Animator>();
    auto& panel = object.Add<AircraftControlPanel>();
    panel.ControlsType = ControlsType::Aircraft;
    panel.MoveJoystick = AddMoveStick(object);
    panel.AircraftSpeedSlider =
        ui::AddSlider(object, "AircraftThrottle", ui::Centred(ui::kBottomRight, {-330, 220}, {440, 90}));
    object.SetActive(false);
}

/// The stick and the look pad, both guns, and the quarter turns that a two-legged mech shows.
void AddMechPanel(Object& sheet) {
    Object& object = ui::AddWidget(sheet, EnumName(ControlsType::Mech));
    object.SetSiblingIndex(0);  // its look pad must lie behind the sheet's other buttons
    object.Add<Animator>();
    auto& panel = object.Add<MechControlPanel>();
    panel.ControlsType = ControlsType::Mech;
    panel.GetInAnimationLength = kMechStandUpSeconds;
    panel.RotatePad = AddLookPad(object);
    panel.MoveJoystick = AddMoveStick(object);
    AddFireButton(object);
    Object& rockets = AddHoldButton(object, "Rockets", "Fire2", UnderRightThumb({-250, 470}, 150), Icon::Rocket);
    BindKey(Key::V, rockets, "V");
    panel.ReloadIndicator = AddReloadRing(rockets);
    const auto addTurn = [&](const char* name, const char* button, Vec2 place, Icon icon, Key key,
                             const char* caption) {
        Object& turn = AddHoldButton(object, name, button, UnderRightThumb(place, 140), icon);
        BindKey(key, turn, caption);
        turn.SetActive(false);
        return Ref<Object>(turn);
    };
    panel.RotateLeft = addTurn("RotateLeft", "TurnLeft", {-300, 170}, Icon::Left, Key::C, "C");
    panel.RotateRight = addTurn("RotateRight", "TurnRight", {-150, 170}, Icon::Right, Key::X, "X");
    object.SetActive(false);
}

}  // namespace

void AddRidingPanels(Object& sheet) {
    AddTwoWheelerPanel(sheet, ControlsType::Moto, kGetOffSeconds);
    AddTwoWheelerPanel(sheet, ControlsType::Bike, kTimeToSit);
    AddTankPanel(sheet);
    AddCopterPanel(sheet);
    AddAircraftPanel(sheet);
    AddMechPanel(sheet);
}

void AddGetOutButtons(PlayerInteractionsManager& manager) {
    for (const ControlsType type : kPanelsWithAWayOut) {
        Object& panel = ControlPanelOf(type);
        Object& disc =
            ui::AddHudDisc(panel, "GetOutButton", ui::Centred(ui::kBottomRight, {-130, 590}, {140, 140}), Icon::Exit);
        BindKey(Key::E, disc, "E");
        disc.SetActive(false);
        ui::MakeButton(disc).Clicked.Connect(manager, &PlayerInteractionsManager::GetOutFromVehicle_Ads, false);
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
