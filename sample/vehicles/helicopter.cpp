/*
 * Builds the helicopter: its meshes, the templates it takes when flown, armed or destroyed, and
 * its place on the helipad. BuildHelicopter puts together what is seen from outside, with a whole
 * fuselage, while SpecificTemplate holds a fuselage without its door, a separate door that an
 * animation swings, and the pilot's skeletons. The meshes, colliders and muzzle points are laid
 * out in one frame whose origin is at the foot of the skids. Many of these numbers have to agree
 * with each other, so a part that moves in the mesh must also be moved where it collides or fires.
 */
#include "sample/vehicles/helicopter.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_surface.h"
#include "game/camera_input/config/config_modes.h"
#include "game/vehicles/copters/drivable_helicopter.h"
#include "game/vehicles/copters/helicopter_controller.h"
#include "game/vehicles/copters/helicopter_gun_controller.h"
#include "game/vehicles/copters/helicopter_specific.h"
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
#include "sample/vehicles/vehicle_weapons.h"

namespace sample {
namespace {

using namespace palette;

constexpr float kMass = 2500;  ///< kg
constexpr float kHealth = 900;
// The centre of the hull's main box, the wreck's box and the wreck's fire as well as of the body
// mesh, so moving it moves them too. The tail, the skids and the pilot's hips have numbers of
// their own and stay behind.
constexpr Vec3 kCabin{0, 1.4f, 0.3f};
constexpr Vec3 kCabinRadii{1, 0.9f, 2};
// The top of the mast's cylinder, where the big rotor turns and its sound comes from.
constexpr Vec3 kMast{0, 2.45f, 0.2f};
constexpr Vec3 kTailRotor{0.25f, 1.95f, -5.4f};
constexpr float kBladeLength = 5;
constexpr Vec3 kPilotHips{-0.35f, 1.05f, 0.9f};
// The front edge of the door. The door reaches back from here by 1.1 m, from z = 1.25 to 0.15.
constexpr Vec3 kDoorHinge{-0.92f, 1.3f, 1.25f};
constexpr float kDoorAngle = 75;
constexpr float kDoorSeconds = 2.6f;
constexpr Color kLivery = Color::Hex(0x2F6FB0);

// The meshes

void ModelFuselage(MeshBuilder& mesh, bool withDoor) {
    // The livery and the metal are kept from being tinted, so the colours given here are the ones
    // that stay. Both forms of the fuselage are the same but for the door at the end.
    mesh.Paint(kLivery, {.Gloss = 0.3f, .Tintable = false}).Ellipsoid(kCabin, kCabinRadii, 12);
    mesh.Beam({0, 1.6f, -1.4f}, {0, 1.85f, -5.5f}, 0.32f);
    mesh.Wedge({0, 2.3f, -5.3f}, {0.1f, 0.9f, 0.7f});                            // the fin
    mesh.Box({0, 1.9f, -4.9f}, {1.6f, 0.06f, 0.4f});                             // the tailplane
    mesh.BothSides([&] { mesh.Box({1.2f, 1.0f, 0.4f}, {0.9f, 0.08f, 0.5f}); });  // the stub wings
    mesh.Paint(kGunmetal, {.Tintable = false}).Cylinder({0, 2.2f, 0.2f}, kMast, 0.12f);
    mesh.BothSides([&] {
        mesh.Cylinder({0.9f, 0.06f, -1.2f}, {0.9f, 0.06f, 1.5f}, 0.05f);
        mesh.Beam({0.9f, 0.06f, -0.6f}, {0.55f, 0.7f, -0.5f}, 0.06f)
            .Beam({0.9f, 0.06f, 0.9f}, {0.55f, 0.7f, 0.9f}, 0.06f);
        mesh.Cylinder({1.2f, 0.9f, 0.1f}, {1.2f, 0.9f, 0.8f}, 0.12f);  // the rocket pods
    });
    mesh.Paint(kGunmetal, {.Tintable = false}).Cylinder({0, 0.6f, 1.3f}, {0, 0.6f, 1.9f}, 0.08f);  // the minigun
    mesh.Paint(kGlass, {.Gloss = 0.8f, .Tintable = false})
        .Ellipsoid(kCabin + Vec3{0, 0.25f, 0.75f}, {0.95f, 0.6f, 1.2f}, 10);
    // The same box as in DoorMesh, moved to the hinge, so that the painted door and the separate
    // one stand in the same place when shut. Change both together.
    if (withDoor)
        mesh.Paint(kLivery, {.Tintable = false}).Box(kDoorHinge + Vec3{-0.04f, 0, -0.55f}, {0.06f, 0.9f, 1.1f});
}

Mesh& FuselageMesh(bool withDoor) {
    // The two forms need names of their own, because a shared mesh is known by its name and one
    // form would otherwise stand in for the other.
    return SharedMesh(withDoor ? "HelicopterWhole" : "HelicopterOpen",
                      [withDoor](MeshBuilder& mesh) { ModelFuselage(mesh, withDoor); });
}

Mesh& DoorMesh() {
    return SharedMesh("HelicopterDoor", [](MeshBuilder& mesh) {
        // Modelled with the hinge at the origin and the panel behind it, so that turning the door
        // object swings it about its front edge and not its middle.
        mesh.Paint(kLivery, {.Tintable = false}).Box({-0.04f, 0, -0.55f}, {0.06f, 0.9f, 1.1f});
        mesh.Paint(kGlass, {.Gloss = 0.8f, .Tintable = false}).Box({-0.06f, 0.2f, -0.55f}, {0.04f, 0.4f, 0.8f});
    });
}

Mesh& RotorMesh(float radius, int blades, float width) {
    // The name tells rotors apart by their number of blades alone, so rotors with the same number
    // must also have the same radius and width.
    return SharedMesh("HelicopterRotor" + std::to_string(blades), [=](MeshBuilder& mesh) {
        mesh.Paint(kBlack, {.Tintable = false});
        for (int blade = 0; blade < blades; ++blade) {
            // Spreads the blades evenly round the mast: four of them point at 0, 90, 180 and 270
            // degrees, the first straight ahead.
            const float angle = 2 * kPi * static_cast<float>(blade) / static_cast<float>(blades);
            mesh.Beam({}, Vec3{std::sin(angle), 0, std::cos(angle)} * radius, width);
        }
        mesh.Cylinder({0, -0.05f, 0}, {0, 0.08f, 0}, 0.18f);
    });
}

Mesh& TailRotorMesh() {
    return SharedMesh("HelicopterTailRotor", [](MeshBuilder& mesh) {
        // Two crossed beams make four blades, each 0.8 m long. They lie in the upright plane along
        // the tail, so this rotor's axis points sideways.
        mesh.Paint(kBlack, {.Tintable = false})
            .Beam({0, -0.8f, 0}, {0, 0.8f, 0}, 0.1f)
            .Beam({0, 0, -0.8f}, {0, 0, 0.8f}, 0.1f);
    });
}

// The parts

StateMachine& CabinMachine() {
    // The trigger starts a door movement and the bool chooses which, so the bool must already have
    // its value when the trigger is handled. Both clips begin and end with the door shut, which
    // lets them return to the resting state without a jump.
    return SharedAsset<StateMachine>("Machines/HelicopterCabin", [](StateMachine& asset) {
        const auto doorClip = [](const std::string& name, float start) -> AnimationClip& {
            return SharedAsset<AnimationClip>("Clips/Helicopter/" + name, [start](AnimationClip& clip) {
                const Vec3 open{0, -kDoorAngle, 0};
                // The door takes 0.4 s to open and 0.5 s to close, and the end is the same for
                // both clips. Entering, which starts at 0.2, opens until 0.6, stays open until 2.1
                // and is shut at 2.6. Leaving starts at once and is open from 0.4. The name "Door"
                // has to match the child that SpecificTemplate creates under the cabin.
                ClipBuilder(clip, kDoorSeconds)
                    .Rotation("Door",
                              {{start, {}}, {start + 0.4f, open}, {kDoorSeconds - 0.5f, open}, {kDoorSeconds, {}}});
            });
        };
        MachineBuilder(asset)
            .Bools({HelicopterSpecific::EnterAnimatorBool})
            .Triggers({HelicopterSpecific::OpenCabineTrigger})
            .State("Shut")
            .State("Entering", doorClip("Entering", 0.2f))
            .Then("Shut", 1, 0)
            .State("Leaving", doorClip("Leaving", 0))
            .Then("Shut", 1, 0)
            .AnyTo("Entering", {On(HelicopterSpecific::OpenCabineTrigger), On(HelicopterSpecific::EnterAnimatorBool)},
                   0)
            .AnyTo("Leaving", {On(HelicopterSpecific::OpenCabineTrigger), Off(HelicopterSpecific::EnterAnimatorBool)},
                   0);
    });
}

HelicopterSpecific& SpecificTemplate() {
    return SharedTemplate("Templates/Vehicles/HelicopterDetails",
                          [](Object& root) {
                              auto& copter = root.Add<HelicopterSpecific>();
                              copter.Name = VehicleList::Helicopter;
                              copter.MaxLength = 7;
                              copter.MaxWidth = 2.4f;
                              copter.MaxHeight = 2.6f;
                              copter.ArrowPosOffset = {0, 4, 0};
                              copter.GetOutAnimationTime = kCopterGetOutSeconds;
                              // The fuselage without its door, since the door is a separate object
                              // here and a painted one would stay shut behind it.
                              AddModel(root.CreateChild("Fuselage"), FuselageMesh(false));
                              Object& cabin = root.CreateChild("Cabin");
                              AddModel(cabin.CreateChild("Door", kDoorHinge), DoorMesh());
                              // The animator sits on the door's parent, because the clips name the
                              // door from there.
                              copter.CabinAnimator = cabin.Add<Animator>();
                              copter.CabinAnimator->SetMachine(CabinMachine());
                              // The living and the dead pilot are separate skeletons on the same
                              // seat, and the driver's status position is there too. All three
                              // come from kPilotHips and must stay together.
                              copter.Skeleton = root.CreateChild("Pilot");
                              AddSeatedSkeleton(*copter.Skeleton, kPilotHips);
                              copter.SkeletonDead = root.CreateChild("DeadPilot");
                              AddSeatedSkeleton(*copter.SkeletonDead, kPilotHips);
                              copter.PlayerDriverStatusPosition = kPilotHips;
                          })
        .Get<HelicopterSpecific>();
}

Object& ControllerTemplate() {
    return SharedTemplate("Templates/Vehicles/HelicopterController", [](Object& root) {
        auto& controller = root.Add<HelicopterController>();
        controller.ConfigName = camera::config_modes::kHelicopter;
        // Its own skids lie on the vehicles' layer, under the ray.
        controller.GroundLayerMask = layers::kScenery;
        controller.TorqueForce = 25000;
        controller.MaxTiltAngle = 20;
        controller.MaximumSideForce = 12;
        controller.EngineAudioSource = AddWorldSource(root.CreateChild("Engine"), 0.4f);
        controller.EngineAudioSource->Loop = true;
    });
}

Object& GunTemplate() {
    return SharedTemplate("Templates/Vehicles/HelicopterGun", [](Object& root) {
        auto& gun = root.Add<HelicopterGunController>();
        gun.MinigunPrefab = VehicleMinigunTemplate();
        gun.LauncherPrefab = VehicleRocketsTemplate();
        AddWorldSource(root, 0.8f);
    });
}

Object& WreckTemplate() {
    return SharedTemplate("Templates/Vehicles/HelicopterWreck", [](Object& root) {
        root.SetLayer(layers::kBigDynamic);
        // The mesh is shared with the flying helicopter, so the dark colour is set on this model's
        // own overrides and not in the mesh.
        AddModel(root, FuselageMesh(true)).Overrides.SetColor("_Color", kDarkGrey);
        auto& box = root.Add<BoxCollider>();
        box.SetCenter(kCabin);
        box.SetSize({2, 1.8f, 4});
        root.Add<Body>().SetMass(kMass);
        Object& blaze = root.CreateChild("Blaze", kCabin);
        effects::AddFire(blaze, 1.6f);
        effects::AddSmoke(blaze, 2, kBlack);
    });
}

void AddStatus(Object& root) {
    Object& hull = root.CreateChild("Hull");
    hull.SetLayer(layers::kBigDynamic);
    // The main box, which is handed to AddHullStatus below as the one that bullets hit. It covers
    // heights from 0.5 to 2.3 and lengths from -1.8 to 2.4. It alone gets the slippery bodywork.
    auto& box = hull.Add<BoxCollider>();
    box.SetCenter(kCabin);
    box.SetSize({2, 1.8f, 4.2f});
    box.SetSurface(CarBodywork());
    auto& skids = hull.Add<BoxCollider>();
    // Fits the skids of the mesh: 0.95 m to either side, which is the tube's 0.9 plus its radius
    // of 0.05, and from -1.2 to 1.5 along the body. Its underside is at 0, where the helicopter
    // meets the ground.
    skids.SetCenter({0, 0.06f, 0.15f});
    skids.SetSize({1.9f, 0.12f, 2.7f});
    auto& tail = hull.Add<BoxCollider>();
    // Runs from -5.6 to -1.6 and so overlaps the cabin's box by 0.2 m, leaving no gap between
    // them.
    tail.SetCenter({0, 1.75f, -3.6f});
    tail.SetSize({0.6f, 0.6f, 4});
    // Comes last because AddHullStatus expects the hull to hold its colliders already.
    AddHullStatus(hull, box,
                  {.Health = kHealth,
                   .Experience = 150,
                   .SmokePoint = {0, 2.1f, -0.6f},
                   .Wreck = &WreckTemplate(),
                   .Explosion = &ExplosionTemplate("HelicopterExplosion", {.Range = 9, .Damage = 150})});
}

// The body and the vehicle component share the root, and the moving rotors, the model and the
// muzzle points are children of it, so that they can turn or be switched without the rest.
void BuildHelicopter(Object& root) {
    root.SetLayer(layers::kBigDynamic);
    Body& body = root.Add<Body>();
    body.SetMass(kMass);
    body.SetAngularDrag(2);

    // The rotor's sound is the first source below the root.
    auto& rotorSound = AddWorldSource(root.CreateChild("RotorSound", kMast), 0.9f);
    rotorSound.Loop = true;
    rotorSound.SetClip(ClipOf(Sound::RotorLoop));

    auto& copter = root.Add<DrivableHelicopter>();
    copter.VehicleControllerPrefab = ControllerTemplate();
    copter.VehicleSpecificPrefab = SpecificTemplate();
    copter.GunController = GunTemplate();
    copter.SoundsPrefab = {ClipOf(Sound::GearShift), {ClipOf(Sound::JetLoop)}};
    copter.MaxSpeed = 200;
    copter.DamagePerSpeed = 3;
    copter.SimpleModel = root.CreateChild("Model");
    // The fuselage with its door painted on, as nothing opens on this model.
    copter.m_Renderers = {AddModel(*copter.SimpleModel, FuselageMesh(true))};
    copter.BigBlade = root.CreateChild("BigBlade", kMast);
    AddModel(*copter.BigBlade, RotorMesh(kBladeLength, 4, 0.22f));
    copter.SmallBlade = root.CreateChild("SmallBlade", kTailRotor);
    AddModel(*copter.SmallBlade, TailRotorMesh());
    // Just ahead of the barrel, which ends at z = 1.9 in the fuselage mesh, so that shots start
    // outside it.
    copter.MinigunPoint = root.CreateChild("MinigunPoint", {0, 0.6f, 1.95f});
    // One point in front of either rocket pod: the pods lie 1.2 m to the side at a height of 0.9
    // and end at z = 0.8, and the points are 0.1 m further on.
    for (const float side : {-1.0f, 1.0f})
        copter.RocketsPoints.push_back(root.CreateChild("RocketsPoint", {side * 1.2f, 0.9f, 0.9f}));

    // The entries are given a ground height of 0, where a car gives its road offset, because this
    // vehicle's origin is already on the ground.
    AddPoints(copter, {.CenterOfMass = {0, 1.2f, 0},
                       .Driver = kPilotHips,
                       .TrafficDriver = kPilotHips,
                       .Entries = EntryPoints(kPilotHips, 0),
                       .ExitDistance = 1.8f});
    AddStatus(root);
    // Both heights count from the origin: the sensor is at 0.4, and water counts as deep once it
    // stands above 0.8, which is higher than for a car.
    AddWaterSensor(copter, {0, 0.4f, 0}, 0.8f);
}

}  // namespace

Object& HelicopterTemplate() {
    return SharedTemplate("Templates/Vehicles/Helicopter", BuildHelicopter);
}

void ParkHelicopter(Object& group) {
    // The helipad's position is used as it is, without the road offset that parked cars need,
    // since the skids touch the ground at the origin.
    ParkAt(group, HelicopterTemplate(), places::kHelipad.Position, places::kHelipad.Rotation(),
           kAirfieldRespawnSeconds);
}

}  // namespace sample
