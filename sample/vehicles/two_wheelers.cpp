/*
 * Builds the motorcycle and the bicycle from two tables of measurements, so that meshes, rider
 * poses, colliders and wheels agree on where the hubs, grips and feet are. ParkTwoWheelers
 * requests the template of each kind and stands it in its bay. Inside a template, BuildTwoWheeler
 * does the work that both kinds share, then BuildMotorcycle or BuildBicycle attaches the
 * controller and detail templates. Meshes, templates and the bicycle's state machine are requested
 * by name through the Shared functions, so those names have to stay distinct. Riding is the source
 * of the rider poses: skeletons are posed with it once, and the bicycle's clips sample it over a
 * turn of the crank.
 */
#include "sample/vehicles/two_wheelers.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_surface.h"
#include "engine/reflect/enum.h"
#include "game/camera_input/config/config_modes.h"
#include "game/vehicles/bikes/bike_animator_controller.h"
#include "game/vehicles/bikes/bike_controller.h"
#include "game/vehicles/bikes/bike_trigger.h"
#include "game/vehicles/bikes/drivable_motorcycle.h"
#include "game/vehicles/bikes/motorcicle_hands_position_controller.h"
#include "game/vehicles/bikes/motorcycle_controller.h"
#include "game/vehicles/bikes/motorcycle_specific.h"
#include "game/vehicles/cars/simple_wheel_controller.h"
#include "game/vehicles/cars/steering_wheels.h"
#include "game/vehicles/vehicle_status.h"
#include "sample/characters/clips/pose_clip.h"
#include "sample/characters/humanoid.h"
#include "sample/city/places.h"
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
namespace parameters = bike_animator_parameters;

/// Where the parts of one two-wheeler are, from its origin on the ground below the middle of its wheelbase.
struct Layout {
    // Goes into the names of the meshes, templates and explosion of this kind, so the two layouts
    // must not share it.
    const char* Name;
    VehicleList Listed;
    // Mass of the vehicle's body and of its wreck. The suspension is worked out from kSprungMass
    // instead.
    float Mass;
    // Also the height of both hubs, since the origin lies on the ground.
    float WheelRadius;
    // The axles stand at plus and minus half of this: 1.45 puts the motorcycle's at z = 0.725 and
    // z = -0.725.
    float Wheelbase;
    // Placed on the middle line. Riding relies on x being 0 here when it mirrors the legs.
    Vec3 Hips;       ///< the rider's
    Vec3 Feet;       ///< the right foot peg or the crank's axle
    Vec3 Grips;      ///< the right end of the handlebar
    float MaxSpeed;  ///< km/h
    float Health;
    // First entry of the vehicle's colour list, ahead of the colours that both kinds share.
    Color Paint;
};

constexpr Layout kMotorcycle{"Motorcycle",        VehicleList::MotoCrosser, 180, 0.33f, 1.45f, {0, 0.88f, -0.2f},
                             {0.2f, 0.36f, 0.1f}, {0.34f, 1.02f, 0.42f},    150, 350,   kRed};
constexpr Layout kBicycle{"Bicycle",
                          VehicleList::Bike,
                          15,
                          0.34f,
                          1.05f,
                          {0, 0.98f, -0.2f},
                          {0.15f, 0.32f, 0.05f},
                          {0.28f, 1.06f, 0.38f},
                          35,
                          80,
                          kTeal};

// Whatever is not the motorcycle gets the bicycle's layout, so a third kind would need its own
// case here. The reference is to a constant at namespace scope and may be kept by the lambdas that
// capture it.
const Layout& LayoutOf(TwoWheeler kind) {
    return kind == TwoWheeler::Motorcycle ? kMotorcycle : kBicycle;
}

constexpr float kSprungMass = 500;  ///< kg: the rider's weight and the controllers' mass together
constexpr float kTyreWidth = 0.14f;
// Shared by ModelCrank and Riding. Both must use the same length, or the feet would leave the
// pedals.
constexpr float kCrankRadius = 0.17f;

/// The steering head, about which the handlebar and the fork turn.
Vec3 HelmPivot(const Layout& layout) {
    // Derived from the grips, 0.1 below and 0.05 behind them: (0, 0.92, 0.37) on the motorcycle
    // and (0, 0.96, 0.33) on the bicycle. The frame's tubes, the helm mesh and the front wheel
    // point all start from this result, so moving the grips moves them together.
    return {0, layout.Grips.y - 0.1f, layout.Grips.z - 0.05f};
}

