/*
 * Swaps a traffic car for the robot that it turns into. The robot comes from the pool at the car's
 * place, becomes the car's child and starts its change there, while the autopilot's own object
 * goes back to the pool. A handler hung on the robot gives the traffic slot back once the robot
 * itself is returned.
 */
#include "game/vehicles/ai/transformer_autopilot.h"

#include "engine/physics/body.h"
#include "engine/reflect/description.h"
#include "game/actors/body/transformer.h"
#include "game/actors/damage/hit_entity.h"
#include "game/actors/sensors/water_sensor.h"
#include "game/core/pools/pool_manager.h"
#include "game/npc/body/base_npc.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/cars/car_transformer.h"

namespace game {

ENGINE_TYPE(TransformerAutopilot);

void TransformerAutopilot::Describe(Description<TransformerAutopilot>& type) {
    type.Extends<Autopilot>();
}

void TransformerAutopilot::DropPassangers() {
    // The exchange sets DriverExit on the first call that finds a root, so a repeated call spawns
    // no second robot and takes no second slot.
    if (!Root() || std::exchange(DriverExit, true)) return;
    Halt();
    Object& car = Root()->Host();
    const Ref<PoolManager> pool = PoolManager::Instance();
    const Ref<TrafficManager> traffic = TrafficManager::Instance();

    Object& robot =
        pool->GetFromPool(car.Get<CarTransformer>().NPCRobotPrefab, Host().Parent()->Position(), car.Rotation());
    transformer = robot;
    Transformer& form = robot.Get<Transformer>();
    // Captures the traffic manager and the form but not this autopilot, which is already back in
    // its pool when the handler runs.
    const auto release = [traffic, form = Ref(form)](Object&) {
        traffic->FreeTransformerVehicleSlot();
        if (form) form->DeInit();
    };
    pool->AddBeforeReturnEvent(robot, {traffic.Get(), release});
    if (const Ref<HitEntity> status = robot.Find<HitEntity>()) {
        KeepDriver(status);
        status->DiedEvent.Add(this, &Autopilot::DropedCopKillEvent);
    }
    if (const Ref<BaseNPC> npc = robot.Find<BaseNPC>(); npc && npc->WaterSensor) npc->WaterSensor->Reset();
    form.currentForm = TransformerForm::Car;
    // Its body rides in the car until it stands up.
    robot.SetParent(car);
    form.Transform(Ref(car), PlayerInteractionsManager::Instance()->Player().As<HitEntity>());
    traffic->TakeTransformerVehicleSlot();
    pool->ReturnToPool(Host());
}

}  // namespace game
