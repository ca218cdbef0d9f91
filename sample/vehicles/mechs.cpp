/*
 * Builds two walking mechs, the two-legged Bigfoot and the four-legged Spider, and parks them on
 * the airfield. A Design chooses the name, the legs and the variant, and shared builders read it.
 * BuildMech assembles the object tree and hands DrivableMech its controller, gun, aiming points
 * and animator. The clips find bones by path, so the child names Hips, Leg0 and Shin must stay the
 * same in BuildMech, AddLegs, LegPath and LegPose. Walking and turning are stored in the clips as
 * root motion. Assets that differ between the mechs carry the design or its variant in their key,
 * which keeps them apart.
 */
#include "sample/vehicles/mechs.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_surface.h"
#include "game/vehicles/mechs/drivable_mech.h"
#include "game/vehicles/mechs/mech_animation_controller.h"
#include "game/vehicles/mechs/mech_controller.h"
#include "game/vehicles/mechs/mech_gun_controller.h"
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
namespace parameters = mech_animator_parameters;

constexpr float kMass = 8000;  ///< kg
constexpr float kHealth = 2500;
// The hips' height over straight legs: thigh and shin take 2 × 1.1 = 2.2 m, which leaves 0.1 m for
// the foot.
constexpr float kHipsHeight = 2.3f;
// The hips' height at a crouch of 50 degrees. LegClip blends toward it, and BuildMech places the
// hips here at the start.
constexpr float kCrouchedHips = 1.3f;
// The length of the thigh and of the shin alike. Since they are equal, a knee bent by twice the
// hip's angle keeps the foot below the hip.
constexpr float kThigh = 1.1f;
constexpr float kWalkSpeed = 2.2f;      ///< m/s
constexpr float kTurnRate = 45;         ///< degrees a second while the stick turns it
constexpr float kQuarterTurnRate = 90;  ///< degrees a second: one second a quarter turn
constexpr float kDownSeconds = 2.5f;
constexpr Color kArmour = Color::Hex(0x8A6F4E);

// A leg's index in Hips is its number in the object names and clip paths, and it also decides in
// LegPose which way the leg swings, so reordering the entries changes the gait.
struct Design {
    const char* Name;
    VehicleList Listed;
    bool Spider;
    std::vector<Vec3> Hips;  ///< of each leg, from the hips' middle; the body faces -z
};

// Returns references to function statics, so a Design outlives the builders that capture it by
// reference. Any value other than Bigfoot gives the spider.
const Design& DesignOf(Mech mech) {
    static const Design kBigfoot{"Bigfoot", VehicleList::Bigfoot, false, {{-0.7f, 0, 0}, {0.7f, 0, 0}}};
    // The front pair comes first and the back pair second, both with the same x order, which makes
    // legs 0 and 3 one diagonal and 1 and 2 the other.
    static const Design kSpider{
        "Spider", VehicleList::Spider, true, {{-0.9f, 0, -0.9f}, {0.9f, 0, -0.9f}, {-0.9f, 0, 0.9f}, {0.9f, 0, 0.9f}}};
    return mech == Mech::Bigfoot ? kBigfoot : kSpider;
}

// The path starts below the mech's root, where the Animator sits; LegPath(0) is "Hips/Leg0".
std::string LegPath(int leg) {
    return "Hips/Leg" + std::to_string(leg);
}

// The meshes

Mesh& TorsoMesh(bool spider) {
    // The two torsos need separate keys because the shape depends on the captured flag.
    return SharedMesh(spider ? "SpiderTorso" : "BigfootTorso", [spider](MeshBuilder& mesh) {
        mesh.Paint(kArmour, {.Gloss = 0.2f, .Tintable = false});
        if (spider) {
            mesh.Ellipsoid({0, 0.3f, 0}, {1.3f, 0.55f, 1.5f}, 10);
            mesh.Paint(kGunmetal, {.Tintable = false}).Box({0, 0.9f, -0.3f}, {1, 0.4f, 1.2f});
        } else {
            mesh.BevelledBox({0, 0.7f, 0}, {1.9f, 1.3f, 1.6f}, 0.2f);
            mesh.Paint(kGlass, {.Gloss = 0.8f, .Tintable = false}).Box({0, 0.95f, -0.8f}, {1.1f, 0.4f, 0.05f});
        }
        mesh.Paint(kGunmetal, {.Tintable = false});
        // The barrels end at z = -1.5; BuildMech sets the laser points 0.05 m beyond that, so a
        // change of length here has to be repeated there.
        mesh.BothSides([&] { mesh.Cylinder({1.15f, 0.6f, -0.2f}, {1.15f, 0.6f, -1.5f}, 0.14f); });  // the lasers
        // BuildMech repeats this box's centre as the place of the LauncherPod.
        mesh.Box({0.55f, spider ? 1.25f : 1.55f, 0.2f}, {0.6f, 0.4f, 0.8f});                        // the launcher
    });
}

