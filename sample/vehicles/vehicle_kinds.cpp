#include "sample/vehicles/vehicle_kinds.h"

#include "engine/animation/animator.h"
#include "engine/reflect/enum.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/camera_input/controls/vehicle_panels.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "sample/controls/control_kit.h"
#include "sample/controls/control_panels.h"
#include "sample/controls/keys.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/theme.h"
#include "sample/ui/widgets.h"
#include "sample/vehicles/tank.h"
#include "sample/vehicles/two_wheelers.h"

namespace sample {
namespace {

constexpr ControlsType kPanelsWithAWayOut[] = {ControlsType::Moto, ControlsType::Bike, ControlsType::Tank};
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

/// Fire, with the reload running round it.
Image& AddFireButton(Object& panel) {
    Object& fire = AddHoldButton(panel, "Fire", "Fire", UnderRightThumb({-470, 420}, 190), Icon::Crosshair);
    BindKey(Key::F, fire, "F");
    BindChord(Key::MouseRight, Key::MouseLeft, fire);
    Image& reload = ui::AddImage(fire, "ReloadIndicator", ui::Filling(-8), ui::SpriteOf(ui::Plate::Ring), ui::kAccent);
    reload.FillMode = FillMode::Clockwise;
    reload.StopsPointers = false;
    return reload;
}

void AddTankPanel(Object& sheet) {
    auto& panel = AddPanel<TankControlPanel>(sheet, ControlsType::Tank, kTankGetInSeconds);
    AddRidingControls(panel.Host());
    panel.ReloadIndicator = AddFireButton(panel.Host());
}

}  // namespace

void AddRidingPanels(Object& sheet) {
    AddTwoWheelerPanel(sheet, ControlsType::Moto, kGetOffSeconds);
    AddTwoWheelerPanel(sheet, ControlsType::Bike, kTimeToSit);
    AddTankPanel(sheet);
}

void AddGetOutButtons(PlayerInteractionsManager& manager) {
    for (const ControlsType type : kPanelsWithAWayOut) {
        Object& panel = ControlPanelOf(type);
        Object& disc =
            ui::AddHudDisc(panel, "GetOutButton", ui::Centred(ui::kBottomRight, {-130, 590}, {140, 140}), Icon::Exit);
        BindKey(Key::E, disc, "E");
        disc.SetActive(false);
        ui::MakeButton(disc).Clicked.Connect(manager, &PlayerInteractionsManager::GetOutFromVehicle_Ads, false);
        panel.Get<DelayedGetOutPanel>().GetOutButton = disc;
    }
}

void ParkOtherVehicles(Object& group) {
    ParkTwoWheelers(group);
    ParkTank(group);
}

}  // namespace sample
