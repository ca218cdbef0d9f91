/*
 * Builds the templates of the controllers that steer NPCs, in two kinds. The quiet ones share one
 * recipe, with an obstacle sensor in front and the quiet animation machine. The combat one has
 * sight, auto-aim and collision triggers, along with animation, weapons and a navigation agent.
 * Sensors are child objects with trigger colliders; the combat ones are linked to a controller
 * that must already be on its object.
 */
#include "sample/people/npc_controllers.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/colliders.h"
#include "game/npc/combat/combat_sensors.h"
#include "game/npc/combat/smart_humanoid_animation_controller.h"
#include "game/npc/combat/smart_humanoid_controller.h"
#include "game/npc/combat/smart_humanoid_weapon_controller.h"
#include "game/npc/controllers/dummy_npc_sensor.h"
#include "game/npc/controllers/pedestrian_humanoid_controller.h"
#include "game/npc/controllers/visitor_humonoid_controller.h"
#include "sample/characters/humanoid.h"
#include "sample/characters/machines.h"
#include "sample/kit/layers.h"
#include "sample/sounds/world_sounds.h"

namespace sample {
namespace {

constexpr float kSightRadius = 22;      // metres
constexpr float kAutoAimRadius = 1.4f;  // metres

struct Feeler {
    const char* Name;
    HumanoidSensorType Type;
    Vec3 Position;
};

/// They ride above kerbs, and reach less far than the room that paths keep from walls allows for.
constexpr Vec3 kFeelerSize{0.3f, 0.8f, 0.6f};
// At 0.8 m high and centred 0.9 m up, they span 0.5 to 1.3 m above the feet. The front one reaches
// 1 m ahead, which is 0.7 plus half of 0.6.
constexpr Feeler kFeelers[] = {
    {"Front", HumanoidSensorType::Front, {0, 0.9f, 0.7f}},
    {"Right", HumanoidSensorType::Right, {0.6f, 0.9f, 0.5f}},
    {"Left", HumanoidSensorType::Left, {-0.6f, 0.9f, 0.5f}},
};

// Returns the collider rather than the child object, so that the caller can size it; Host() leads
// back to the child for adding the component that goes with it. The parent's own layer stays as it
// is.
template <class Shape>
Shape& AddSensor(Object& parent, std::string name, int layer, Vec3 position) {
    Object& sensor = parent.CreateChild(std::move(name), position);
    sensor.SetLayer(layer);
    auto& trigger = sensor.Add<Shape>();
    trigger.SetTrigger(true);
    return trigger;
}

/// An animator that never runs, and only carries the machine for the NPC's own.
Animator& AddMachineHolder(Object& root, StateMachine& machine) {
    auto& holder = root.Add<Animator>();
    holder.SetMachine(machine);
    holder.SetEnabled(false);
    return holder;
}

// The box is centred 0.65 m ahead and is 0.5 m deep, so it covers 0.4 to 0.9 m and starts just
// beyond an NPC's capsule, whose radius is 0.35 m.
template <class Controller>
void BuildQuietController(Object& root) {
    auto& way = AddSensor<BoxCollider>(root, "ObstacleSensor", layers::kNpcSensor, {0, 0.9f, 0.65f});
    way.SetSize({0.15f, 0.8f, 0.5f});

    auto& controller = root.Add<Controller>();
    controller.AnimatorWithController = AddMachineHolder(root, QuietNpcMachine());
    controller.ObstacleSensor = way.Host().Add<DummyNPCSensor>();
    controller.RotateSpeed = 1.2f;
}

// Hands over two surfaces, with friction 0 and 1. The frictionless one is the same shared asset
// that an NPC's capsule starts with, so a change to it reaches both.
SmartHumanoidAnimationController& AddCombatAnimation(Object& root) {
    auto& animation = root.Add<SmartHumanoidAnimationController>();
    animation.AutoTurnThresholdAngle = 100;
    animation.AutoTurnSpeed = 2;
    animation.StationaryTurnSpeed = 360;
    animation.MovingTurnSpeed = 420;
    animation.GroundLayerMask = layers::kFooting;
    animation.ZeroFrictionMaterial = WalkingSurface();
    animation.HighFrictionMaterial =
        SharedAsset<PhysicsSurface>("People/Standing", [](PhysicsSurface& surface) { surface.Friction = 1; });
    return animation;
}

// The triggers become children of the controller's host. Sight and the feelers carry components
// that point back to the controller, while for auto-aim the controller holds the collider.
void AddCombatSensors(SmartHumanoidController& controller) {
    Object& root = controller.Host();
    auto& sight = AddSensor<SphereCollider>(root, "Sight", layers::kNpcSensor, {0, 1, 0});
    sight.SetRadius(kSightRadius);
    sight.Host().Add<NPCSensor>().SmartNpcController = controller;

    auto& autoAim = AddSensor<SphereCollider>(root, "AutoAim", layers::kAutoAim, {0, 1.2f, 0});
    autoAim.SetRadius(kAutoAimRadius);
    autoAim.SetEnabled(false);  // until an NPC fights with the controller
    controller.AutoAimTrigger = autoAim;

    for (const auto& [name, type, position] : kFeelers) {
        auto& box = AddSensor<BoxCollider>(root, name, layers::kCollisionSensor, position);
        box.SetSize(kFeelerSize);
        auto& feeler = box.Host().Add<SmartHumanoidCollisionTrigger>();
        feeler.SensorType = type;
        feeler.HumanoidController = controller;
    }
}

// The weapon controller and the agent are assigned first, because the lines after them reach
// through those links. The agent is switched off in the template, so copies start without it
// running.
void BuildCombatController(Object& root) {
    auto& controller = root.Add<SmartHumanoidController>();
    controller.AnimatorWithController = AddMachineHolder(root, CombatNpcMachine());
    controller.AnimationController = AddCombatAnimation(root);
    controller.WeaponController = root.Add<SmartHumanoidWeaponController>();
    controller.WeaponController->WeaponAudio = AddWorldSource(root);
    controller.NavMeshAgent = root.Add<NavAgent>();
    controller.NavMeshAgent->SetEnabled(false);
    controller.MeleeAttackDistance = 2.8f;  // it closes in to 2 m less than this, which is an arm's length
    AddCombatSensors(controller);
}

}  // namespace

Ref<BaseControllerNPC> VisitorController() {
    return SharedTemplate("People/VisitorController", BuildQuietController<VisitorHumonoidController>)
        .Get<BaseControllerNPC>();
}

PhysicsSurface& WalkingSurface() {
    return SharedAsset<PhysicsSurface>("People/Walking", [](PhysicsSurface& surface) { surface.Friction = 0; });
}

// The type tells an NPC which template serves which behaviour. Names must differ, or two links
// would ask for the same template. The builder is a plain function pointer, so both versions of
// the quiet recipe fit beside the combat one.
std::vector<BaseNPC::NPCControllerLink> NpcControllers() {
    using Type = BaseNPC::NPCControllerType;
    const auto link = [](Type type, const std::string& name, void (*build)(Object&)) {
        return BaseNPC::NPCControllerLink{type, SharedTemplate("People/" + name, build).Get<BaseControllerNPC>()};
    };
    return {link(Type::Simple, "SimpleController", BuildQuietController<SimpleHumanoidController>),
            link(Type::Pedestrian, "PedestrianController", BuildQuietController<PedestrianHumanoidController>),
            link(Type::Smart, "SmartController", BuildCombatController)};
}

}  // namespace sample