Mesh& ThighMesh() {
    // The mesh hangs from its origin, the hip joint, down to the knee, so turning the object
    // swings the leg about the joint.
    return SharedMesh("MechThigh", [](MeshBuilder& mesh) {
        mesh.Paint(kGunmetal, {.Tintable = false}).Sphere({}, 0.3f);
        mesh.Paint(kArmour, {.Tintable = false}).Beam({}, {0, -kThigh, 0}, 0.35f);
    });
}

Mesh& ShinMesh() {
    return SharedMesh("MechShin", [](MeshBuilder& mesh) {
        // Modelled from the knee downward, like the thigh from the hip, because AddLegs places the
        // shin's origin at the thigh's lower end.
        mesh.Paint(kGunmetal, {.Tintable = false}).Sphere({}, 0.25f).Beam({}, {0, -kThigh, 0}, 0.28f);
        mesh.Paint(kArmour, {.Tintable = false}).Box({0, -kThigh - 0.05f, -0.15f}, {0.6f, 0.15f, 0.9f});  // the foot
    });
}

// The clips

using Pose = std::vector<std::pair<std::string, Vec3>>;

/// Legs and hips at one moment; `stride` swings the legs, `crouch` bends them.
Pose LegPose(const Design& design, float stride, float crouch) {
    Pose pose;
    for (int leg = 0; leg < static_cast<int>(design.Hips.size()); ++leg) {
        // Legs 0 and 3 swing one way, 1 and 2 the other. For two legs that is plain alternation;
        // for four it is a trot, with diagonal legs moving together.
        const float swing = (leg % 2 == 0) == (leg < 2) ? stride : -stride;
        pose.push_back({LegPath(leg), {-crouch + swing, 0, 0}});
        // The knee takes back the thigh's crouch and adds the same again, and the leg with
        // negative swing bends further. With stride 25 and crouch 8, leg 0 gets thigh 17 and knee
        // 16, while leg 1 gets thigh -33 and knee 41.
        pose.push_back({LegPath(leg) + "/Shin", {2 * crouch + std::max(0.0f, -swing), 0, 0}});
    }
    return pose;
}

/// Keys each bone of the poses at their times, and the hips at their heights.
AnimationClip& LegClip(const Design& design, const std::string& name, float seconds,
                       const std::vector<std::pair<float, std::pair<float, float>>>& keys, Vec3 velocity = {},
                       float turn = 0, bool loops = false) {
    return SharedAsset<AnimationClip>(std::string("Clips/Mechs/") + design.Name + name, [&](AnimationClip& clip) {
        ClipBuilder builder(clip, seconds);
        if (loops) builder.Looping();
        // LegPose yields all bones at one moment, while the builder wants one bone over time, so
        // the keys are regrouped here by path. They keep the order of the given list, which runs
        // forward in time.
        std::map<std::string, ClipBuilder::Keys<Vec3>> tracks;
        ClipBuilder::Keys<Vec3> hips;
        for (const auto& [time, shape] : keys) {
            const auto [stride, crouch] = shape;
            for (const auto& [path, angles] : LegPose(design, stride, crouch)) tracks[path].push_back({time, angles});
            // A crouch of 50 is the full way down: 0 gives 2.3 m, 4 gives 2.22 m, 8 gives 2.14 m
            // and 50 gives 1.3 m.
            const float height = Lerp(kHipsHeight, kCrouchedHips, crouch / 50);
            // Spread legs reach less far down, so the hips sink by 4 mm per degree of stride: 0.1
            // m at a stride of 25.
            hips.push_back({time, {0, height - std::abs(stride) * 0.004f, 0}});
        }
        for (const auto& [path, track] : tracks) builder.Rotation(path, track);
        builder.Position("Hips", hips);
        // This motion reaches the mech because BuildMech turns on the animator's root motion; the
        // hips track itself only moves up and down.
        clip.RootVelocity = velocity;
        clip.RootTurn = turn;
    });
}