// The meshes

Mesh& WheelMesh(const Layout& layout) {
    return SharedMesh(std::string(layout.Name) + "Wheel", [&](MeshBuilder& mesh) {
        const float r = layout.WheelRadius;
        // The wheel is modelled about its own hub with the axle along x, so whoever places it has
        // to raise it by the radius.
        mesh.Paint(kRubber, {.Tintable = false}).Cylinder({-kTyreWidth / 2, 0, 0}, {kTyreWidth / 2, 0, 0}, r, 14);
        mesh.Paint(kSteel, {.Gloss = 0.5f, .Tintable = false});
        // Stands 5 mm proud of the tyre on each side, so that the two flat faces do not coincide.
        mesh.Cylinder({-kTyreWidth / 2 - 0.005f, 0, 0}, {kTyreWidth / 2 + 0.005f, 0, 0}, r * 0.5f, 10);
        // Spokes, so that the wheel is seen to turn.
        for (int spoke = 0; spoke < 3; ++spoke) {
            const float angle = kPi * static_cast<float>(spoke) / 3;
            const Vec3 way{0, std::sin(angle) * r * 0.9f, std::cos(angle) * r * 0.9f};
            mesh.Beam(-way, way, 0.03f);
        }
    });
}

/// The frame and everything on it but the handlebar, the fork and the wheels.
void ModelFrame(MeshBuilder& mesh, const Layout& layout, TwoWheeler kind) {
    // Only the rear hub is needed here, because the front one belongs to the fork in ModelHelm.
    const float half = layout.Wheelbase / 2, r = layout.WheelRadius;
    const Vec3 rear{0, r, -half}, head = HelmPivot(layout);
    // A light neutral paint, left tintable to take the vehicle's colour. The parts marked as not
    // tintable keep their own.
    const Color paint = Color::White().Shaded(0.86f);
    if (kind == TwoWheeler::Motorcycle) {
        mesh.Paint(paint, {.Gloss = 0.35f});
        mesh.TaperedBox({0, 0.86f, 0.16f}, {0.3f, 0.22f, 0.55f}, {0.8f, 0.8f});  // the tank
        mesh.Wedge({0, 0.74f, -0.6f}, {0.22f, 0.14f, 0.4f});                     // the tail
        mesh.Beam({0, 0.8f, 0.3f}, head, 0.08f);
        mesh.Paint(kBlack, {.Tintable = false}).Box({0, 0.82f, -0.3f}, {0.26f, 0.07f, 0.5f});  // the seat
        mesh.Paint(kGunmetal, {.Tintable = false}).BevelledBox({0, 0.5f, 0.05f}, {0.3f, 0.34f, 0.45f}, 0.05f);
        mesh.Paint(kSteel, {.Gloss = 0.6f, .Tintable = false});
        mesh.Cylinder({0.17f, 0.35f, 0.1f}, {0.17f, 0.45f, -0.7f}, 0.05f);  // the exhaust
        mesh.Beam(rear, {0, 0.5f, -0.1f}, 0.06f);                           // the swing arm
        mesh.BothSides([&] { mesh.Box(layout.Feet, {0.12f, 0.03f, 0.05f}); });
        mesh.Paint(kRed, {.Glow = 1, .Tintable = false}).Box({0, 0.7f, -0.81f}, {0.12f, 0.05f, 0.03f});
        return;
    }
    // The crank sits on the middle line, so the sideways offset in Feet is dropped. The seat is
    // set 0.14 below the hips, which for the bicycle gives (0, 0.84, -0.15).
    const Vec3 crank{0, layout.Feet.y, layout.Feet.z}, seat{0, layout.Hips.y - 0.14f, layout.Hips.z + 0.05f};
    mesh.Paint(paint, {.Gloss = 0.3f});
    // Five tubes make two triangles that share the one from crank to seat. The first pair is
    // spelled out so that the element type of the list can be deduced; the others convert to it.
    for (const auto& [from, to] : {std::pair{rear, crank}, {crank, seat}, {seat, rear}, {crank, head}, {seat, head}}) {
        mesh.Beam(from, to, 0.04f);
    }
    mesh.Paint(kBlack, {.Tintable = false}).TaperedBox(seat + Vec3{0, 0.06f, 0}, {0.14f, 0.05f, 0.26f}, {0.6f, 1});
    mesh.Paint(kSteel, {.Tintable = false}).Cylinder(crank - Vec3{0.09f, 0, 0}, crank + Vec3{0.09f, 0, 0}, 0.08f);
}

