/*
 * Builds the tank from code, with its hull, two wheeled tracks, a hinged tower and a cannon, and
 * parks it beside the runway. BuildTank adds the body and DrivableTank first, and the helpers
 * after it fill in that component's lists and points. The tower is a separate body tied to the
 * hull by a hinge with friction, so it is turned by torque. TankTemplate and ArmyTankTemplate run
 * the same builder under different keys. AddTankGunner gives an autopilot a gun controller with
 * the same cannon and ties its readiness to the autopilot's start and end. The tank faces +z.
 */
#include "sample/vehicles/tank.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics_surface.h"
#include "engine/physics/wheel.h"
#include "game/actors/factions/relation_manager.h"
#include "game/camera_input/config/config_modes.h"
#include "game/vehicles/ai/autopilot.h"
#include "game/vehicles/collision_rerouting.h"
#include "game/vehicles/tanks/auto_pilot_gun_controller.h"
#include "game/vehicles/tanks/drivable_tank.h"
#include "game/vehicles/tanks/tank_controller.h"
#include "game/vehicles/tanks/tank_gun_controller.h"
#include "game/vehicles/vehicle_status.h"
#include "game/weapons/projectiles/range_weapon_projectile.h"
#include "sample/arsenal/rounds.h"
#include "sample/characters/humanoid.h"
#include "sample/city/places.h"
#include "sample/kit/effects.h"
#include "sample/kit/layers.h"
#include "sample/kit/models.h"
#include "sample/people/explosions.h"
#include "sample/people/factions.h"
#include "sample/sounds/sounds.h"
#include "sample/sounds/world_sounds.h"
#include "sample/vehicles/car_parts.h"