StateMachine& MechMachine(const Design& design) {
    return SharedAsset<StateMachine>(std::string("Machines/") + design.Name, [&](StateMachine& asset) {
        // One gait serves for all directions; only the root motion differs. The last key repeats
        // the first, so the loop closes without a jump.
        const auto walk = [&](const std::string& name, Vec3 velocity, float turn) -> AnimationClip& {
            return LegClip(design, name, 1.2f, {{0, {25, 8}}, {0.6f, {-25, 8}}, {1.2f, {25, 8}}}, velocity, turn, true);
        };
        AnimationClip& idle = LegClip(design, "Idle", 1, {{0, {0, 4}}, {1, {0, 4}}}, {}, 0, true);
        AnimationClip& crouched = LegClip(design, "Crouched", 1, {{0, {0, 50}}});
        // Starts in the crouched pose and ends in the idle one, so the machine can pass from
        // Crouched through StandUp to Walking without a jolt. SitDown runs the same two poses
        // backward over its own time.
        AnimationClip& standUp =
            LegClip(design, "StandUp", kMechStandUpSeconds, {{0, {0, 50}}, {kMechStandUpSeconds, {0, 4}}});
        AnimationClip& sitDown = LegClip(design, "SitDown", kDownSeconds, {{0, {0, 4}}, {kDownSeconds, {0, 50}}});
        // The body faces -z, so walking forward is along it.
        const std::vector<BlendPoint> moves{{idle, {0, 0}},
                                            {walk("Forward", {0, 0, -kWalkSpeed}, 0), {0, 1}},
                                            {walk("Back", {0, 0, kWalkSpeed * 0.6f}, 0), {0, -1}},
                                            {walk("Right", {}, kTurnRate), {1, 0}},
                                            {walk("Left", {}, -kTurnRate), {-1, 0}}};
        MachineBuilder machine(asset);
        // The parameters are declared for both mechs, including the turn triggers for which the
        // spider gets no states below.
        machine.Floats({parameters::kTurn, parameters::kForward})
            .Bools({parameters::kMakeShoot})
            .Triggers(
                {parameters::kUp, parameters::kDown, parameters::kRight90, parameters::kLeft90, parameters::kTurn180})
            .State("Crouched", crouched)
            .State("StandUp", standUp)
            .Then("Walking", 1, 0.1f)
            .Blend("Walking", parameters::kTurn, parameters::kForward, moves)
            .State("SitDown", sitDown)
            .Then("Crouched", 1, 0)
            .AnyTo("StandUp", {On(parameters::kUp)}, 0.1f)
            .AnyTo("SitDown", {On(parameters::kDown)}, 0.2f);
        // The spider turns only through the Walking blend. For the Bigfoot, a quarter turn leaves
        // its 1.2 s clip at 1 / 1.2 of its length, after one second at 90 degrees a second;
        // Turn180 plays its 2 s to the end.
        if (design.Spider) return;
        // Whole turns of their own, without fades, so that each gives exactly its angle.
        machine.State("Right90", walk("Right90", {}, kQuarterTurnRate))
            .Then("Walking", 1 / 1.2f, 0)
            .State("Left90", walk("Left90", {}, -kQuarterTurnRate))
            .Then("Walking", 1 / 1.2f, 0)
            .State("Turn180",
                   LegClip(design, "Turn180", 2, {{0, {25, 8}}, {1, {-25, 8}}, {2, {25, 8}}}, {}, kQuarterTurnRate))
            .Then("Walking", 1, 0)
            .State("Shooting", idle)
            .To("Walking", {Off(parameters::kMakeShoot)})
            .AnyTo("Right90", {On(parameters::kRight90)}, 0)
            .AnyTo("Left90", {On(parameters::kLeft90)}, 0)
            .AnyTo("Turn180", {On(parameters::kTurn180)}, 0);
    });
}

// The parts

void AddLegs(Object& hips, const Design& design) {
    // The numbering follows design.Hips, as in LegPose, so that each track finds its leg.
    for (int leg = 0; leg < static_cast<int>(design.Hips.size()); ++leg) {
        Object& thigh = hips.CreateChild("Leg" + std::to_string(leg), design.Hips[leg]);
        AddModel(thigh, ThighMesh());
        AddModel(thigh.CreateChild("Shin", {0, -kThigh, 0}), ShinMesh());
    }
}