Mesh& FrameMesh(const Layout& layout, TwoWheeler kind) {
    return SharedMesh(std::string(layout.Name) + "Frame", [&](MeshBuilder& mesh) { ModelFrame(mesh, layout, kind); });
}

// Declared ahead because ParkedMesh composes them with the frame before their definitions.
void ModelHelm(MeshBuilder& mesh, const Layout& layout, TwoWheeler kind);
void ModelCrank(MeshBuilder& mesh);

/// All of it but the wheels in one, as it stands parked.
Mesh& ParkedMesh(const Layout& layout, TwoWheeler kind) {
    return SharedMesh(std::string(layout.Name) + "Parked", [&](MeshBuilder& mesh) {
        ModelFrame(mesh, layout, kind);
        // ModelHelm draws about the steering head, so the origin is moved there first. Each Push
        // needs its Pop, or the parts that follow would be offset as well.
        mesh.Push(HelmPivot(layout));
        ModelHelm(mesh, layout, kind);
        mesh.Pop();
        if (kind == TwoWheeler::Bicycle) {
            // The crank is centred between the pedals, hence x = 0 rather than the offset of the
            // right foot.
            mesh.Push(layout.Feet.WithX(0));
            ModelCrank(mesh);
            mesh.Pop();
        }
    });
}

/// The handlebar and the fork down to the front hub, about the steering head.
void ModelHelm(MeshBuilder& mesh, const Layout& layout, TwoWheeler kind) {
    // Since the pivot is derived from the grips, this is (Grips.x, 0.1, 0.05) for both layouts.
    const Vec3 grip = layout.Grips - HelmPivot(layout);
    // The hub seen from the steering head: on the motorcycle (0, 0.33 - 0.92, 0.725 - 0.37) = (0,
    // -0.59, 0.355). MotorcycleSpecificTemplate repeats this sum for FrontWheelPoint, and the two
    // must agree for the wheel to sit in the fork.
    const Vec3 hub = Vec3{0, layout.WheelRadius, layout.Wheelbase / 2} - HelmPivot(layout);
    mesh.Paint(kGunmetal, {.Tintable = false}).Beam({-grip.x, grip.y, grip.z}, grip, 0.035f);
    mesh.Paint(kRubber, {.Tintable = false}).BothSides([&] { mesh.Box(grip, {0.1f, 0.05f, 0.05f}); });
    mesh.Paint(kSteel, {.Gloss = 0.5f, .Tintable = false}).BothSides([&] {
        // The legs stand 0.09 from the middle line, outside the tyre's half width of 0.07.
        mesh.Beam({0.09f, 0, 0}, hub + Vec3{0.09f, 0, 0}, 0.04f);
    });
    if (kind == TwoWheeler::Motorcycle) {
        mesh.Paint(Color::White().Shaded(0.86f), {.Gloss = 0.35f}).Box({0, -0.05f, 0.14f}, {0.22f, 0.18f, 0.06f});
        mesh.Paint(kLamplight, {.Glow = 1, .Tintable = false}).Box({0, -0.05f, 0.18f}, {0.12f, 0.1f, 0.03f});
    }
}

Mesh& HelmMesh(const Layout& layout, TwoWheeler kind) {
    return SharedMesh(std::string(layout.Name) + "Helm", [&](MeshBuilder& mesh) { ModelHelm(mesh, layout, kind); });
}

/// The crank and its pedals.
void ModelCrank(MeshBuilder& mesh) {
    mesh.Paint(kGunmetal, {.Tintable = false});
    for (const float side : {-1.0f, 1.0f}) {
        // Puts the right pedal up and the left one down, which is where Riding places the feet at
        // crank angle 0.
        const Vec3 arm{side * 0.11f, side * kCrankRadius, 0};
        mesh.Beam({side * 0.11f, 0, 0}, arm, 0.025f).Box(arm + Vec3{side * 0.04f, 0, 0}, {0.08f, 0.02f, 0.06f});
    }
}

// The rider

