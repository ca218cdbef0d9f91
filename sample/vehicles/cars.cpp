/*
 * Builds a drivable car out of its design: body, prefabs, model, wheels, levels of detail, rider
 * points, damage hull and water sensor. CarTemplate wraps BuildCar for the pool, and BuildCar also
 * accepts an object that already carries a kind of DrivableCar. The helpers pass their results on
 * through that component: BuildCar stores the model there and AddWheels the two wheel groups, and
 * AddLevelsOfDetail reads them back, so it has to run after both. Wheel hubs, the driver's hips
 * and the smoke point are given from the road, and kRoadToCar shifts them into the body's frame.
 */
#include "sample/vehicles/cars.h"

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_surface.h"
#include "engine/render/lod_group.h"
#include "game/vehicles/cars/car_specific.h"
#include "game/vehicles/cars/drivable_car.h"
#include "game/vehicles/cars/police_siren.h"
#include "game/vehicles/cars/simple_wheel_controller.h"
#include "game/vehicles/cars/steering_wheels.h"
#include "game/vehicles/vehicle_status.h"
#include "sample/characters/humanoid.h"
#include "sample/kit/layers.h"
#include "sample/people/explosions.h"
#include "sample/sounds/world_sounds.h"
#include "sample/vehicles/car_meshes.h"
#include "sample/vehicles/car_parts.h"

namespace sample {
namespace {

constexpr float kMass = 1500;
// In newtons, 1500 * 9.81 = 14715. AddWheel shares it out evenly over four wheels, about 3679
// each, so a change of mass also moves the suspension's mounts.
constexpr float kWeight = kMass * 9.81f;
constexpr float kAirDrag = 0.09f;
constexpr float kDamagePerSpeed = 2.5f;
constexpr float kWheelViewDistance = 90;
constexpr float kCarDeepWater = 0.5f;  ///< metres above the body's origin
/// The shares of the screen's height below which a car drops its wheels and glass, about 50 m away, and then goes.
constexpr float kCarNearScreenHeight = 0.08f;
// Size on screen shrinks in proportion to distance, so if 0.08 is reached at about 50 m, 0.012 is
// reached at about 50 * 0.08 / 0.012 = 333 m.
constexpr float kCarFarScreenHeight = 0.012f;

/// Full lock is far more than a tyre can use at speed. Soft front tyres make it progressive, and a little more grip
/// at the back lets the tail step out without spinning.
WheelSettings TyreOf(const CarDesign& design, bool front) {
    // A design with a grip of 1.2 gets 1.2 at the front and 1.2 * 1.08 = 1.296 at the back.
    return {.ForwardGrip = 1,
            .SideGrip = design.Grip * (front ? 1 : 1.08f),
            .PeakSlip = front ? 20.0f : 9.0f,
            .Leverage = 0.6f};
}

void AddWheelModel(Object& object) {
    AddModel(object, car_meshes::Wheel()).FarthestView = kWheelViewDistance;
}

Wheel& AddWheel(Object& parent, Vec3 hub, const WheelSettings& settings) {
    // How far the spring is pressed in by a quarter of the car's weight. With a spring of 30000
    // N/m, for example, that is 3679 / 30000, or about 0.12 m.
    const float sag = kWeight / 4 / settings.Spring;
    const Vec3 drop = Vec3::Down() * (settings.Travel - sag);
    // The mount sits above the hub by the travel that is left once the car has settled, and the
    // model hangs the same distance below the mount. The two offsets cancel, so the wheel is first
    // seen exactly at the hub.
    Object& mount = parent.CreateChild("Wheel", hub - drop);
    mount.SetLayer(layers::kBigDynamic);
    AddWheelModel(mount.CreateChild("Model", drop));
    Wheel& wheel = mount.Add<Wheel>();
    wheel.SetRadius(CarShape::kWheelRadius);
    wheel.SetSettings(settings);
    mount.Add<SimpleWheelController>();
    return wheel;
}

void AddParkedWheel(Object& parent, Vec3 hub) {
    Object& wheel = parent.CreateChild("Wheel", hub);
    wheel.SetLayer(layers::kBigDynamic);
    AddWheelModel(wheel);
    auto& ball = wheel.Add<SphereCollider>();
    ball.SetRadius(CarShape::kWheelRadius);
    // Moves the ball inwards by its own radius, so that it does not bulge out past the hub. On the
    // right side it reaches from hub.x - 2r to hub.x, and on the left the sign mirrors it.
    ball.SetCenter({-Sign(hub.x) * CarShape::kWheelRadius, 0, 0});
}

void AddWheels(DrivableCar& car, const CarDesign& design) {
    Object& root = car.Host();
    auto& steering = root.Add<SteeringWheels>();
    car.Wheels = root.CreateChild("Wheels");
    car.VehicleSubstrateColider = root.CreateChild("ParkedWheels");
    // Both groups have their wheels at the same hubs, so the parked ones start switched off and do
    // not double the driving ones.
    car.VehicleSubstrateColider->SetActive(false);
    for (const bool front : {true, false}) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 hub =
                design.Shape.Hub(side, front ? design.Shape.FrontAxle : design.Shape.RearAxle) + kRoadToCar;
            Wheel& wheel = AddWheel(*car.Wheels, hub, TyreOf(design, front));
            // The rear wheels are left out, so they do not steer.
            if (front) steering.Wheels.push_back(wheel);
            AddParkedWheel(*car.VehicleSubstrateColider, hub);
        }
    }
}

