/*
 * Builds everything the hero moves with on an object that already has its Player. SetUpLocomotion
 * runs the steps, and the helpers return the component or object that the controller has to refer
 * to. The body and the model come first, since the grip for the rope hangs on a bone of the model.
 * The controller is then handed its animator, sensor, rope and settings, and the remaining sensors
 * are hung on the hero as children.
 */
#include "sample/characters/hero_locomotion.h"

#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_surface.h"
#include "engine/render/line_renderer.h"
#include "game/player/player.h"
#include "game/player/rope/rope.h"
#include "game/player/sensors/character_sensor.h"
#include "game/player/sensors/climbing_sensors.h"
#include "game/player/sensors/player_surface_sensor.h"
#include "sample/characters/humanoid.h"
#include "sample/characters/machines.h"
#include "sample/kit/layers.h"
#include "sample/kit/materials.h"
#include "sample/kit/palette.h"

namespace sample {
namespace {

// The climbing sensors and the controller share this mask, so that both agree on what counts as a
// wall.
constexpr LayerMask kWalls = LayerMask::Of({layers::kSimpleStatic});

// The name is what the surface is shared under, so a different friction needs a different name.
PhysicsSurface& SurfaceWithFriction(const std::string& name, float friction) {
    return SharedAsset<PhysicsSurface>("Physics/" + name,
                                       [&](PhysicsSurface& surface) { surface.Friction = friction; });
}

void AddBody(Object& hero) {
    auto& body = hero.Add<Body>();
    body.SetMass(75);
    // Locking x and z leaves only turns about the upright axis, so a knock cannot tip the hero
    // over.
    body.SetRotationLock(RotationLock::XZ);
    body.SetAngularDrag(50);  // nothing but the controller is to turn it

    auto& capsule = hero.Add<CapsuleCollider>();
    // With its centre at 1 and a height of 2 the capsule begins at the origin, which is also where
    // the model has its feet. Change height and centre together, or the hero floats or sinks.
    capsule.SetRadius(0.35f);
    capsule.SetHeight(2);
    capsule.SetCenter(Vec3::Up());
}

// The ball sits on a child so that it can have a layer of its own, apart from the hero's. As a
// trigger it notices overlaps without pushing anything. The caller adds the behaviour that
// listens.
Object& AddTriggerBall(Object& hero, std::string name, float height, float radius) {
    Object& sensor = hero.CreateChild(std::move(name));
    sensor.SetLayer(layers::kIgnoreRays);
    auto& ball = sensor.Add<SphereCollider>();
    ball.SetTrigger(true);
    ball.SetCenter(Vec3::Up() * height);
    ball.SetRadius(radius);
    return sensor;
}

// The ball is centred at 1.1 with a radius of 0.25, so its lowest point is at 0.85, and water that
// stays below that does not touch it.
SurfaceSensor& AddSurfaceSensor(Object& hero) {
    // It is wet from the waist up, so wading does not count as being in the water.
    auto& sensor = AddTriggerBall(hero, "SurfaceSensor", 1.1f, 0.25f).Add<PlayerSurfaceSensor>();
    sensor.player = hero.Find<Player>();
    sensor.SurfaceLayerMask = layers::kFooting | LayerMask::Of({layers::kWater});
    sensor.TransformPositionOffset = {0, 0.5f, 0};
    sensor.CheckingRayLenght = 0.7f;
    return sensor;
}

void AddClimbingSensors(Object& hero) {
    Object& object = hero.CreateChild("ClimbingSensors");
    auto& sensors = object.Add<ClimbingSensors>();
    // One point near the head and one near the shins, 1.25 apart, both measured from the hero's
    // origin because neither child in between is moved.
    sensors.TopPoint = object.CreateChild("Top", {0, 1.55f, 0});
    sensors.BottomPoint = object.CreateChild("Bottom", {0, 0.3f, 0});
    sensors.playerTransform = hero;
    sensors.HookLayerMask = kWalls;
    sensors.RaycastLength = 0.8f;
}

Rope& AddRope(Object& hero, Object& model) {
    Object& object = hero.CreateChild("Rope");
    auto& line = object.Add<LineRenderer>();
    line.Material = materials::Unlit();
    // Points of the line are local to the rope's object, so they move and turn with the hero.
    line.InWorldSpace = false;
    line.StartWidth = 0.05f;
    line.EndWidth = 0.2f;  // or it would thin to nothing in the distance
    line.StartColor = line.EndColor = palette::kGold;
    // Hidden from the start, or a line would show before any rope is shot.
    line.SetEnabled(false);

    auto& rope = object.Add<Rope>();
    // Needs the skeleton of the model, so AddHumanoid must have run on it.
    rope.HookPlaceholder = AddGrip(model, Side::Right, "HookPlaceholder");
    return rope;
}

// Settings that are not named here keep their defaults. The two surfaces are opposite ends for the
// same body: friction 0 lets it slide along what it touches, friction 2 makes it hold its place.
AdvancedSettings HeroSettings() {
    return {.stationaryTurnSpeed = 300,
            .movingTurnSpeed = 420,
            .zeroFrictionMaterial = SurfaceWithFriction("Slippery", 0),
            .highFrictionMaterial = SurfaceWithFriction("Gripping", 2),
            .GroundLayerMask = layers::kFooting,
            .groundStickyEffect = 3,
            .climbVelocityLow = 8,
            .climbVelocityMedium = 10,
            .IdlelookAtWeights = {.weight = 0.6f, .bodyWeight = 0.15f, .clampWeight = 0.6f},
            .AimlookAtWeights = {.bodyWeight = 1},
            .FlyAimlookAtWeights = {.bodyWeight = 1}};
}

/// Flight, the rope and wall climbing are the shop's powers, which the slots of the loadout switch on; what the body
/// brings is how each works once it is on.
void TunePowers(AnimationController& controller) {
    controller.EnableClimbOverObstacles = true;
    controller.ObstaclesLayerMask = layers::kScenery;
    controller.RDCollInvulOnFly = true;  // a flight slides along a wall that it meets

    controller.WallsLayerMask = kWalls;
    // The rope can drag loose things and characters. Walls are on a layer that is not in this
    // mask.
    controller.DragLayerMask = LayerMask::Of({layers::kSmallDynamic, layers::kBigDynamic, layers::kCharacter});
    controller.DoNotShootThroughThisLayerMask = LayerMask::Of({layers::kTerrain});
    controller.ropeStartForce = 1600;
    controller.ropeForce = 2600;
    controller.StaminaCost = 5;
}

}  // namespace

// Player must be on the hero before the call, since it is fetched here and again for the surface
// sensor.
AnimationController& SetUpLocomotion(Object& hero, const Look& look) {
    AddBody(hero);
    Object& model = hero.CreateChild("Model");
    AddHumanoid(model, look);
    hero.Get<Player>().rootModel = model;

    auto& controller = hero.Add<AnimationController>();
    controller.MainAnimator = AddAnimator(hero, HeroMachine());
    // A weapon may ask for a shot for a single physics step, and an animator on another clock
    // could miss it.
    controller.MainAnimator->Clock = AnimatorClock::PhysicsStep;
    controller.CharacterModel = model;
    controller.SurfaceSensor = AddSurfaceSensor(hero);
    controller.rope = AddRope(hero, model);
    controller.advancedSettings = HeroSettings();
    controller.jumpPower = 7;
    TunePowers(controller);

    AddClimbingSensors(hero);
    // Reaches 2.5 round a point at the height of the hero's middle, well beyond the capsule's
    // 0.35.
    AddTriggerBall(hero, "CharacterSensor", 1, 2.5f).Add<CharacterSensor>();
    hero.Add<CharacterSource>();
    return controller;
}

}  // namespace sample