/// Astride, hands on the grips and feet on the pegs or the pedals at that angle of the crank.
Pose Riding(const Layout& layout, float crankAngle, bool pedals) {
    Pose pose{.Pelvis = {-5, 0, 0}, .Torso = {32, 0, 0}, .Head = {-20, 0, 0}, .Cape = {20, -10}};
    // Moves the whole figure from standing height to the seat. It has to be set before the limbs
    // are placed, because figure subtracts it to turn points on the vehicle into points relative
    // to the figure.
    pose.Shift = layout.Hips - Vec3::Up() * kHipsHeight;
    const auto figure = [&](Vec3 place) { return place - pose.Shift; };
    for (const Side side : {Side::Left, Side::Right}) {
        const float outward = BonesOf(side).Outward;
        pose.Hold(side, figure(layout.Grips.WithX(outward * layout.Grips.x)), {0, 0, -outward * 90});
        // The left foot runs half a turn behind the right, as the pedals are on opposite arms.
        const float angle = crankAngle + (side == Side::Left ? kPi : 0);
        // Angle 0 is the top of the stroke and a growing angle moves the foot forward and then
        // down. On the bicycle the right foot starts at y = 0.32 + 0.17 = 0.49 with the left at
        // 0.15; a quarter turn later both are at 0.32, the right at z = 0.22 and the left at z =
        // -0.12. On pegs the angle has no effect.
        const Vec3 foot = pedals ? Vec3{outward * 0.15f, layout.Feet.y + std::cos(angle) * kCrankRadius,
                                        layout.Feet.z + std::sin(angle) * kCrankRadius}
                                 : layout.Feet.WithX(outward * layout.Feet.x);
        // The sideways distance is given as a positive number for both legs, so the sign that
        // tells left from right is removed.
        pose.Leg(side) = {figure(foot).WithX(std::abs(foot.x)) - Vec3::Up() * kAnkleHeight, 0, {0.2f, 0.3f, 1}};
    }
    return pose;
}

void StrikePose(Object& model, const Pose& pose) {
    const SolvedPose solved = Solve(pose);
    // Only the hips are moved. The other bones are just rotated, so they keep their offsets from
    // their parents.
    BoneOf(model, Bone::Hips).SetLocalPosition(solved.Hips);
    for (int bone = 0; bone < kBoneCount; ++bone) BoneOf(model, Bone{bone}).SetLocalRotation(solved.Rotations[bone]);
}

void AddRiderSkeleton(Object& object, const Layout& layout, bool pedals) {
    // The bones must exist before StrikePose looks them up.
    AddSkeleton(object);
    StrikePose(object, Riding(layout, 0, pedals));
}

/// The bicycle's rider: climbing on from the left pedal, and then pedalling at the animator's "Speed".
StateMachine& BicycleMachine() {
    return SharedAsset<StateMachine>("Machines/Bicycle", [](StateMachine& asset) {
        // Phase 0 to 1 is one full turn of the crank, so the end of the looping clip meets its
        // start.
        const Motion pedalling = [](float phase) { return Riding(kBicycle, 2 * kPi * phase, true); };
        Pose standing = Riding(kBicycle, 0, true);
        // Starts the figure 0.45 to the left of the seat and 0.3 lower, with the legs back at
        // their default instead of on the pedals.
        standing.Shift += Vec3{-0.45f, -0.3f, 0};
        standing.Torso = {5, 0, 0};
        standing.LeftLeg = standing.RightLeg = LegPose{};
        // Ends on the pose that coasting holds and pedalling starts from, so sitting down leads
        // into either without a jump. Its length is the kTimeToSit that BicycleControllerTemplate
        // also gives the animator's controller; the two should change together.
        AnimationClip& mount = PoseClip("BicycleMount", {kTimeToSit}, Through({{0, standing}, {1, pedalling(0)}}));
        AnimationClip& pedal = PoseClip("BicyclePedal", {.Seconds = 1, .Loops = true}, pedalling);
        AnimationClip& coast = PoseClip("BicycleCoast", {0.5f}, Through({{0, pedalling(0)}}));
        // Enter has to stay on for the whole ride: the last rule returns any state to Parked once
        // it is off. Sit ends the mounting, then direction 1 starts the pedalling and 0 goes back
        // to coasting. The pedalling clip lasts one second, so a speed of 2 turns the crank twice
        // a second.
        MachineBuilder(asset)
            .Floats({parameters::kSteer, parameters::kSpeed})
            .Ints({parameters::kDirection})
            .Bools({parameters::kRevers, parameters::kEnter, parameters::kSit})
            .State("Parked", coast)
            .To("Mount", {On(parameters::kEnter)})
            .State("Mount", mount)
            .To("Coast", {On(parameters::kSit)})
            .State("Coast", coast)
            .To("Pedal", {Equal(parameters::kDirection, 1)})
            .State("Pedal", pedal)
            .Speed(1, parameters::kSpeed)
            .To("Coast", {Equal(parameters::kDirection, 0)})
            .AnyTo("Parked", {Off(parameters::kEnter)});
    });
}