void AddPoints(DrivableCar& car, const CarShape& shape) {
    const Vec3 hips = CarShape::kDriverHips + kRoadToCar;
    // The qualified name is needed: inside this unnamed namespace the plain name finds this very
    // function and hides the shared one. The weight centres midway between the axles, so axles at
    // 1.4 and -1.2 would put it at z = 0.1.
    sample::AddPoints(car, {.CenterOfMass = {0, -0.1f, (shape.FrontAxle + shape.RearAxle) / 2},
                            .Driver = hips,
                            .TrafficDriver = {0, -0.2f, shape.Nose},
                            .Entries = EntryPoints(hips, kRoadToCar.y),
                            .ExitDistance = shape.HalfWidth + 0.65f});
}

void AddStatus(Object& root, const CarDesign& design) {
    Object& hull = root.CreateChild("Hull");
    AddHull(hull, design.Shape);
    // Relies on AddHull adding the collider round the lower body first, as this takes the first
    // one found and makes it the one that bullets hit.
    auto& body = hull.Get<Collider>();
    body.SetSurface(CarBodywork());
    AddHullStatus(hull, body,
                  {.Health = design.Health,
                   .Experience = 50,
                   .SmokePoint = Vec3{0, design.Shape.Belt - 0.1f, design.Shape.FrontAxle} + kRoadToCar,
                   .Wreck = &WreckTemplate(design),
                   .Explosion = &ExplosionTemplate("CarExplosion")});
}

/// From close by a car shows everything; farther off only its body, whose paint is what is seen from there.
void AddLevelsOfDetail(DrivableCar& car) {
    const Ref<Renderer> body = car.m_Renderers.front();
    std::vector<Ref<Renderer>> whole;
    for (const Object* part : {car.SimpleModel.Get(), car.Wheels.Get(), car.VehicleSubstrateColider.Get()}) {
        // Inactive objects have to be searched too, or the parked wheels, which are switched off
        // by now, would belong to no level.
        for (const Ref<Renderer>& renderer : part->FindAllInChildren<Renderer>(Search::IncludeInactive)) {
            whole.push_back(renderer);
        }
    }
    car.Host().Add<LodGroup>().Levels = {{kCarNearScreenHeight, whole}, {kCarFarScreenHeight, {body}}};
}

// The beacons hang from the root and not from the model, so AddLevelsOfDetail does not gather
// them.
void AddSiren(Object& root, const CarDesign& design) {
    const auto addBeacon = [&](const char* name, float side) -> Object& {
        Object& beacon = root.CreateChild(name);
        AddModel(beacon, car_meshes::Beacon(design, side)).Shadow = ShadowCasting::None;
        return beacon;
    };
    auto& siren = root.Add<PoliceSiren>();
    siren.RedLight = addBeacon("RedLight", -1);
    siren.BlueLight = addBeacon("BlueLight", 1);
    siren.ChangeLightTime = 0.25f;
    siren.SirenAudioSource = AddWorldSource(root.CreateChild("Siren"), 0.6f);
    siren.SirenAudioSource->Loop = true;
    siren.SirenSound = ClipOf(Sound::SirenLoop);
}

}  // namespace

DrivableCar& BuildCar(Object& root, CarModel model) {
    const CarDesign& design = DesignOf(model);
    root.SetLayer(layers::kBigDynamic);
    Body& body = root.Add<Body>();
    body.SetMass(kMass);
    body.SetDrag(kAirDrag);
    body.SetAngularDrag(0.8f);
    body.SetMaxAngularSpeed(4);

    // A robot's car has its own kind of body.
    auto& car = root.Find<DrivableCar>() ? root.Get<DrivableCar>() : root.Add<DrivableCar>();
    car.VehicleControllerPrefab = CarControllerTemplate();
    car.VehicleSpecificPrefab = CarSpecificTemplate(design);
    car.SoundsPrefab = {ClipOf(Sound::GearShift), {ClipOf(design.Engine)}};
    car.MaxSpeed = design.MaxSpeed;
    car.Acceleration = design.Acceleration;
    car.DamagePerSpeed = kDamagePerSpeed;

    car.SimpleModel = root.CreateChild("Model");
    car.m_Renderers = {AddModel(*car.SimpleModel, car_meshes::Whole(design))};
    AddGlass(*car.SimpleModel, design);
    car.Tuning = true;
    car.m_Colors = design.Colors;
    // Comes after the renderers and the colours are set, as it works on both. The glass is not
    // among these renderers.
    car.ChangeColor(car.m_Renderers);

    AddWheels(car, design);
    AddLevelsOfDetail(car);
    AddPoints(car, design.Shape);
    AddStatus(root, design);
    AddWaterSensor(car, {}, kCarDeepWater);
    if (model == CarModel::Police) AddSiren(root, design);
    return car;
}

Object& CarTemplate(CarModel model) {
    // The path is made from the design's name, so two models must not share a name. The builder
    // holds the model by reference and therefore has to run before this call returns.
    return SharedTemplate("Templates/Vehicles/" + DesignOf(model).Name(), [&](Object& root) { BuildCar(root, model); });
}

std::vector<CarModel> CivilianCars() {
    return {CarModel::Sedan, CarModel::Hatchback, CarModel::Sports, CarModel::Van, CarModel::Pickup, CarModel::Taxi};
}

}  // namespace sample
