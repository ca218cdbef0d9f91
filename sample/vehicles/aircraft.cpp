/*
 * Builds two flyable planes from code and parks them on the airfield. They share meshes, landing
 * gear, hull and wreck, and differ in a row of kDesigns and in the controller that flies them.
 * BuildAircraft assembles the plane that stands in the world with a simple one-piece model, and
 * links it to two further templates: the details, with a moving canopy and seated pilots, and the
 * controller. Positions are in the plane's own space, with y up, the nose towards positive z and
 * the ground at y = 0, so a point such as kPilotHips can serve several parts at once.
 */
#include "sample/vehicles/aircraft.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_surface.h"
#include "engine/physics/wheel.h"
#include "game/camera_input/config/config_modes.h"
#include "game/vehicles/aircraft/aircraft_controller.h"
#include "game/vehicles/aircraft/aircraft_specific.h"
#include "game/vehicles/aircraft/drivable_aircraft.h"
#include "game/vehicles/aircraft/old_aircraft_controller.h"
#include "game/vehicles/cars/car_specific.h"
#include "game/vehicles/cars/simple_wheel_controller.h"
#include "game/vehicles/vehicle_status.h"
#include "sample/characters/humanoid.h"
#include "sample/city/places.h"
#include "sample/kit/clip_builder.h"
#include "sample/kit/effects.h"
#include "sample/kit/layers.h"
#include "sample/kit/machine_builder.h"
#include "sample/kit/models.h"
#include "sample/people/explosions.h"
#include "sample/sounds/sounds.h"
#include "sample/sounds/world_sounds.h"
#include "sample/vehicles/car_parts.h"