VehicleSpecific& SpecificTemplate(const Design& design) {
    return SharedTemplate(std::string("Templates/Vehicles/") + design.Name + "Details",
                          [&](Object& root) {
                              auto& mech = root.Add<VehicleSpecific>();
                              mech.Name = design.Listed;
                              mech.MaxLength = 3;
                              mech.MaxWidth = 3;
                              mech.MaxHeight = kHipsHeight + 1.8f;
                              mech.HasRadio = false;
                              mech.ArrowPosOffset = {0, 5, 0};
                              // The pilot sits out of sight inside.
                              mech.Skeleton = root.CreateChild("Pilot");
                              // The same place as the driver's seat in AddPoints; the two have to
                              // move together.
                              AddSeatedSkeleton(*mech.Skeleton, {0, kHipsHeight + 0.3f, 0});
                              // One skeleton serves both fields, so a dead pilot has no separate
                              // figure.
                              mech.SkeletonDead = mech.Skeleton;
                          })
        .Get<VehicleSpecific>();
}

Object& ControllerTemplate(const Design& design) {
    return SharedTemplate(std::string("Templates/Vehicles/") + design.Name + "Controller", [&](Object& root) {
        // The cast gives both branches of the conditional a common type; the two controller
        // classes would not convert to each other.
        MechController& controller = design.Spider ? static_cast<MechController&>(root.Add<MechSpiderController>())
                                                   : root.Add<MechBigfootController>();
        // For the spider the cast gives null and the turning sounds are skipped, in keeping with
        // its lack of turn states in MechMachine.
        if (auto* bigfoot = dynamic_cast<MechBigfootController*>(&controller)) {
            bigfoot->toSideRotation = ClipOf(Sound::Charge);
            bigfoot->toBackRotation = ClipOf(Sound::Charge);
        }
        controller.GroundMask = layers::kScenery;
        controller.FootStepsClip = ClipOf(Sound::MechStep);
        controller.IdleClip = ClipOf(Sound::MechStep);
        controller.StadUp = ClipOf(Sound::Transformation);
        controller.SitDown = ClipOf(Sound::Transformation);
        controller.EngineAudioSource = AddWorldSource(root.CreateChild("Steps"), 0.8f);
    });
}

// The key names no design, since both mechs carry the same lasers and rockets.
Object& GunTemplate() {
    return SharedTemplate("Templates/Vehicles/MechGun", [](Object& root) {
        auto& gun = root.Add<MechGunController>();
        gun.RangedWeaponPrefab = VehicleLaserTemplate();
        gun.LauncherPrefab = VehicleRocketsTemplate();
        gun.WeaponLayerMask = layers::kSolids;
        gun.GroundLayerMask = layers::kScenery;
        AddWorldSource(root, 0.8f);
    });
}

// A dark torso without legs, at half the mech's mass, with its own collider and body so that it
// can lie and be pushed as a separate object.
Object& WreckTemplate(const Design& design) {
    return SharedTemplate(std::string("Templates/Vehicles/") + design.Name + "Wreck", [&](Object& root) {
        root.SetLayer(layers::kBigDynamic);
        AddModel(root.CreateChild("Torso", {0, 1, 0}), TorsoMesh(design.Spider))
            .Overrides.SetColor("_Color", kDarkGrey);
        auto& box = root.Add<BoxCollider>();
        box.SetCenter({0, 1.6f, 0});
        box.SetSize({2, 1.4f, 2});
        root.Add<Body>().SetMass(kMass / 2);
        Object& blaze = root.CreateChild("Blaze", {0, 2, 0});
        effects::AddFire(blaze, 1.6f);
        effects::AddSmoke(blaze, 2, kBlack);
    });
}

void AddStatus(Object& root, const Design& design) {
    Object& hull = root.CreateChild("Hull");
    hull.SetLayer(layers::kBigDynamic);
    auto& box = hull.Add<BoxCollider>();
    // Centre and size together make the box stand on the ground: 3.9 m high around 1.95 m, from 0
    // to 3.9 m.
    box.SetCenter({0, (kHipsHeight + 1.6f) / 2, 0});
    box.SetSize({design.Spider ? 2.8f : 2.2f, kHipsHeight + 1.6f, design.Spider ? 2.8f : 1.8f});
    box.SetSurface(CarBodywork());
    AddHullStatus(
        hull, box,
        {.Health = kHealth,
         .Experience = 250,
         .SmokePoint = {0, kHipsHeight + 1, 0.6f},
         .Wreck = &WreckTemplate(design),
         .Explosion = &ExplosionTemplate(std::string(design.Name) + "Explosion", {.Range = 9, .Damage = 180})});
}