// The parts

Object& AddWheel(Object& parent, const Layout& layout, float z) {
    WheelSettings settings{.Travel = 0.18f,
                           .Spring = 30000,
                           .Damper = 3500,
                           .ForwardGrip = 1.4f,
                           .SideGrip = 1.6f,
                           .PeakSlip = 6,
                           .Leverage = 0.4f};
    // How far the springs give under the load at rest, with half on each wheel: 500 * 9.81 / 2 /
    // 30000 is about 0.082 m of the 0.18 m of travel.
    const float sag = kSprungMass * 9.81f / 2 / settings.Spring;
    const Vec3 hub{0, layout.WheelRadius, z};
    // What is left of the travel, about 0.098 m. The mount is raised by this much and the model
    // lowered by it again, so the drawn wheel starts at hub height, touching the ground, instead
    // of at the top of its travel. A softer spring or a heavier load changes the sag, and this
    // follows.
    const Vec3 drop = Vec3::Down() * (settings.Travel - sag);
    Object& mount = parent.CreateChild("Wheel", hub - drop);
    mount.SetLayer(layers::kBigDynamic);
    // Too thin to need a shadow of its own.
    AddModel(mount.CreateChild("Model", drop), WheelMesh(layout)).Shadow = ShadowCasting::None;
    Wheel& wheel = mount.Add<Wheel>();
    wheel.SetRadius(layout.WheelRadius);
    wheel.SetSettings(settings);
    mount.Add<SimpleWheelController>();
    return mount;
}

void AddWheels(DrivableVehicle& vehicle, const Layout& layout) {
    Object& root = vehicle.Host();
    // Must be set before the calls to AddWheel below, which hang the wheels under it.
    vehicle.Wheels = root.CreateChild("Wheels");
    auto& steering = root.Add<SteeringWheels>();
    // Only the front wheel is listed for steering. The rear one is created in the same way but
    // left out of the list.
    steering.Wheels.push_back(AddWheel(*vehicle.Wheels, layout, layout.Wheelbase / 2).Get<Wheel>());
    AddWheel(*vehicle.Wheels, layout, -layout.Wheelbase / 2);
}

void AddPoints(DrivableVehicle& vehicle, const Layout& layout) {
    // Beside the seat, facing forward: the right, the left, behind, behind again, and on the ground at the left.
    const Vec3 entries[] = {{0.75f, 0, -0.2f}, {-0.75f, 0, -0.2f}, {0.6f, 0, -0.9f}, {-0.6f, 0, -0.9f}, {-1.1f, 0, 0}};
    // The qualified name is needed, because a plain AddPoints would find this function in the
    // unnamed namespace first.
    sample::AddPoints(vehicle, {.CenterOfMass = {0, 0.55f, 0},
                                .Driver = layout.Hips,
                                .TrafficDriver = layout.Hips,
                                .Entries = entries,
                                .ExitDistance = 0.9f});
}

// What is left after the explosion: the frame and the rear wheel, without the handlebar, the fork
// or the front wheel. It is a body of its own with the mass of the vehicle.
Object& WreckOf(const Layout& layout, TwoWheeler kind) {
    return SharedTemplate(std::string("Templates/Vehicles/") + layout.Name + "Wreck", [&, kind](Object& root) {
        root.SetLayer(layers::kSmallDynamic);
        // The grey is set as an override on this model, since the frame mesh itself is shared with
        // the intact motorcycle.
        AddModel(root, FrameMesh(layout, kind)).Overrides.SetColor("_Color", kDarkGrey);
        AddModel(root.CreateChild("Wheel", {0, layout.WheelRadius, -layout.Wheelbase / 2}), WheelMesh(layout));
        auto& box = root.Add<BoxCollider>();
        box.SetCenter({0, 0.5f, 0});
        box.SetSize({0.4f, 0.7f, layout.Wheelbase + 0.4f});
        root.Add<Body>().SetMass(layout.Mass);
        Object& blaze = root.CreateChild("Blaze", {0, 0.6f, 0});
        effects::AddFire(blaze, 0.7f);
        effects::AddSmoke(blaze, 0.9f, kBlack);
    });
}

