/*
 * Makes the helper objects that stand in for a person who is down or driving, and the water sensor
 * that NPCs and ragdolls share. The templates wire colliders, sensors and animators into their
 * status components, so users just need the finished object.
 */
#include "sample/people/stand_ins.h"

#include "engine/physics/colliders.h"
#include "game/npc/ragdoll/ragdoll_status.h"
#include "game/npc/ragdoll/ragdoll_wake_uper.h"
#include "game/npc/status/driver_status.h"
#include "sample/characters/humanoid.h"
#include "sample/characters/machines.h"
#include "sample/kit/layers.h"

namespace sample {
namespace {

constexpr uint32_t kGroundRayMetres = 4;

Animator& GetUpAnimator() {
    Object& holder =
        SharedTemplate("People/GetUpAnimator", [](Object& root) { root.Add<Animator>().SetMachine(GetUpMachine()); });
    return holder.Get<Animator>();
}

}  // namespace

// The small sphere sits at the parent's pivot, which for an NPC is at its feet. The sensor is
// returned because the caller has to store it in its own status.
CharacterWaterSensor& AddDrowningSensor(Object& parent) {
    Object& sensor = parent.CreateChild("WaterSensor");
    sensor.SetLayer(layers::kWaterSensor);
    auto& trigger = sensor.Add<SphereCollider>();
    trigger.SetTrigger(true);
    trigger.SetRadius(0.2f);
    return sensor.Add<CharacterWaterSensor>();
}

// Getting up from the back and from the chest share one length, so both animations have to last
// kGetUpSeconds.
Object& WakeUpTemplate() {
    return SharedTemplate("People/WakeUp", [](Object& root) {
        auto& wakeUp = root.Add<RagdollWakeUper>();
        wakeUp.WakeUpAnimController = GetUpAnimator();
        wakeUp.RayLayerMask = {kGroundRayMetres};
        wakeUp.WakeUpFromBackAnimationLength = wakeUp.WakeUpFromChestAnimLength = kGetUpSeconds;

        root.Add<RagdollStatus>().WaterSensor = AddDrowningSensor(root);
    });
}

Object& DriverStatusTemplate() {
    return SharedTemplate("People/DriverStatus", [](Object& root) {
        root.SetLayer(layers::kCharacter);
        auto& trunk = root.Add<CapsuleCollider>();
        trunk.SetTrigger(true);
        trunk.SetRadius(0.3f);
        trunk.SetHeight(1);
        trunk.SetCenter({0, 0.4f, 0});

        auto& status = root.Add<DriverStatus>();
        status.MainCollider = trunk;
        status.NpcShootVectorOffset = {0, 0.6f, 0};
    });
}

}  // namespace sample
