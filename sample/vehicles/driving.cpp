/*
 * Sets up how the hero gets in and out of vehicles, and where vehicles wait for him.
 * AddVehicleInteraction creates the manager, connects its two buttons and takes the car's icon
 * from the first of them. AddParkedCars goes through three tables, of kerb places, free spots and
 * numbered bays, and turns each entry into a respawn point under one group, which
 * ParkOtherVehicles then adds to.
 */
#include "sample/vehicles/driving.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "game/camera_input/controls/control_names.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "sample/city/places.h"
#include "sample/controls/control_kit.h"
#include "sample/controls/control_panels.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/widgets.h"
#include "sample/vehicles/car_parts.h"
#include "sample/vehicles/cars.h"
#include "sample/vehicles/vehicle_kinds.h"

namespace sample {
namespace {

/// With room to pull out.
constexpr std::pair<int, CarModel> kAtTheKerb[] = {{0, CarModel::Sports}, {2, CarModel::Sedan}, {4, CarModel::Pickup}};
/// On the far side of the two streets that are in view of the start.
constexpr std::pair<Spot, CarModel> kAcrossTheStreet[] = {{{{-5.2f, 0, -200}, 180}, CarModel::Taxi},
                                                          {{{-5.2f, 0, -184}, 180}, CarModel::Hatchback},
                                                          {{{22, 0, -154.8f}, 270}, CarModel::Van}};
// The first number is the bay that places::ParkingBay turns into a spot. Each bay may stand here
// once, or two cars would appear in the same place.
constexpr std::pair<int, CarModel> kInBays[] = {
    {1, CarModel::Hatchback}, {4, CarModel::Van},     {5, CarModel::Sports},     {8, CarModel::Sedan},
    {13, CarModel::Police},   {16, CarModel::Pickup}, {21, CarModel::Hatchback}, {26, CarModel::Taxi},
};

// The spot lies on the road, while a car is placed by its body's origin. Taking away the offset
// undoes the shift that the wheels were built with.
void Park(Object& parent, CarModel model, const Spot& spot) {
    ParkAt(parent, CarTemplate(model), spot.Position - kRoadToCar, spot.Rotation(), kStreetRespawnSeconds);
}

}  // namespace

void AddVehicleInteraction(Object& managers) {
    auto& manager = managers.CreateChild("PlayerInteractionsManager").Add<PlayerInteractionsManager>();
    // The character's and the car's control panels must exist by now, since the buttons are added
    // to them.
    manager.GetInVehicleButton =
        AddDoorButton(*ControlPanelOf(ControlsType::Character).FindChild(game::control_names::kOnGroundControls),
                      game::control_names::kGetInButton, Icon::Car);
    manager.GetInVehicleButton->Clicked.Connect(manager, &PlayerInteractionsManager::GetIntoVehicle);
    manager.GetOutVehicleButton =
        AddDoorButton(ControlPanelOf(ControlsType::Car), game::control_names::kGetOutButton, Icon::Exit);
    manager.GetOutVehicleButton->Clicked.Connect(manager, &PlayerInteractionsManager::GetOutFromVehicle_Ads, false);
    // The button has to be built with a child called "Icon", because the result is used without a
    // check. Its first sprite is kept as the one for cars.
    manager.m_EnterButtonIcon = manager.GetInVehicleButton->Host().FindChild("Icon")->Get<Image>();
    manager.GetInSprites.Car = manager.m_EnterButtonIcon->Sprite;
    AddGetOutButtons(manager);
}

void AddParkedCars() {
    Object& group = Object::Create("ParkedCars");
    for (const auto& [place, model] : kAtTheKerb) Park(group, model, places::KerbsideParking(place));
    for (const auto& [spot, model] : kAcrossTheStreet) Park(group, model, spot);
    for (const auto& [bay, model] : kInBays) Park(group, model, places::ParkingBay(bay));
    ParkOtherVehicles(group);
}

}  // namespace sample