// Hangs the solid hull and its health on a child object. The box spans heights 0.32 to 0.92, so
// the wheels and not the hull meet the road, and it reaches 0.1 beyond each axle.
void AddStatus(Object& root, const Layout& layout, TwoWheeler kind) {
    Object& hull = root.CreateChild("Hull");
    hull.SetLayer(layers::kBigDynamic);
    auto& box = hull.Add<BoxCollider>();
    box.SetCenter({0, 0.62f, 0});
    box.SetSize({0.36f, 0.6f, layout.Wheelbase + 0.2f});
    box.SetSurface(CarBodywork());
    // The wreck is passed by address, which is why it comes from a shared template rather than
    // from a local object.
    AddHullStatus(
        hull, box,
        {.Health = layout.Health,
         .Experience = 20,
         .SmokePoint = {0, 0.6f, 0.1f},
         .Wreck = &WreckOf(layout, kind),
         .Explosion = &ExplosionTemplate(std::string(layout.Name) + "Explosion", {.Range = 5, .Damage = 60})});
}

/// Round the rider, above the frame: it meets walls, people and other vehicles, and never the street.
BikeTrigger& AddRiderTrigger(Object& root, const Layout& layout) {
    Object& object = root.CreateChild("RiderTrigger");
    object.SetLayer(layers::kCollisionSensor);
    auto& box = object.Add<BoxCollider>();
    box.SetTrigger(true);
    // Measured from the hips so that it follows the layout: on the motorcycle it covers heights
    // 0.98 to 1.68, just above the hull's top at 0.92.
    box.SetCenter(layout.Hips + Vec3{0, 0.45f, 0.15f});
    box.SetSize({0.55f, 0.7f, 0.7f});
    auto& trigger = object.Add<BikeTrigger>();
    // Starts inactive, so it reports no contacts until it is switched on.
    object.SetActive(false);
    return trigger;
}

Object& MotorcycleControllerTemplate() {
    return SharedTemplate("Templates/Vehicles/MotorcycleController", [](Object& root) {
        auto& controller = root.Add<MotorcycleController>();
        controller.ConfigName = camera::config_modes::kBike;
        // No clip is chosen here; the engine, gear and brake sounds are named in
        // MotorcycleSpecificTemplate. Only the engine's source is set to loop.
        controller.EngineAudioSource = AddWorldSource(root.CreateChild("Engine"), 0.6f);
        controller.EngineAudioSource->Loop = true;
        controller.BrakeAudioSource = AddWorldSource(root.CreateChild("Brakes"), 0.5f);
        controller.standartFrictionMaterial = CarBodywork();
    });
}

Object& BicycleControllerTemplate() {
    return SharedTemplate("Templates/Vehicles/BicycleController", [](Object& root) {
        auto& controller = root.Add<BikeController>();
        controller.ConfigName = camera::config_modes::kBike;
        controller.EngineTorque = 700;
        controller.Brake = 1500;
        root.Add<BikeAnimatorController>().TimeToSit = kTimeToSit;
    });
}

