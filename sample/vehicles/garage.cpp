/*
 * Builds the carport where the hero's car is kept, and puts the cars that it can hold into the
 * shop. The manager and the sensor share one respawner, which holds the first car's template to
 * begin with. The carport's mesh, its colliders and the sensor are all sized from kInside, so they
 * change together.
 */
#include "sample/vehicles/garage.h"

#include "engine/physics/colliders.h"
#include "game/economy/garage/garage_manager.h"
#include "game/economy/items/simple_items.h"
#include "game/vehicles/garage/garage_sensor.h"
#include "game/world/respawn/object_respawner.h"
#include "sample/arsenal/items.h"
#include "sample/city/places.h"
#include "sample/kit/layers.h"
#include "sample/kit/models.h"
#include "sample/ui/theme.h"
#include "sample/vehicles/cars.h"

namespace sample {
namespace {

struct CarForSale {
    int Id;  ///< saves name it, so it never changes
    CarModel Model;
    int Price;
};

// The order of the fields matters, as AddCarItems unpacks them by position. The free car is the
// same model as kFirstCar.
constexpr CarForSale kCarsForSale[] = {{401, CarModel::Hatchback, 0}, {400, CarModel::Sports, 20000}};
/// What a new game's garage keeps until a car is chosen, and also what a save that chose it as item 0 gets back.
constexpr CarModel kFirstCar = CarModel::Hatchback;

// Width, height and depth of the free space, in metres. It is centred on the garage's origin and
// stands on its floor.
constexpr Vec3 kInside{4.6f, 3.2f, 6};
constexpr Vec3 kRoofSize{5.2f, 0.25f, 6.4f};
constexpr Vec3 kWallSize{kInside.x, kInside.y, 0.25f};
// Half the roof's thickness is added so that its underside lies at 3.2, the top of the free space:
// 3.2 + 0.125 = 3.325.
constexpr Vec3 kRoofCentre{0, kInside.y + kRoofSize.y / 2, -0.1f};
// The wall's inner face closes the free space at the back: its centre is at -(6 + 0.25) / 2 =
// -3.125, so that face is at z = -3.
constexpr Vec3 kWallCentre{0, kInside.y / 2, -(kInside.z + kWallSize.z) / 2};

void AddCarItems() {
    for (const auto& [id, model, price] : kCarsForSale) {
        auto& item = ShopDivision(ItemsTypes::Vehicle).CreateChild(DesignOf(model).Name()).Add<GameItemVehicle>();
        item.ID = id;
        item.Type = ItemsTypes::Vehicle;
        item.VehiclePrefab = CarTemplate(model);
        item.ShopVariables.Name = DesignOf(model).Name();
        item.ShopVariables.ItemIcon = ui::SpriteOf(Icon::Car);
        item.ShopVariables.price = price;
    }
}

BoxCollider& AddBox(Object& object, Vec3 centre, Vec3 size) {
    auto& box = object.Add<BoxCollider>();
    box.SetCenter(centre);
    box.SetSize(size);
    return box;
}

/// The roof hangs from the back wall, which leaves the doors and the way out free.
void AddCarport(Object& object) {
    object.SetLayer(layers::kSimpleStatic);
    AddModel(object, SharedMesh("Carport", [](MeshBuilder& mesh) {
                 mesh.Paint(palette::kTeal).Box(kRoofCentre, kRoofSize);
                 mesh.Paint(palette::kWhite).Box(kWallCentre, kWallSize);
                 for (const float side : {-kInside.x / 2, kInside.x / 2}) {
                     // A strut on either side, at x = -2.3 and 2.3, from half the wall's height up
                     // to the roof's underside. The struts get no collider.
                     mesh.Beam(kWallCentre.WithX(side), {side, kInside.y, 0}, 0.14f);
                 }
             }));
    AddBox(object, kRoofCentre, kRoofSize);
    AddBox(object, kWallCentre, kWallSize);
}

}  // namespace

void AddGarage(Object& parent) {
    AddCarItems();
    Object& garage = parent.CreateChild("Garage", places::kGarage.Position, places::kGarage.Rotation());
    AddCarport(garage.CreateChild("Carport"));

    auto& manager = garage.Add<GarageManager>();
    // The bay is moved by the road offset, as for a parked car, so that the wheels and not the
    // body's origin meet the floor.
    manager.MainRespawner = garage.CreateChild("Bay", -kRoadToCar).Add<ControlableObjectRespawner>();
    manager.MainRespawner->ObjectPrefab = CarTemplate(kFirstCar);

    Object& sensor = garage.CreateChild("Sensor");
    sensor.SetLayer(layers::kTrafficSensor);
    // Raised by half its height, so the trigger fills the carport from the floor at 0 up to 3.2.
    AddBox(sensor, Vec3::Up() * (kInside.y / 2), kInside).SetTrigger(true);
    manager.GarageSensor = sensor.Add<GarageSensor>();
    manager.GarageSensor->GarageRespawner = manager.MainRespawner;
}

}  // namespace sample