namespace sample {
namespace {

using namespace palette;

constexpr float kMass = 1100;  ///< kg
constexpr float kHealth = 700;
constexpr float kWheelRadius = 0.28f;
// The hub is one radius above y = 0, so the wheel just touches the ground when the plane rests at
// its modelled height.
constexpr Vec3 kNoseWheel{0, kWheelRadius, 1.7f};
// The right wheel; the left one mirrors its x.
constexpr Vec3 kMainWheel{1.1f, kWheelRadius, -0.3f};
constexpr Vec3 kPilotHips{0, 1.25f, -0.2f};
constexpr Vec3 kNose{0, 1.35f, 2.35f};
constexpr Vec3 kCanopyHinge{0, 1.95f, 0.6f};
// Length of both canopy clips and also the get-out time given to the details, so the movement and
// the wait end together.
constexpr float kGetOutSeconds = 3;

constexpr WheelSettings kGear{.Travel = 0.2f,
                              .Spring = 40000,
                              .Damper = 4000,
                              .ForwardGrip = 0.3f,
                              .SideGrip = 1.2f,
                              .PeakSlip = 8,
                              .Leverage = 0.3f};

struct Design {
    const char* Name;
    VehicleList Listed;
    float MaxSpeed;  ///< km/h
    Color Paint;
};

// Indexed by the numeric value of Plane, so the rows must keep the order of that enum and a new
// plane needs a row here. The names also go into the template names and must differ, or two planes
// would ask for the same template.
constexpr Design kDesigns[] = {{"Plane", VehicleList::Cessna, 220, kYellow},
                               {"Glider", VehicleList::SkyRay, 160, kWhite}};

const Design& DesignOf(Plane plane) {
    return kDesigns[static_cast<int>(plane)];
}

// The meshes

void ModelAirframe(MeshBuilder& mesh, bool withCanopy) {
    mesh.Paint(Color::White().Shaded(0.86f), {.Gloss = 0.3f});
    mesh.TaperedBox({0, 1.3f, 0.6f}, {1.1f, 1.1f, 3.6f}, {0.8f, 0.8f});
    mesh.TaperedBox({0, 1.4f, -2.6f}, {0.7f, 0.7f, 3}, {0.4f, 0.4f}, {0, 0.15f});
    mesh.Box({0, 1.85f, 0.3f}, {10, 0.1f, 1.5f});        // the wing
    mesh.Box({0, 1.5f, -3.9f}, {3.2f, 0.08f, 0.8f});     // the tailplane
    mesh.Wedge({0, 2.05f, -3.9f}, {0.08f, 1.1f, 0.9f});  // the fin
    mesh.Paint(kGunmetal, {.Tintable = false}).Cone({0, 1.35f, 2.25f}, kNose, 0.35f, 0.12f);
    mesh.Beam({0, kWheelRadius, kNoseWheel.z}, {0, 0.9f, kNoseWheel.z}, 0.06f);
    mesh.BothSides([&] { mesh.Beam(kMainWheel.WithY(kWheelRadius), {0.45f, 0.85f, -0.3f}, 0.06f); });
    if (withCanopy)
        mesh.Paint(kGlass, {.Gloss = 0.8f, .Tintable = false}).Ellipsoid({0, 1.95f, 0.3f}, {0.5f, 0.35f, 0.9f}, 10);
}

Mesh& AirframeMesh(bool withCanopy) {
    // The two variants need different names, because a mesh is shared under its name.
    return SharedMesh(withCanopy ? "PlaneWhole" : "PlaneOpen",
                      [withCanopy](MeshBuilder& mesh) { ModelAirframe(mesh, withCanopy); });
}

// Modelled around the hinge: the glass that ModelAirframe puts at z = 0.3 lies here at z = -0.3,
// so turning the object swings it about the hinge. Placing the object at kCanopyHinge brings the
// glass back to where the whole airframe has it.
Mesh& CanopyMesh() {
    return SharedMesh("PlaneCanopy", [](MeshBuilder& mesh) {
        mesh.Paint(kGlass, {.Gloss = 0.8f, .Tintable = false})
            .Ellipsoid(Vec3{0, 1.95f, 0.3f} - kCanopyHinge, {0.5f, 0.35f, 0.9f}, 10);
    });
}

// Centred on the origin so that it spins in place. Mounted at the nose, 1.35 up, its 1.1 long
// blades pass about 0.25 above the ground.
Mesh& PropellerMesh() {
    return SharedMesh("PlanePropeller", [](MeshBuilder& mesh) {
        mesh.Paint(kBlack, {.Tintable = false})
            .Beam({-1.1f, 0, 0}, {1.1f, 0, 0}, 0.12f)
            .Beam({0, -1.1f, 0}, {0, 1.1f, 0}, 0.12f);
        mesh.Paint(kRed, {.Tintable = false}).Cone({0, 0, -0.05f}, {0, 0, 0.25f}, 0.16f, 0.02f);
    });
}

Mesh& WheelMesh() {
    return SharedMesh("PlaneWheel", [](MeshBuilder& mesh) {
        mesh.Paint(kRubber, {.Tintable = false}).Cylinder({-0.08f, 0, 0}, {0.08f, 0, 0}, kWheelRadius, 12);
        // This bar lies just outside the tyre's flat side and makes the rolling visible, which a
        // plain cylinder would hardly show.
        mesh.Paint(kSteel, {.Tintable = false}).Beam({0.09f, -0.15f, 0}, {0.09f, 0.15f, 0}, 0.04f);
    });
}

// The parts

StateMachine& CanopyMachine() {
    return SharedAsset<StateMachine>("Machines/PlaneCanopy", [](StateMachine& asset) {
        const char* const entering = CarSpecific::EnterInCarAnimatorBool;
        const auto clip = [](const std::string& name, float start) -> AnimationClip& {
            return SharedAsset<AnimationClip>("Clips/Plane/" + name, [start](AnimationClip& built) {
                const Vec3 open{-50, 0, 0};
                // Entering starts at 0.2: the canopy is open at 0.6, stays so until 2.5 and is
                // shut at 3. Leaving starts at 0 and is open at 0.4. The track finds its object by
                // the name "Canopy", which SpecificTemplate must use for the child of the animated
                // object.
                ClipBuilder(built, kGetOutSeconds)
                    .Rotation("Canopy",
                              {{start, {}}, {start + 0.4f, open}, {kGetOutSeconds - 0.5f, open}, {kGetOutSeconds, {}}});
            });
        };
        MachineBuilder(asset)
            .Bools({entering})
            .Triggers({CarSpecific::LeftDoorOpenTrigger})
            .State("Shut")
            .State("Entering", clip("Entering", 0.2f))
            .Then("Shut", 1, 0)
            .State("Leaving", clip("Leaving", 0))
            .Then("Shut", 1, 0)
            .AnyTo("Entering", {On(CarSpecific::LeftDoorOpenTrigger), On(entering)}, 0)
            .AnyTo("Leaving", {On(CarSpecific::LeftDoorOpenTrigger), Off(entering)}, 0);
    });
}

// The detailed look of a plane, with the open airframe and a separate canopy in place of the
// one-piece model. The living and the dead pilot sit at the same point, which is also the driver's
// point in BuildAircraft.
AircraftSpecific& SpecificTemplate(Plane plane) {
    const Design& design = DesignOf(plane);
    return SharedTemplate(std::string("Templates/Vehicles/") + design.Name + "Details",
                          [&](Object& root) {
                              auto& details = root.Add<AircraftSpecific>();
                              details.Name = design.Listed;
                              details.MaxLength = 8;
                              details.MaxWidth = 10;
                              // Reaches the top of the fin, as the width of 10 above spans the
                              // wing. Both follow the sizes in ModelAirframe and must change with
                              // them.
                              details.MaxHeight = 2.6f;
                              details.ArrowPosOffset = {0, 4, 0};
                              details.GetOutAnimationTime = kGetOutSeconds;
                              AddModel(root.CreateChild("Airframe"), AirframeMesh(false))
                                  .Overrides.SetColor("_ColorTint", design.Paint);
                              // This object stays at the root's origin and carries the animator;
                              // the child at kCanopyHinge is what turns.
                              Object& hinge = root.CreateChild("CanopyHinge");
                              AddModel(hinge.CreateChild("Canopy", kCanopyHinge), CanopyMesh());
                              details.CarAnimator = hinge.Add<Animator>();
                              details.CarAnimator->SetMachine(CanopyMachine());
                              details.Skeleton = root.CreateChild("Pilot");
                              AddSeatedSkeleton(*details.Skeleton, kPilotHips);
                              details.SkeletonDead = root.CreateChild("DeadPilot");
                              AddSeatedSkeleton(*details.SkeletonDead, kPilotHips);
                              details.PlayerDriverStatusPosition = kPilotHips;
                          })
        .Get<AircraftSpecific>();
}

Object& ControllerTemplate(Plane plane) {
    return SharedTemplate(std::string("Templates/Vehicles/") + DesignOf(plane).Name + "Controller",
                          [plane](Object& root) {
                              // Either branch sets this, so the settings common to both
                              // controllers can be written once through the base class. Any plane
                              // other than Throttled gets the OldAircraftController.
                              VehicleController* controller = nullptr;
                              if (plane == Plane::Throttled) {
                                  auto& throttled = root.Add<AircraftController>();
                                  throttled.GroundLayerMask = layers::kScenery;
                                  controller = &throttled;
                              } else {
                                  auto& simple = root.Add<OldAircraftController>();
                                  simple.GroundLayerMask = layers::kScenery;
                                  simple.TiltAngleSpeed = 0.8f;
                                  controller = &simple;
                              }
                              controller->ConfigName = camera::config_modes::kAircraft;
                              controller->EngineAudioSource = AddWorldSource(root.CreateChild("Engine"), 0.3f);
                              controller->EngineAudioSource->Loop = true;
                          });
}

// One wreck serves both designs: the whole airframe in dark grey, with the mass of the live plane.
// Its single box covers the fuselage and leaves the wing without a collider.
Object& WreckTemplate() {
    return SharedTemplate("Templates/Vehicles/PlaneWreck", [](Object& root) {
        root.SetLayer(layers::kBigDynamic);
        AddModel(root, AirframeMesh(true)).Overrides.SetColor("_Color", kDarkGrey);
        auto& box = root.Add<BoxCollider>();
        box.SetCenter({0, 1.3f, 0});
        box.SetSize({1.2f, 1.2f, 6});
        root.Add<Body>().SetMass(kMass);
        Object& blaze = root.CreateChild("Blaze", {0, 1.5f, 1});
        effects::AddFire(blaze, 1.4f);
        effects::AddSmoke(blaze, 1.8f, kBlack);
    });
}

// Takes the hub's place at rest and works out where the top of the suspension must be. Each wheel
// is taken to carry a third of the weight: 1100 * 9.81 / 3 is about 3597 N, which presses a spring
// of 40000 N/m in by 0.09. Of the 0.2 travel 0.11 is left, so the mount goes 0.11 above the hub
// and the model hangs that far below it. After a change of mass or spring the sag must stay below
// the travel; here the spring has to be stiffer than about 17985.
Wheel& AddGearWheel(Object& parent, Vec3 hub) {
    const float sag = kMass * 9.81f / 3 / kGear.Spring;
    const Vec3 drop = Vec3::Down() * (kGear.Travel - sag);
    Object& mount = parent.CreateChild("Wheel", hub - drop);
    mount.SetLayer(layers::kBigDynamic);
    AddModel(mount.CreateChild("Model", drop), WheelMesh());
    Wheel& wheel = mount.Add<Wheel>();
    wheel.SetRadius(kWheelRadius);
    wheel.SetSettings(kGear);
    mount.Add<SimpleWheelController>();
    return wheel;
}

// Puts the solid hull on a child object. The fuselage box ends 0.8 above the ground, which leaves
// the wheels to carry the plane, and it is the box handed to AddHullStatus. The wing has its own
// flat box, matching the wing of the mesh, so that the space under it stays free.
void AddStatus(Object& root) {
    Object& hull = root.CreateChild("Hull");
    hull.SetLayer(layers::kBigDynamic);
    auto& box = hull.Add<BoxCollider>();
    box.SetCenter({0, 1.35f, -0.4f});
    box.SetSize({1.2f, 1.1f, 5.8f});
    box.SetSurface(CarBodywork());
    auto& wing = hull.Add<BoxCollider>();
    wing.SetCenter({0, 1.85f, 0.3f});
    wing.SetSize({10, 0.12f, 1.5f});
    AddHullStatus(hull, box,
                  {.Health = kHealth,
                   .Experience = 120,
                   .SmokePoint = {0, 1.4f, 1.9f},
                   .Wreck = &WreckTemplate(),
                   .Explosion = &ExplosionTemplate("PlaneExplosion", {.Range = 8, .Damage = 140})});
}

void BuildAircraft(Object& root, Plane which) {
    const Design& design = DesignOf(which);
    root.SetLayer(layers::kBigDynamic);
    Body& body = root.Add<Body>();
    body.SetMass(kMass);
    body.SetDrag(0.05f);
    body.SetAngularDrag(2);

    auto& plane = root.Add<DrivableAircraft>();
    plane.VehicleControllerPrefab = ControllerTemplate(which);
    plane.VehicleSpecificPrefab = SpecificTemplate(which);
    // Both fields start from the same template of details.
    plane.vehicleSpecific = plane.VehicleSpecificPrefab;
    plane.SoundsPrefab = {ClipOf(Sound::GearShift), {ClipOf(Sound::EngineLoop)}};
    plane.MaxSpeed = design.MaxSpeed;
    plane.Acceleration = 6;
    plane.DamagePerSpeed = 3;
    plane.SimpleModel = root.CreateChild("Model");
    plane.m_Renderers = {AddModel(*plane.SimpleModel, AirframeMesh(true))};
    plane.Tuning = true;
    plane.m_Colors = {design.Paint};
    // Called once the renderers and the paint are set; with an empty list of renderers there would
    // be nothing to colour.
    plane.ChangeColor(plane.m_Renderers);
    plane.propeller = root.CreateChild("Propeller", kNose);
    AddModel(*plane.propeller, PropellerMesh());
    plane.CameraPos = root.CreateChild("CameraPos", {0, 2.6f, -3.2f}, Quat::Euler(8, 0, 0));
    plane.EngineSound = AddWorldSource(root.CreateChild("EngineSound", kNose), 0.8f);
    plane.EngineSound->Loop = true;
    plane.EngineSound->SetClip(ClipOf(Sound::EngineLoop));

    plane.Wheels = root.CreateChild("Wheels");
    // Only the nose wheel is kept as the steering wheel; the two main wheels just carry the plane.
    plane.steerWheel = AddGearWheel(*plane.Wheels, kNoseWheel);
    for (const float side : {-1.0f, 1.0f}) AddGearWheel(*plane.Wheels, kMainWheel.WithX(side * kMainWheel.x));

    // The centre of mass, at z = 0.2, lies between the main wheels at -0.3 and the nose wheel at
    // 1.7, so the plane rests on all three. Moved behind the main wheels, it would tip the plane
    // onto its tail.
    AddPoints(plane, {.CenterOfMass = {0, 1.2f, 0.2f},
                      .Driver = kPilotHips,
                      .TrafficDriver = kPilotHips,
                      .Entries = EntryPoints(kPilotHips, 0),
                      .ExitDistance = 1.6f});
    AddStatus(root);
    AddWaterSensor(plane, {0, 0.5f, 0}, 0.8f);
}

}  // namespace

Object& AircraftTemplate(Plane plane) {
    return SharedTemplate(std::string("Templates/Vehicles/") + DesignOf(plane).Name,
                          [plane](Object& root) { BuildAircraft(root, plane); });
}

void ParkAircraft(Object& group) {
    // The planes are listed by hand, so a new one has to be added here to appear on the airfield,
    // and PlaneSpot must have a place for it.
    for (const Plane plane : {Plane::Throttled, Plane::Simple}) {
        const Spot spot = PlaneSpot(plane);
        ParkAt(group, AircraftTemplate(plane), spot.Position, spot.Rotation(), kAirfieldRespawnSeconds);
    }
}

}  // namespace sample
