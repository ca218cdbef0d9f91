/*
 * Assembles the templates a car is made of: a design's details, the controller, the wreck that
 * takes its place and the smoke of its engine. Further helpers fit hulls, water sensors, rider
 * points and health to vehicles. Assets and templates are shared by name, so whatever changes
 * their content has to show in the name. Figures from CarShape are measured from the road and need
 * kRoadToCar once, either in the mesh or where the object is placed. Door objects, clip tracks and
 * machine states all take their names from DoorName and must go on matching.
 */
#include "sample/vehicles/car_parts.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_surface.h"
#include "engine/reflect/enum.h"
#include "engine/render/particle_emitter.h"
#include "game/actors/sensors/water_sensor.h"
#include "game/vehicles/cars/car_controller.h"
#include "game/vehicles/cars/car_specific.h"
#include "game/vehicles/destroyed_car.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_source.h"
#include "game/world/respawn/object_respawner.h"
#include "sample/characters/humanoid.h"
#include "sample/kit/clip_builder.h"
#include "sample/kit/effects.h"
#include "sample/kit/layers.h"
#include "sample/kit/machine_builder.h"
#include "sample/sounds/world_sounds.h"
#include "sample/vehicles/car_meshes.h"

namespace sample {
namespace {

constexpr float kDoorAngle = 62;
constexpr float kGetInSeconds = 2.15f;
constexpr float kGetOutSeconds = 1.5f;
constexpr Color kSoot = Color::Hex(0x3A3634);

const char* DoorName(float side) {
    return side < 0 ? "LeftDoor" : "RightDoor";
}

/// A door that swings open from `start`, and has shut again after `seconds`.
AnimationClip& DoorClip(const std::string& name, float side, float start, float seconds) {
    return SharedAsset<AnimationClip>("Clips/Cars/" + name, [&](AnimationClip& clip) {
        const Vec3 open{0, -side * kDoorAngle, 0};
        // With a start of 0.25 and a length of 2.15 the keys fall at 0.25, 0.55, 1.70 and 2.05 s.
        // A clip has to last more than 0.75 s beyond its start, or the door would begin to shut
        // before it had opened.
        ClipBuilder(clip, seconds)
            .Rotation(DoorName(side),
                      {{start, {}}, {start + 0.3f, open}, {seconds - 0.45f, open}, {seconds - 0.1f, {}}});
    });
}

StateMachine& DoorMachine() {
    return SharedAsset<StateMachine>("Machines/CarDoors", [](StateMachine& asset) {
        const char* const entering = CarSpecific::EnterInCarAnimatorBool;
        MachineBuilder machine(asset);
        machine.Bools({entering})
            .Triggers({CarSpecific::LeftDoorOpenTrigger, CarSpecific::RightDoorOpenTrigger})
            .State("Shut");
        for (const float side : {-1.0f, 1.0f}) {
            const char* const trigger = side < 0 ? CarSpecific::LeftDoorOpenTrigger : CarSpecific::RightDoorOpenTrigger;
            const std::string in = DoorName(side) + std::string("In"), out = DoorName(side) + std::string("Out");
            machine.State(in, DoorClip(in, side, 0.25f, kGetInSeconds)).Then("Shut", 1, 0);
            machine.State(out, DoorClip(out, side, 0, kGetOutSeconds)).Then("Shut", 1, 0);
            // The trigger picks the door and the bool the direction: the left trigger plays
            // LeftDoorIn with the bool on and LeftDoorOut with it off. A clip has its door shut
            // 0.1 s before the end, so the return to Shut makes no jump.
            machine.AnyTo(in, {On(trigger), On(entering)}, 0).AnyTo(out, {On(trigger), Off(entering)}, 0);
        }
    });
}

void AddDoors(CarSpecific& car, const CarDesign& design) {
    Object& doors = car.Host().CreateChild("Doors");
    for (const float side : {-1.0f, 1.0f}) {
        // The hinge is not lowered by kRoadToCar here, because the door's mesh already is.
        Object& door = doors.CreateChild(DoorName(side), design.Shape.Hinge(side));
        car.m_Renderers.push_back(AddModel(door, car_meshes::Door(design, side)));
    }
    // Sits on the parent of both doors, where the clips' tracks can find them by name.
    car.CarAnimator = doors.Add<Animator>();
    car.CarAnimator->SetMachine(DoorMachine());
    // The same constant sets the length of the way-out clip, so the two stay in step.
    car.GetOutAnimationTime = kGetOutSeconds;
}

void AddDriverPoses(CarSpecific& car) {
    // Both skeletons sit at the same hips, and the dead one is then slumped by turning two bones.
    // Those names must exist in what AddSeatedSkeleton builds, as the lookups are dereferenced at
    // once.
    const Vec3 hips = CarShape::kDriverHips + kRoadToCar;
    car.Skeleton = car.Host().CreateChild("Driver");
    AddSeatedSkeleton(*car.Skeleton, hips);
    car.SkeletonDead = car.Host().CreateChild("DeadDriver");
    AddSeatedSkeleton(*car.SkeletonDead, hips);
    car.SkeletonDead->FindDescendant("spine")->Turn(Quat::Euler(38, 0, -10));
    car.SkeletonDead->FindDescendant("head")->Turn(Quat::Euler(30, 20, 0));
    car.PlayerDriverStatusPosition = hips;
}

Object& ScratchTemplate() {
    return SharedTemplate("Templates/Vehicles/Scratch", [](Object& root) { effects::AddSparks(root); });
}

// Takes the hub in the shape's coordinates. The wheel gets a collider and a body of its own, and
// the body is returned for the wreck's lists.
Body& AddLooseWheel(Object& wreck, Vec3 hub) {
    Object& wheel = wreck.CreateChild("Wheel", hub + kRoadToCar);
    wheel.SetLayer(layers::kSmallDynamic);
    AddModel(wheel, car_meshes::Wheel());
    auto& collider = wheel.Add<MeshCollider>();
    collider.SetMesh(car_meshes::Wheel());
    Body& body = wheel.Add<Body>();
    body.SetMass(25);
    return body;
}

}  // namespace

void AddGlass(Object& parent, const CarDesign& design) {
    MeshRenderer& glass = AddModel(parent.CreateChild("Glass"), car_meshes::Glass(design), materials::SeeThrough());
    glass.Shadow = ShadowCasting::None;
    glass.FarthestView = 120;
}

void AddHull(Object& object, const CarShape& shape) {
    object.SetLayer(layers::kBigDynamic);
    // Takes bounds measured from the road, with bottom below top and rear behind front. The
    // sedan's lower body, 0.26 to 1.06, gets its centre at 0.66 - 0.5 = 0.16.
    const auto addBox = [&](float halfWidth, float bottom, float top, float rear, float front) {
        auto& box = object.Add<BoxCollider>();
        box.SetCenter(Vec3{0, (bottom + top) / 2, (rear + front) / 2} + kRoadToCar);
        box.SetSize({2 * halfWidth, top - bottom, front - rear});
    };
    addBox(shape.HalfWidth, CarShape::kSill, shape.Belt, shape.Tail, shape.Nose);

    const float cabinWidth = shape.HalfWidth - 0.2f;
    const float eaves = shape.Roof - 0.08f;
    if (shape.Rear == CarShape::Back::Open) {
        return addBox(cabinWidth, eaves, shape.Roof, shape.RoofFront - 0.1f, shape.RoofFront);
    }
    // Over the front seats only the top 8 cm are solid, which leaves the window openings free.
    // Behind the doors the cabin is solid from belt to roof.
    addBox(cabinWidth, eaves, shape.Roof, CarShape::kDoorRear, shape.RoofFront);
    // A sloping back is squared off halfway: the sedan's -1.05 and -1.55 give -1.3. A van stays
    // solid right to its tail.
    const float rear = shape.Rear == CarShape::Back::Cargo ? shape.Tail : (shape.RoofRear + shape.CabinRear) / 2;
    addBox(cabinWidth, shape.Belt, shape.Roof, rear, CarShape::kDoorRear);
}

// The shell and the doors go into m_Renderers; the glass and the brake lights stay out of that
// list. The doors are separate because they have to swing.
CarSpecific& CarSpecificTemplate(const CarDesign& design) {
    const auto fill = [&](Object& root) {
        auto& car = root.Add<CarSpecific>();
        car.Name = design.Listed;
        car.MaxLength = design.Shape.Length();
        car.MaxWidth = 2 * design.Shape.HalfWidth;
        car.MaxHeight = design.Shape.Roof;
        car.ArrowPosOffset = {0, design.Shape.Roof, 0};
        car.EngineSounds = {ClipOf(design.Engine)};
        car.GearShiftSound = ClipOf(Sound::GearShift);
        car.BrakeSound = ClipOf(Sound::SkidLoop);

        car.m_Renderers.push_back(AddModel(root.CreateChild("Shell"), car_meshes::WithoutDoors(design)));
        AddGlass(root, design);
        AddDoors(car, design);
        AddDriverPoses(car);
        Object& brakeLights = root.CreateChild("BrakeLights");
        AddModel(brakeLights, car_meshes::BrakeLights(design)).Shadow = ShadowCasting::None;
        // Starts hidden; once shown, these lights cover the dark ones in the shell.
        brakeLights.SetActive(false);
        car.Taillights = {brakeLights};
    };
    return SharedTemplate("Templates/Vehicles/" + design.Name() + "Details", fill).Get<CarSpecific>();
}

// Takes no design, so its content must suit all of them. The engine's sound differs by model and
// is therefore listed in CarSpecific, not set on the source here.
Object& CarControllerTemplate() {
    return SharedTemplate("Templates/Vehicles/CarController", [](Object& root) {
        auto& controller = root.Add<CarController>();
        controller.EngineAudioSource = AddWorldSource(root.CreateChild("Engine"), 0.7f);
        controller.EngineAudioSource->Loop = true;
        controller.BrakeAudioSource = AddWorldSource(root.CreateChild("Brakes"), 0.6f);
        controller.ScratchParticles = ScratchTemplate();
        controller.standartFrictionMaterial = CarBodywork();
    });
}

PhysicsSurface& CarBodywork() {
    return SharedAsset<PhysicsSurface>("Surfaces/Bodywork", [](PhysicsSurface& surface) {
        surface.Friction = 0.08f;
        surface.Bounce = 0.12f;
    });
}

Object& WreckTemplate(const CarDesign& design) {
    return SharedTemplate("Templates/Vehicles/" + design.Name() + "Wreck", [&](Object& root) {
        const CarShape& shape = design.Shape;
        // The soot is an override on this renderer, so the shell mesh, shared with whole cars, is
        // left as it is.
        AddModel(root, car_meshes::WithoutDoors(design)).Overrides.SetColor("_Color", kSoot);
        AddHull(root, shape);
        Body& body = root.Add<Body>();
        body.SetMass(850);
        body.SetMaxAngularSpeed(2);

        auto& wreck = root.Add<DestroyedCar>();
        wreck.WheelPushStrength = 6000;
        for (const float axle : {shape.FrontAxle, shape.RearAxle}) {
            // A side of 1.35 sets the wheels wider than they were driven: on the sedan 1.35 * 0.85
            // = 1.15 m from the middle. Their inner faces, at about 1.01, then clear the hull's
            // 0.96; wheels that overlapped it would be shoved apart by the physics.
            wreck.LeftWheels.push_back(AddLooseWheel(root, shape.Hub(-1.35f, axle)));
            wreck.RightWheels.push_back(AddLooseWheel(root, shape.Hub(1.35f, axle)));
        }
        Object& blaze = root.CreateChild("Blaze", {0, 0.4f, 0.4f});
        effects::AddFire(blaze, 1.4f);
        effects::AddSmoke(blaze, 1.6f, palette::kBlack);
    });
}

Object& EngineSmokeTemplate(EngineSmoke smoke) {
    return SharedTemplate("Templates/Vehicles/Engine" + EnumName(smoke), [&](Object& root) {
        if (smoke == EngineSmoke::Wisps) {
            effects::AddSmoke(root, 0.7f, palette::kLightGrey);
            return;
        }
        // Clouds and Flames share this darker smoke, and Flames adds the fire.
        effects::AddSmoke(root, 1.1f, palette::kDarkGrey);
        if (smoke == EngineSmoke::Flames) effects::AddFire(root, 1.3f);
    });
}

std::vector<VehicleStatus::Smoke> EngineSmokes() {
    using State = VehicleStatus::SmokeState;
    return {{State::Low, EngineSmokeTemplate(EngineSmoke::Wisps)},
            {State::Medium, EngineSmokeTemplate(EngineSmoke::Clouds)},
            {State::Critical, EngineSmokeTemplate(EngineSmoke::Flames)}};
}

void AddWaterSensor(DrivableVehicle& vehicle, Vec3 place, float deepWater) {
    Object& sensor = vehicle.Host().CreateChild("WaterSensor", place);
    sensor.SetLayer(layers::kWaterSensor);
    // As a trigger it takes note of what it touches without pushing it.
    sensor.Add<SphereCollider>().SetTrigger(true);
    vehicle.WaterSensor = sensor.Add<WaterSensor>();
    vehicle.MaxAcceptableWaterHigh = deepWater;
}

void AddPoints(DrivableVehicle& vehicle, const RiderPlaces& places) {
    Object& root = vehicle.Host();
    Object& group = root.CreateChild("Points");
    auto& points = vehicle.VehiclePoints;
    points.CenterOfMass = root.CreateChild("CenterOfMass", places.CenterOfMass);
    points.DriverPosition = group.CreateChild("Driver", places.Driver);
    points.TrafficDriverPosition = group.CreateChild("TrafficDriver", places.TrafficDriver);
    for (const Vec3 place : places.Entries) {
        points.EnterFromPositions.push_back(group.CreateChild("Entry", place, places.EntryFacing));
    }
    // The first entry doubles as the place to jump out, so Entries must not be empty and its order
    // matters.
    points.JumpOutPosition = points.EnterFromPositions.front();
    vehicle.ExitLeftMinDistance = vehicle.ExitRightMinDistance = places.ExitDistance;
}

VehicleStatus& AddHullStatus(Object& hull, Collider& main, const HullDamage& damage) {
    hull.Add<VehicleSource>();
    auto& status = hull.Add<VehicleStatus>();
    status.MainCollider = main;
    status.Health.Setup(damage.Health, damage.Health);
    status.HitEffect = HitEffectType::Sparks;
    status.ExperienceForAKill = damage.Experience;
    // The point hangs from the hull's parent, so the hull must be attached before this call and
    // damage.SmokePoint is in the parent's space.
    status.SmokePoint = hull.Parent()->CreateChild("Engine", damage.SmokePoint);
    status.CarSmokes = EngineSmokes();
    status.DestroyReplace = damage.Wreck;
    status.ReplacementDestroyTime = damage.WreckSeconds;
    status.Explosion = damage.Explosion;
    return status;
}

// Puts a respawner on the spot, not a vehicle. The vehicle passed in is the prefab it is to spawn,
// and its name goes into the name of the spot.
void ParkAt(Object& group, Object& vehicle, Vec3 position, Quat rotation, float respawnSeconds) {
    auto& respawner = group.CreateChild("Parked" + vehicle.Name(), position, rotation).Add<ObjectRespawner>();
    respawner.ObjectPrefab = vehicle;
    respawner.RespawnTime = respawnSeconds;
}

}  // namespace sample
