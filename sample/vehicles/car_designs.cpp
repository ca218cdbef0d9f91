/*
 * Holds the figures of each car model in one constant table and finds a model's row by its enum
 * value. A row writes down just what differs from the defaults in CarShape and CarDesign: the
 * sedan, the taxi and the police car leave out the whole shape, and the pickup gives no MaxSpeed
 * and so keeps 110. The rows are designated initialisers, so their fields must stay in the order
 * in which the structs declare them.
 */
#include "sample/vehicles/car_designs.h"

#include "engine/reflect/enum.h"
#include "sample/kit/palette.h"

namespace sample {
namespace {

using namespace palette;
using Back = CarShape::Back;

// clang-format off
const CarDesign kDesigns[] = {
    {.Model = CarModel::Sedan, .Listed = VehicleList::Pregunta,
     .Colors = {kBlue, kRed, kWhite, kNavy, kTeal, kSteel}, .MaxSpeed = 120},
    {.Model = CarModel::Hatchback, .Listed = VehicleList::MamasCar,
     .Shape = {.HalfWidth = 0.92f, .Nose = 2.05f, .Tail = -1.85f, .FrontAxle = 1.28f, .RearAxle = -1.08f,
               .TailHeight = 1.04f, .Roof = 1.68f, .RoofRear = -1.3f, .CabinRear = -1.62f},
     .Colors = {kGreen, kOrange, kPink, kCyan, kCream, kPurple}, .MaxSpeed = 105, .Grip = 2.15f, .Health = 330},
    {.Model = CarModel::Sports, .Listed = VehicleList::Arancione,
     .Shape = {.Rear = Back::Open, .HalfWidth = 1, .Nose = 2.4f, .Tail = -2.05f, .FrontAxle = 1.42f, .RearAxle = -1.22f,
               .NoseHeight = 0.76f, .TailHeight = 0.96f, .Belt = 0.98f, .Roof = 1.42f, .RoofFront = 0.42f},
     .Colors = {kRed, kPurple, kCyan, kGreen}, .MaxSpeed = 165, .Acceleration = 1.05f, .Grip = 2.5f, .Health = 330,
     .Engine = Sound::SportsEngineLoop},
    {.Model = CarModel::Van, .Listed = VehicleList::Van,
     .Shape = {.Rear = Back::Cargo, .HalfWidth = 1.02f, .Nose = 2.05f, .Tail = -2.65f, .FrontAxle = 1.28f,
               .RearAxle = -1.6f, .NoseHeight = 1.0f, .TailHeight = 1.16f, .Belt = 1.18f, .Roof = 2.05f,
               .RoofFront = 0.45f, .RoofRear = -0.55f, .CabinRear = -0.55f},
     .Colors = {kWhite, kTeal, kOrange, kBlue}, .MaxSpeed = 95, .Acceleration = 0.55f, .Grip = 1.8f, .Health = 550,
     .Engine = Sound::HeavyEngineLoop},
    {.Model = CarModel::Pickup, .Listed = VehicleList::Avalanche,
     .Shape = {.Rear = Back::Bed, .HalfWidth = 1.02f, .Nose = 2.3f, .Tail = -2.6f, .FrontAxle = 1.42f, .RearAxle = -1.6f,
               .NoseHeight = 1.06f, .TailHeight = 1.0f, .Belt = 1.16f, .Roof = 1.8f, .RoofFront = 0.45f,
               .RoofRear = -0.6f, .CabinRear = -0.75f},
     .Colors = {kBrick, kGreen, kNavy, kSand}, .Acceleration = 0.65f, .Grip = 1.9f, .Health = 520,
     .Engine = Sound::HeavyEngineLoop},
    {.Model = CarModel::Taxi, .Listed = VehicleList::Taxi, .Colors = {kYellow}, .MaxSpeed = 120},
    {.Model = CarModel::Police, .Listed = VehicleList::Police, .Colors = {kNavy}, .MaxSpeed = 145, .Acceleration = 0.9f,
     .Grip = 2.3f, .Health = 500, .Engine = Sound::SportsEngineLoop},
};
// clang-format on

}  // namespace

// The enumerator's own spelling, such as "Hatchback". Mesh and template builders put it into the
// names of their shared assets, so renaming an enumerator renames those as well.
std::string CarDesign::Name() const {
    return EnumName(Model);
}

// Compares the Model field of each row, so the order of the table doesn't matter. A CarModel must
// have its row before it is asked for, because the search result is dereferenced at once.
const CarDesign& DesignOf(CarModel model) {
    return *std::ranges::find(kDesigns, model, &CarDesign::Model);
}

}  // namespace sample
