/*
 * Makes the templates for driving traffic: a plain traffic driver, the autopilots and the person
 * at the wheel. They are shared by name and put together from the same small parts, such as an
 * engine source and trigger boxes. BuildAutopilot does the work common to the autopilots, and the
 * tank's crew adds a gunner to its result.
 */
#include "sample/traffic/drivers.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/colliders.h"
#include "engine/reflect/enum.h"
#include "game/traffic/traffic_driver.h"
#include "game/vehicles/ai/autopilot.h"
#include "game/vehicles/ai/dummy_driver.h"
#include "game/vehicles/ai/transformer_autopilot.h"
#include "sample/characters/humanoid.h"
#include "sample/city/city.h"
#include "sample/kit/layers.h"
#include "sample/people/stand_ins.h"
#include "sample/sounds/world_sounds.h"
#include "sample/vehicles/tank.h"

namespace sample {
namespace {

constexpr float kGetOutSeconds = 1.4f;
constexpr float kSeatedFarthestView = 60;

// No clip is chosen here, just how the source loops and how far it carries.
SoundSource& AddEngineSource(Object& root) {
    SoundSource& source = AddWorldSource(root, 0.6f);
    source.Loop = true;
    source.NearDistance = 4;
    source.FarDistance = 45;
    return source;
}

// Moves the object itself to the layer, so an object that must stay on another one needs a child
// for its trigger.
void AddTrigger(Object& object, int layer, Vec3 size) {
    object.SetLayer(layer);
    auto& box = object.Add<BoxCollider>();
    box.SetTrigger(true);
    box.SetSize(size);
}

Object& SeatedModelTemplate(const Look& look) {
    return SharedTemplate(fmt::format("Traffic/Seated{}", look.Name),
                          [&](Object& root) { AddHumanoid(root, look).FarthestView = kSeatedFarthestView; });
}

// Pilot must have the fields that are set below, as Autopilot and TransformerAutopilot do.
template <class Pilot>
void BuildAutopilot(Object& root) {
    AddEngineSource(root);
    auto& autopilot = root.Add<Pilot>();
    autopilot.DropPassengersBlockingLayer = layers::kFooting;
    autopilot.NavMeshAgent = root.CreateChild("Agent").Add<NavAgent>();
    autopilot.NavMeshAgent->Radius = kCarClearance;
    // The agent starts on an inactive object of its own, so it can be switched on without touching
    // the rest of the autopilot.
    autopilot.NavMeshAgent->Host().SetActive(false);
    autopilot.Triggers = root.CreateChild("Triggers");
    // One feeler for each value of the enum, named after it, so a new sensor gets its box without
    // a change here. They start out alike in size, and none is given a place.
    for (const auto sensor : EnumValues<CollisionTrigger::Sensor>()) {
        Object& feeler = autopilot.Triggers->CreateChild(EnumName(sensor));
        AddTrigger(feeler, layers::kCollisionSensor, {0.6f, 1, 1});
        feeler.Add<CollisionTrigger>().SensorType = sensor;
    }
}

}  // namespace

Object& TrafficDriverTemplate() {
    return SharedTemplate("Traffic/TrafficDriver", [](Object& root) {
        // Wider than a car, to stop for somebody who is about to step in front of it.
        AddTrigger(root, layers::kTrafficSensor, {2.8f, 1, 2});
        root.Add<TrafficDriver>().EngineAudioSource = AddEngineSource(root);
    });
}

Object& AutopilotTemplate() {
    return SharedTemplate("Traffic/Autopilot", BuildAutopilot<Autopilot>);
}

Object& TankCrewAutopilotTemplate() {
    return SharedTemplate("Traffic/TankCrewAutopilot", [](Object& root) {
        // The gunner is attached to the Autopilot component, so that has to be built first.
        BuildAutopilot<Autopilot>(root);
        AddTankGunner(root.Get<Autopilot>());
    });
}

Object& TransformerAutopilotTemplate() {
    return SharedTemplate("Traffic/TransformerAutopilot", BuildAutopilot<TransformerAutopilot>);
}

Object& SeatedDriverTemplate(NpcRole role, int lookIndex) {
    // The same role and index pick the seated model and the NPC, so the two must go on being
    // passed together. The template's name holds the look but not the role, so looks of different
    // roles need different names.
    const Look& look = At(LooksOf(role), lookIndex);
    return SharedTemplate(fmt::format("Traffic/Driver{}", look.Name), [&](Object& root) {
        auto& driver = root.Add<DummyDriver>();
        driver.DriverModel = SeatedModelTemplate(look);
        driver.DriverNPC = NpcTemplate(role, lookIndex);
        driver.DriverVehStatusPrefab = DriverStatusTemplate();
        driver.getOutAnimationLength = kGetOutSeconds;
    });
}

}  // namespace sample