namespace sample {
namespace {

using namespace palette;

constexpr float kMass = 12000;      ///< kg
constexpr float kTowerMass = 1500;  ///< kg
constexpr int kWheelsASide = 5;
// Also the hub's height above the ground, which places the wheels' lower edge at zero.
constexpr float kWheelRadius = 0.38f;
constexpr float kWheelSpacing = 1.15f;  ///< metres between road wheels
constexpr float kTrackX = 1.35f;        ///< the middle of a track from the middle of the hull
// The width across the tracks as well. HullMesh takes 0.9 m off for the body between them, while
// the colliders and the entry points use the full width.
constexpr float kHullWidth = 3.1f;
constexpr float kHullLength = 6.4f;
constexpr float kHullBottom = 0.45f;
constexpr float kHullTop = 1.45f;
// The tower's origin lies on the hull's roof, so its mesh and collider are built upward from zero.
constexpr Vec3 kTowerPlace{0, kHullTop, -0.2f};
constexpr Vec3 kGunPivot{0, 0.45f, 1.25f};  ///< in the tower
constexpr float kBarrelLength = 3.2f;
constexpr float kHealth = 3000;
// The resistance that a turning torque must overcome. kCrewTowerTorque is derived from it, so
// changing it here rescales the crew's torque too.
constexpr float kTowerFriction = 2000;  ///< N·m in the tower's hinge
/// What a crew turns the tower with: the torque fades as the tower comes round, and this much still beats the
/// hinge's friction some ten degrees off the target.
constexpr int kCrewTowerTorque = static_cast<int>(6 * kTowerFriction);
constexpr Color kOlive = Color::Hex(0x6B7A45);

// Side grip is half the forward grip. A vehicle steered by its tracks has to scrub its wheels
// sideways to turn, so more side grip makes it harder to swing round. Spring and Travel also enter
// the mounting height in AddSide.
constexpr WheelSettings kRoadWheel{.Travel = 0.25f,
                                   .Spring = 140000,
                                   .Damper = 16000,
                                   .ForwardGrip = 1.4f,
                                   .SideGrip = 0.7f,
                                   .PeakSlip = 10,
                                   .Leverage = 0.3f};

// Centres the row on the hull: indices 0 to 4 give -2.3, -1.15, 0, 1.15 and 2.3 m. Dividing by
// 2.0f keeps the half step that an even number of wheels would need.
float WheelZ(int index) {
    return (static_cast<float>(index) - (kWheelsASide - 1) / 2.0f) * kWheelSpacing;
}

// The meshes

Mesh& HullMesh() {
    return SharedMesh("TankHull", [](MeshBuilder& mesh) {
        // The box spans exactly kHullBottom to kHullTop, from 0.45 to 1.45 m, leaving clear ground
        // beneath.
        mesh.Paint(kOlive).BevelledBox({0, (kHullBottom + kHullTop) / 2, 0},
                                       {kHullWidth - 0.9f, kHullTop - kHullBottom, kHullLength}, 0.15f);
        // The sloped glacis and the fenders over the tracks.
        mesh.Wedge({0, kHullTop - 0.25f, kHullLength / 2 - 0.2f}, {kHullWidth - 0.9f, 0.5f, 0.6f});
        mesh.BothSides([&] { mesh.Box({kTrackX, kHullTop - 0.05f, 0}, {0.75f, 0.1f, kHullLength}); });
        mesh.Paint(kGunmetal, {.Tintable = false})
            .Box({0.9f, kHullTop + 0.05f, -kHullLength / 2 + 0.4f}, {0.4f, 0.12f, 0.4f});  // the exhaust grille
    });
}

/// A track's belt: it is what scrolls.
Mesh& TrackMesh() {
    return SharedMesh("TankTrack", [](MeshBuilder& mesh) {
        // Half the length of the straight runs: 1.15 × 4 / 2 + 0.38 = 2.68 m, so the belt reaches
        // one wheel radius past the outer hubs before it curves.
        const float half = kWheelSpacing * (kWheelsASide - 1) / 2 + kWheelRadius;
        mesh.Paint(kRubber, {.Tintable = false});
        mesh.Box({0, kWheelRadius * 2 + 0.02f, 0}, {0.62f, 0.06f, 2 * half});
        mesh.Box({0, 0.03f, 0}, {0.62f, 0.06f, 2 * half});
        for (const float end : {-1.0f, 1.0f}) {
            // The ends are 0.42 m in radius around a centre at 0.40 m, large enough to close the
            // gap between the upper and the lower run.
            mesh.Cylinder({-0.31f, kWheelRadius + 0.02f, end * half}, {0.31f, kWheelRadius + 0.02f, end * half},
                          kWheelRadius + 0.04f, 10);
        }
        // Cleats, so that the belt is seen to move.
        mesh.Paint(kGunmetal, {.Tintable = false});
        // Steps of 0.35 m over 5.36 m give 16 cleats, the last at about 2.57 m, just short of the
        // end.
        for (float z = -half; z <= half; z += 0.35f) mesh.Box({0, 0.065f, z}, {0.64f, 0.03f, 0.1f});
    });
}

Mesh& RoadWheelMesh() {
    return SharedMesh("TankRoadWheel", [](MeshBuilder& mesh) {
        mesh.Paint(kDarkGrey, {.Tintable = false}).Cylinder({-0.28f, 0, 0}, {0.28f, 0, 0}, kWheelRadius, 12);
        mesh.Paint(kOlive).Cylinder({-0.3f, 0, 0}, {0.3f, 0, 0}, kWheelRadius * 0.45f, 8);
        // A bar across the face breaks the wheel's round symmetry, which makes its turning
        // visible.
        mesh.Paint(kGunmetal, {.Tintable = false}).Beam({0.31f, -0.2f, 0}, {0.31f, 0.2f, 0}, 0.06f);
    });
}

/// The hub of a road wheel, which turns with it.
Mesh& GearMesh() {
    // Built around the hub's own origin with a bar on both faces, so that it spins in place.
    return SharedMesh("TankGear", [](MeshBuilder& mesh) {
        mesh.Paint(kSteel, {.Tintable = false});
        for (const float side : {-1.0f, 1.0f}) {
            mesh.Beam({side * 0.32f, 0, -0.14f}, {side * 0.32f, 0, 0.14f}, 0.05f);
        }
    });
}

Mesh& TowerMesh() {
    return SharedMesh("TankTower", [](MeshBuilder& mesh) {
        // Only the top is narrowed and shifted; the base stays centred on the hinge, so the tower
        // turns without wandering off the roof.
        mesh.Paint(kOlive).TaperedBox({0, 0.4f, 0}, {2.2f, 0.8f, 2.8f}, {0.8f, 0.75f}, {0, -0.1f});
        mesh.Paint(kGunmetal, {.Tintable = false}).Cylinder({0.5f, 0.8f, -0.6f}, {0.5f, 1.0f, -0.6f}, 0.35f, 10);
        mesh.Paint(kOlive).Box({0, 0.45f, 1.2f}, {0.7f, 0.55f, 0.4f});  // the mantlet
    });
}

Mesh& BarrelMesh() {
    return SharedMesh("TankBarrel", [](MeshBuilder& mesh) {
        // Starts at the origin and runs along +z, so turning the MainGun object swings the barrel
        // about its pivot.
        mesh.Paint(kOlive).Cylinder({}, {0, 0, kBarrelLength}, 0.1f, 10);
        mesh.Paint(kGunmetal, {.Tintable = false})
            .Cylinder({0, 0, kBarrelLength - 0.45f}, {0, 0, kBarrelLength}, 0.15f, 10);
    });
}

// The parts

void AddSide(DrivableTank& tank, float side) {
    Object& root = tank.Host();
    // The sign picks the x position, the group's name and the set of lists to fill, so side has to
    // be -1 or 1.
    const bool isLeft = side < 0;
    Object& group = root.CreateChild(isLeft ? "LeftTrack" : "RightTrack", {side * kTrackX, 0, 0});
    auto& colliders = isLeft ? tank.WheelCollidersLeft : tank.WheelCollidersRight;
    auto& wheels = isLeft ? tank.WheelTransformLeft : tank.WheelTransformsRight;
    auto& gears = isLeft ? tank.UselessGearTransformsLeft : tank.UselessGearTransformsRight;
    auto& bones = isLeft ? tank.TrackBoneTransformsLeft : tank.TrackBoneTransformsRight;
    // How far a spring gives under its tenth of the hull's weight: 12000 × 9.81 / 10 = 11772 N,
    // over 140000 gives about 0.084 m.
    const float sag = kMass * 9.81f / (2 * kWheelsASide) / kRoadWheel.Spring;
    // The four lists are filled in step, so the same index means the same wheel in colliders,
    // wheels, gears and bones. Skipping an entry in one of them would shift the rest.
    for (int i = 0; i < kWheelsASide; ++i) {
        const Vec3 hub{0, kWheelRadius, WheelZ(i)};
        // The mount sits above the hub by the travel left after the sag, 0.25 - 0.084 = 0.166 m. A
        // wheel hanging from it under load then comes to rest at the modelled hub height, touching
        // the ground.
        Object& mount = group.CreateChild("WheelCollider", hub + Vec3::Up() * (kRoadWheel.Travel - sag));
        mount.SetLayer(layers::kBigDynamic);
        Wheel& wheel = mount.Add<Wheel>();
        wheel.SetRadius(kWheelRadius);
        wheel.SetSettings(kRoadWheel);
        colliders.push_back(wheel);

        // The visible wheel is a separate object beside the collider's mount, so it can be moved
        // and spun without disturbing the physics.
        Object& model = group.CreateChild("RoadWheel", hub);
        AddModel(model, RoadWheelMesh());
        wheels.push_back(model);
        Object& gear = group.CreateChild("Gear", hub);
        AddModel(gear, GearMesh());
        gears.push_back(gear);
        // The bones lie beneath the hubs near the ground, at the same z as the wheels.
        bones.push_back(group.CreateChild("TrackBone", {0, 0.06f, WheelZ(i)}));
    }
    Object& belt = group.CreateChild("Belt");
    (isLeft ? tank.TrackObjectLeft : tank.TrackObjectRight) = AddModel(belt, TrackMesh());
}

void AddTower(DrivableTank& tank) {
    Object& tower = tank.Host().CreateChild("Tower", kTowerPlace);
    tower.SetLayer(layers::kBigDynamic);
    // Appended after the hull's renderer, which BuildTank has already put in the list.
    tank.m_Renderers.push_back(AddModel(tower, TowerMesh()));
    auto& box = tower.Add<BoxCollider>();
    box.SetCenter({0, 0.4f, 0});
    box.SetSize({2, 0.8f, 2.6f});
    tower.Add<Body>().SetMass(kTowerMass);
    // The tower is a body of its own on a hinge; what it runs into, the tank has run into.
    tower.Add<CollisionRerouting>().Reciever = tank;
    auto& hinge = tower.Add<HingeJoint>();
    // The hull's Body must exist by now, as the hinge looks it up on the host; BuildTank adds it
    // first for that reason.
    hinge.Connected = tank.Host().Get<Body>();
    // Turning about the vertical alone leaves the tower's heading free and makes it pitch and roll
    // with the hull.
    hinge.Axis = Vec3::Up();
    hinge.Friction = kTowerFriction;

    // A child of the tower, so the barrel takes on the tower's heading and adds its own elevation.
    Object& gun = tower.CreateChild("MainGun", kGunPivot);
    AddModel(gun, BarrelMesh());
    tank.Tower = tower;
    tank.MainGun = gun;
    // The shots' origin lies 0.2 m beyond the barrel's end, at 3.4 m from the pivot.
    tank.MainGunOut = gun.CreateChild("MainGunOut", {0, 0, kBarrelLength + 0.2f});
}

void AddPoints(DrivableTank& tank) {
    // Half the width plus 0.7 m gives 2.25 m, which clears the tracks; the same distance serves
    // for getting out.
    const float out = kHullWidth / 2 + 0.7f;
    const Vec3 entries[] = {{-out, 0, 0}, {out, 0, 0}, {-out, 0, -1.5f}, {-out, 0, 1.5f}, {0, 0, -kHullLength / 2 - 1}};
    // Qualified, because the plain name would find this function and not the shared helper.
    sample::AddPoints(tank, {.CenterOfMass = {0, 0.7f, 0},
                             .Driver = {0.5f, kHullTop + 0.6f, -0.8f},  // the hatch
                             .TrafficDriver = {0, 0.9f, kHullLength / 2 - 1},
                             .Entries = entries,
                             .ExitDistance = out});
}

Object& WreckTemplate() {
    return SharedTemplate("Templates/Vehicles/TankWreck", [](Object& root) {
        root.SetLayer(layers::kBigDynamic);
        AddModel(root, HullMesh()).Overrides.SetColor("_Color", kDarkGrey);
        // The tower is shifted and turned by 35 degrees, so the wreck looks knocked apart while
        // staying a single body with one box.
        AddModel(root.CreateChild("Tower", kTowerPlace + Vec3{0.3f, 0, 0.4f}, Quat::Euler(0, 35, 0)), TowerMesh())
            .Overrides.SetColor("_Color", kDarkGrey);
        auto& box = root.Add<BoxCollider>();
        box.SetCenter({0, 0.8f, 0});
        box.SetSize({kHullWidth, 1.4f, kHullLength});
        root.Add<Body>().SetMass(kMass);
        Object& blaze = root.CreateChild("Blaze", {0, 1.6f, 0});
        effects::AddFire(blaze, 2);
        effects::AddSmoke(blaze, 2.4f, kBlack);
    });
}

void AddStatus(Object& root) {
    Object& hull = root.CreateChild("Hull");
    hull.SetLayer(layers::kBigDynamic);
    auto& box = hull.Add<BoxCollider>();
    // Raising the centre by 0.1 m and the height by 0.2 m leaves the bottom at 0.45 m and lifts
    // only the top, to 1.65 m. The wheels can then carry the tank without the box dragging on
    // level ground.
    box.SetCenter({0, (kHullBottom + kHullTop) / 2 + 0.1f, 0});
    box.SetSize({kHullWidth, kHullTop - kHullBottom + 0.2f, kHullLength});
    box.SetSurface(CarBodywork());
    // The smoke rises from the roof toward the rear, as +z is the front.
    AddHullStatus(hull, box,
                  {.Health = kHealth,
                   .Experience = 300,
                   .SmokePoint = {0, kHullTop, -kHullLength / 2 + 0.8f},
                   .Wreck = &WreckTemplate(),
                   .WreckSeconds = 12,
                   .Explosion = &ExplosionTemplate("TankExplosion", {.Range = 10, .Damage = 200, .Force = 160})});
}

// Torque and brakes are set here, while the speed limit of 60 belongs to DrivableTank in
// BuildTank. The torque curve runs past that number and reads 0.5 there, between its keys at 40
// and 70, so moving one calls for a look at the other.
Object& ControllerTemplate() {
    return SharedTemplate("Templates/Vehicles/TankController", [](Object& root) {
        auto& controller = root.Add<TankController>();
        controller.ConfigName = camera::config_modes::kTank;
        controller.EngineTorque = 2600;
        controller.BrakeTorque = 4000;
        controller.SteerTorque = 2.5f;
        controller.TrackOffset = 0.06f;
        // Full pull from a standstill, fading toward the top speed.
        controller.EngineTorqueCurve = Curve::Polyline({{0, 1}, {40, 0.8f}, {70, 0.35f}});
        controller.EngineRunningAudioSource = AddWorldSource(root.CreateChild("Engine"), 0.8f);
        controller.EngineRunningAudioClip = ClipOf(Sound::HeavyEngineLoop);
        controller.WheelSlipPrefab = SharedTemplate("Templates/Vehicles/TrackDust",
                                                    [](Object& dust) { effects::AddDust(dust, 0.35f).Rate = 2; });
    });
}

Object& GunTemplate() {
    return SharedTemplate("Templates/Vehicles/TankGun", [](Object& root) {
        auto& gun = root.Add<TankGunController>();
        // The same template as in AddTankGunner, so a change to the cannon affects both the
        // player's gun and the autopilot's.
        gun.LauncherPrefab = TankCannonTemplate();
        gun.AudioSource = AddWorldSource(root, 0.8f);
        gun.Laying.FirekickForce = 1;
    });
}

VehicleSpecific& SpecificTemplate() {
    return SharedTemplate("Templates/Vehicles/TankDetails",
                          [](Object& root) {
                              auto& tank = root.Add<VehicleSpecific>();
                              tank.Name = VehicleList::HoneyBadger;
                              tank.MaxLength = kHullLength;
                              tank.MaxWidth = kHullWidth;
                              tank.MaxHeight = kHullTop + 0.9f;
                              tank.HasRadio = false;
                              tank.ArrowPosOffset = {0, 3.5f, 0};
                              AddModel(root.CreateChild("Hull"), HullMesh());
                              // The crew sits out of sight inside.
                              tank.Skeleton = root.CreateChild("Crew");
                              // Placed to match PlayerDriverStatusPosition below; both sit inside
                              // the hull, under the hatch used as the driver's point in AddPoints.
                              AddSeatedSkeleton(*tank.Skeleton, {0.5f, 0.9f, -0.8f});
                              tank.SkeletonDead = tank.Skeleton;
                              tank.PlayerDriverStatusPosition = {0.5f, 0.9f, -0.8f};
                          })
        .Get<VehicleSpecific>();
}

// The order matters: the body comes before the tower's hinge, and the model before its renderer is
// stored.
void BuildTank(Object& root) {
    root.SetLayer(layers::kBigDynamic);
    Body& body = root.Add<Body>();
    body.SetMass(kMass);
    body.SetDrag(0.05f);
    body.SetAngularDrag(2);

    auto& tank = root.Add<DrivableTank>();
    tank.VehicleControllerPrefab = ControllerTemplate();
    tank.VehicleSpecificPrefab = SpecificTemplate();
    tank.GunController = GunTemplate();
    tank.SoundsPrefab = {ClipOf(Sound::GearShift), {ClipOf(Sound::HeavyEngineLoop)}};
    tank.MaxSpeed = 60;
    tank.DamagePerSpeed = 1;
    tank.SpeedForImpact = 4;
    tank.SimpleModel = root.CreateChild("Model");
    // Assigns the whole list, so it has to run before AddTower appends the tower; afterward it
    // would throw that entry out.
    tank.m_Renderers = {AddModel(*tank.SimpleModel, HullMesh())};
    // Sits just over the exhaust grille of HullMesh and repeats its x and z.
    tank.ExhaustGasPoint = root.CreateChild("Exhaust", {0.9f, kHullTop + 0.1f, -kHullLength / 2 + 0.4f});

    AddSide(tank, -1);
    AddSide(tank, 1);
    AddTower(tank);
    AddPoints(tank);
    AddStatus(root);
    AddWaterSensor(tank, {0, 0.8f, 0}, 1.2f);
}

}  // namespace

Object& TankCannonTemplate() {
    return SharedTemplate("Templates/Weapons/TankCannon", [](Object& root) {
        auto& cannon = root.Add<RangeWeaponProjectile>();
        cannon.Projectile = RocketTemplate();
        cannon.ProjectileSpeedRate = 80;
        cannon.WeaponDamageType = DamageType::Explosion;
        cannon.Name = "Tank cannon";
        cannon.Damage = 600;
        cannon.AttackDelay = 0.2f;
        cannon.RechargeDelay = 2.5f;
        // A single round, so one shot empties the cannon and the recharge of 2.5 s follows; the
        // supply itself doesn't run out.
        cannon.AmmoCartridgeCapacity = 1;
        cannon.IsFiniteAmmo = false;
        cannon.AttackDistance = 250;
        cannon.SoundAttack = ClipOf(Sound::CannonShot);
        cannon.RechargeSound = ClipOf(Sound::Reload);
        // The child takes the name that RangedWeapon defines for muzzles, converted to the
        // std::string that CreateChild is given.
        cannon.Muzzle = root.CreateChild(std::string(RangedWeapon::MuzzleName));
    });
}

Object& TankTemplate() {
    return SharedTemplate("Templates/Vehicles/Tank", BuildTank);
}

// A second key for the same builder, so the army's tank is a template apart from the parked one
// and can be told from it, although both are built alike.
Object& ArmyTankTemplate() {
    return SharedTemplate("Templates/Vehicles/ArmyTank", BuildTank);
}

// Adds the gun controller to the autopilot's own object. The fields are filled before the signals
// are connected, so Setup finds the launcher and the relations in place when it runs.
void AddTankGunner(Autopilot& autopilot) {
    auto& gun = autopilot.Host().Add<AutoPilotGunController>();
    gun.LauncherPrefab = TankCannonTemplate();
    gun.Laying.FirekickForce = 1;
    // The crew's torque is 12000 N·m against 2000 N·m of friction in the hinge.
    gun.Laying.RotationTorque = kCrewTowerTorque;
    gun.m_AutoPilot = autopilot;
    gun.m_RelationManager = FactionRelations();
    // The gun is armed once the autopilot has the tank and its crew, and put away as the autopilot is let go. In a
    // vehicle that is not a tank it stays unarmed.
    autopilot.m_OnInit.Connect(gun, &AutoPilotGunController::Setup);
    autopilot.m_DeInit.Connect(gun, &AutoPilotGunController::DeInit);
}

void ParkTank(Object& group) {
    // On the apron beside the runway, facing along it.
    const Spot spot{places::kRunway.Position + Vec3{-30, 0, 0}, places::kRunway.Heading};
    ParkAt(group, TankTemplate(), spot.Position, spot.Rotation(), kAirfieldRespawnSeconds);
}

}  // namespace sample