// Makes the detailed motorcycle, with the handlebar apart from the frame so that it can turn, and
// returns the component on the template rather than its object.
MotorcycleSpecific& MotorcycleSpecificTemplate() {
    const Layout& layout = kMotorcycle;
    return SharedTemplate(
               "Templates/Vehicles/MotorcycleDetails",
               [&](Object& root) {
                   auto& moto = root.Add<MotorcycleSpecific>();
                   moto.Name = layout.Listed;
                   // Overall length from tyre to tyre: 1.45 + 2 * 0.33 = 2.11.
                   moto.MaxLength = layout.Wheelbase + 2 * layout.WheelRadius;
                   moto.MaxWidth = 0.8f;
                   moto.MaxHeight = 1.2f;
                   moto.HasRadio = false;
                   moto.ArrowPosOffset = {0, 1.8f, 0};
                   moto.EngineSounds = {ClipOf(Sound::SportsEngineLoop)};
                   moto.GearShiftSound = ClipOf(Sound::GearShift);
                   moto.BrakeSound = ClipOf(Sound::SkidLoop);
                   moto.GetOutAnimationTime = kGetOffSeconds;
                   moto.MaxLeanAngle = 28;
                   moto.HelmAngle = 30;
                   moto.m_Renderers.push_back(
                       AddModel(root.CreateChild("Frame"), FrameMesh(layout, TwoWheeler::Motorcycle)));

                   // Placed at the steering head because HelmMesh is modelled about it. Turning
                   // this object swings the grips and the front wheel point round the right axis.
                   Object& helm = root.CreateChild("Helm", HelmPivot(layout));
                   moto.m_Renderers.push_back(AddModel(helm, HelmMesh(layout, TwoWheeler::Motorcycle)));
                   moto.Helm = helm;
                   moto.FrontWheelPoint = helm.CreateChild(
                       "FrontWheelPoint", Vec3{0, layout.WheelRadius, layout.Wheelbase / 2} - HelmPivot(layout));
                   moto.Skeleton = root.CreateChild("Rider");
                   // The riding pose has to be struck before the hands controller is filled in
                   // below, which reads the bones' rotations as its rest angles.
                   AddRiderSkeleton(*moto.Skeleton, layout, false);
                   moto.SkeletonDead = root.CreateChild("DeadRider");
                   AddRiderSkeleton(*moto.SkeletonDead, layout, false);
                   moto.PlayerDriverStatusPosition = layout.Hips;

                   auto& hands = root.Add<MotorcicleHandsPositionController>();
                   const auto bone = [&](Bone which) -> Ref<Object> { return BoneOf(*moto.Skeleton, which); };
                   hands.SteeringWheel = helm;
                   // Takes the helm's own limit of 30 set above, so HelmAngle must be assigned
                   // first.
                   hands.MaxSteeringAngle = moto.HelmAngle;
                   hands.spine = {.spineTransform = bone(Bone::Spine),
                                  .maxSpinePosition = {0, 0, -8},
                                  .zeroSpinePosition = bone(Bone::Spine)->LocalRotation().EulerAngles(),
                                  .chestTransform = bone(Bone::Chest),
                                  .maxChestPosition = {0, 10, 0},
                                  .zeroChestPosition = bone(Bone::Chest)->LocalRotation().EulerAngles()};
                   // Gives each bone three angles: one end of the steering, rest, and the other
                   // end. The forearm turns against the upper arm. With side 1 the upper arm goes
                   // from rest - 12 to rest + 12 about z while the forearm goes from rest + 12 to
                   // rest - 12; side -1 swaps the ends for the left arm.
                   const auto arm = [&](Bone upper, Bone fore, float side) {
                       const Vec3 upperRest = bone(upper)->LocalRotation().EulerAngles();
                       const Vec3 foreRest = bone(fore)->LocalRotation().EulerAngles();
                       const Vec3 reach{0, 0, side * 12};
                       return MotorcicleHandsPositionController::Arm{
                           {bone(upper), upperRest - reach, upperRest, upperRest + reach},
                           {bone(fore), foreRest + reach, foreRest, foreRest - reach}};
                   };
                   hands.LeftArm = arm(Bone::UpperArmL, Bone::ForearmL, -1);
                   hands.RightArm = arm(Bone::UpperArmR, Bone::ForearmR, 1);
                   moto.HandsController = hands;
               })
        .Get<MotorcycleSpecific>();
}

// The bicycle's counterpart. It draws the parked mesh as a single piece, so its handlebar has no
// object of its own to turn.
VehicleSpecific& BicycleSpecificTemplate() {
    return SharedTemplate("Templates/Vehicles/BicycleDetails",
                          [](Object& root) {
                              auto& bike = root.Add<VehicleSpecific>();
                              bike.Name = kBicycle.Listed;
                              bike.MaxLength = kBicycle.Wheelbase + 2 * kBicycle.WheelRadius;
                              bike.MaxWidth = 0.7f;
                              bike.MaxHeight = 1.2f;
                              bike.HasRadio = false;
                              bike.ArrowPosOffset = {0, 1.8f, 0};
                              bike.forceGetOutAnimationLength = kGetOffSeconds;
                              AddModel(root.CreateChild("Frame"), ParkedMesh(kBicycle, TwoWheeler::Bicycle));
                              bike.Skeleton = root.CreateChild("Rider");
                              AddRiderSkeleton(*bike.Skeleton, kBicycle, true);
                              bike.SkeletonDead = root.CreateChild("DeadRider");
                              AddRiderSkeleton(*bike.SkeletonDead, kBicycle, true);
                              bike.PlayerDriverStatusPosition = kBicycle.Hips;
                          })
        .Get<VehicleSpecific>();
}