void AddPoints(DrivableMech& mech) {
    const Vec3 seat{0, kHipsHeight + 0.3f, 0};
    // Two places on either side and one behind, since the body faces -z and +z is its back.
    const Vec3 entries[] = {{2, 0, 0}, {-2, 0, 0}, {2, 0, 1}, {-2, 0, 1}, {0, 0, 2.5f}};
    // The qualified name reaches the shared helper; unqualified, the lookup would stop at this
    // function.
    sample::AddPoints(mech, {.CenterOfMass = {0, 1.2f, 0},
                             .Driver = seat,
                             .TrafficDriver = seat,
                             .Entries = entries,
                             .EntryFacing = Quat::Euler(0, 180, 0),  // beside it, facing the way it faces
                             .ExitDistance = 2});
}

void BuildMech(Object& root, Mech which) {
    const Design& design = DesignOf(which);
    root.SetLayer(layers::kBigDynamic);
    Body& body = root.Add<Body>();
    body.SetMass(kMass);
    body.SetAngularDrag(4);

    auto& mech = root.Add<DrivableMech>();
    mech.VehicleControllerPrefab = ControllerTemplate(design);
    mech.VehicleSpecificPrefab = SpecificTemplate(design);
    mech.GunControllerPrefab = GunTemplate();
    mech.SoundsPrefab = {ClipOf(Sound::MechStep), {ClipOf(Sound::HeavyEngineLoop)}};
    mech.MaxSpeed = 20;
    mech.DamagePerSpeed = 1;
    mech.SimpleModel = root.CreateChild("Model");  // the walking model is always shown

    // Matches the height in the Crouched clip, so the model already stands as that state poses it.
    Object& hips = root.CreateChild("Hips", {0, kCrouchedHips, 0});
    Object& torso = hips.CreateChild("Torso", {0, 0.2f, 0});
    AddModel(torso, TorsoMesh(design.Spider));
    AddLegs(hips, design);
    // The lasers, the launcher pod and the camera target are children of the torso, so they follow
    // when it is turned while the legs keep their heading.
    mech.rotatedPart = torso;
    mech.mainTarget = torso;
    mech.fixCameraTarget = torso.CreateChild("CameraTarget", {0, 1.5f, 0});
    // The half turn points the child's forward axis along -z, the way the mech faces.
    mech.LasergunPoint1 = torso.CreateChild("LasergunPoint1", {-1.15f, 0.6f, -1.55f}, Quat::Euler(0, 180, 0));
    mech.LasergunPoint2 = torso.CreateChild("LasergunPoint2", {1.15f, 0.6f, -1.55f}, Quat::Euler(0, 180, 0));
    Object& pod = torso.CreateChild("LauncherPod", {0.55f, design.Spider ? 1.25f : 1.55f, 0.2f});
    // The pod's box is 0.8 m deep, so 0.45 m from its centre lies 0.05 m in front of its face.
    mech.LauncherPoint1 = pod.CreateChild("LauncherPoint1", {0, 0, -0.45f}, Quat::Euler(0, 180, 0));
    mech.testObject = torso;

    torso.SetLayer(layers::kBigDynamic);
    auto& capsule = torso.Add<CapsuleCollider>();
    capsule.SetRadius(0.9f);
    capsule.SetHeight(2);
    mech.mainCollider = capsule;

    auto& animator = root.Add<Animator>();
    animator.SetMachine(MechMachine(design));
    // Without this the legs would step on the spot, as the walking speed and the turning rate
    // exist only in the clips.
    animator.UseRootMotion = true;
    auto& animation = root.Add<MechAnimationController>();
    // Has to agree with the machine chosen above, which holds the quarter-turn states only for the
    // Bigfoot.
    animation.isSpider = design.Spider;
    animation.groundLayerMask = layers::kScenery;
    mech.AnimationController = animation;

    AddPoints(mech);
    AddStatus(root, design);
    AddWaterSensor(mech, {0, 1, 0}, 1.8f);
}

}  // namespace

// The key is the bare design name; the parts made from the same design add a suffix such as
// Controller or Wreck, so they don't collide with it.
Object& MechTemplate(Mech mech) {
    return SharedTemplate(std::string("Templates/Vehicles/") + DesignOf(mech).Name,
                          [mech](Object& root) { BuildMech(root, mech); });
}

void ParkMechs(Object& group) {
    // On the apron, beyond the tank, facing the runway.
    for (const auto& [mech, along] : {std::pair{Mech::Bigfoot, 6.0f}, {Mech::Spider, 24.0f}}) {
        // The offsets put the mechs 18 m apart along z, both 20 m further out in x than the place
        // ParkTank uses.
        const Spot spot{places::kRunway.Position + Vec3{-50, 0, along}, places::kRunway.Heading};
        ParkAt(group, MechTemplate(mech), spot.Position, spot.Rotation(), kAirfieldRespawnSeconds);
    }
}

}  // namespace sample