// Sets up what both kinds have in common on an empty root. Kind is the drivable component to add,
// and which selects the measurements, so callers must pass a matching pair.
template <class Kind>
Kind& BuildTwoWheeler(Object& root, TwoWheeler which) {
    const Layout& layout = LayoutOf(which);
    root.SetLayer(layers::kBigDynamic);
    Body& body = root.Add<Body>();
    body.SetMass(layout.Mass);
    body.SetDrag(0.05f);
    body.SetAngularDrag(1.5f);
    body.SetMaxAngularSpeed(4);

    auto& vehicle = root.Add<Kind>();
    vehicle.MaxSpeed = layout.MaxSpeed;
    vehicle.DamagePerSpeed = 2;
    vehicle.SimpleModel = root.CreateChild("Model");
    // The simple model leaves out the wheels because AddWheels brings their models along.
    vehicle.m_Renderers = {AddModel(*vehicle.SimpleModel, ParkedMesh(layout, which))};
    vehicle.Tuning = true;
    vehicle.m_Colors = {layout.Paint, kBlue, kBlack, kYellow};
    // Comes after the renderers and the colours are assigned, since it works on both.
    vehicle.ChangeColor(vehicle.m_Renderers);

    AddWheels(vehicle, layout);
    AddPoints(vehicle, layout);
    AddStatus(root, layout, which);
    AddWaterSensor(vehicle, {0, 0.4f, 0}, 0.6f);
    vehicle.BikeTrigger = AddRiderTrigger(root, layout);
    return vehicle;
}

void BuildMotorcycle(Object& root) {
    auto& moto = BuildTwoWheeler<DrivableMotorcycle>(root, TwoWheeler::Motorcycle);
    moto.VehicleControllerPrefab = MotorcycleControllerTemplate();
    moto.VehicleSpecificPrefab = MotorcycleSpecificTemplate();
    moto.SoundsPrefab = {ClipOf(Sound::GearShift), {ClipOf(Sound::SportsEngineLoop)}};
    moto.Acceleration = 1.2f;
}

// Adds to the shared build a rider rig with its own animator, separate from the rider skeletons in
// the detail template.
void BuildBicycle(Object& root) {
    auto& bike = BuildTwoWheeler<DrivableBike>(root, TwoWheeler::Bicycle);
    bike.VehicleControllerPrefab = BicycleControllerTemplate();
    bike.VehicleSpecificPrefab = BicycleSpecificTemplate();
    bike.DamagingFromCollision = false;
    // The rider sits on the seat skeleton under the bicycle's own animator, beside the turning crank.
    Object& rig = root.CreateChild("Rig");
    AddRiderSkeleton(rig, kBicycle, true);
    // Looked up by name, so the skeleton has to be added to the rig first.
    bike.metarig = rig.FindChild("metarig");
    Animator& animator = AddAnimator(rig, BicycleMachine());
    // Starts disabled, so the rig keeps the pose struck above until the animator is enabled.
    animator.SetEnabled(false);
}

void Park(Object& group, TwoWheeler kind, const Spot& spot) {
    ParkAt(group, TwoWheelerTemplate(kind), spot.Position, spot.Rotation(), kStreetRespawnSeconds);
}

}  // namespace

Object& TwoWheelerTemplate(TwoWheeler kind) {
    // The kind is captured by value, so the builder does not depend on this call's argument. The
    // name is the bare layout name; the wreck, controller and detail templates add their own
    // endings to it and so stay apart.
    return SharedTemplate(std::string("Templates/Vehicles/") + LayoutOf(kind).Name, [kind](Object& root) {
        kind == TwoWheeler::Motorcycle ? BuildMotorcycle(root) : BuildBicycle(root);
    });
}

void ParkTwoWheelers(Object& group) {
    Park(group, TwoWheeler::Motorcycle, places::ParkingBay(kMotorcycleBay));
    Park(group, TwoWheeler::Bicycle, places::ParkingBay(kBicycleBay));
}

}  // namespace sample
