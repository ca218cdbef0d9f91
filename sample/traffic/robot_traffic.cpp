/*
 * Sets up the cars that stand up as robots. AddRobotTraffic hands the traffic manager an
 * autopilot, a single car template and the pause between spawns, then hangs a trigger zone at the
 * car park under the manager's own object. The car template carries the robot's template with it,
 * so car and robot stay paired wherever the car is used.
 */
#include "sample/traffic/robot_traffic.h"

#include "engine/physics/colliders.h"
#include "game/actors/body/transformer.h"
#include "game/traffic/spawning/fast_spawn_area.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/cars/car_transformer.h"
#include "game/vehicles/cars/drivable_car.h"
#include "sample/city/places.h"
#include "sample/kit/layers.h"
#include "sample/kit/materials.h"
#include "sample/kit/mesh_builder.h"
#include "sample/kit/models.h"
#include "sample/people/npcs.h"
#include "sample/traffic/drivers.h"
#include "sample/vehicles/cars.h"

namespace sample {
namespace {

/// Below 1, so that robots come nowhere but in the area.
constexpr float kRobotWavePause = 0.5f;  // seconds
constexpr Vec3 kAreaSize{60, 8, 60};     // metres

void AddFastSpawnArea(Object& parent) {
    Object& area = parent.CreateChild("RobotZone", places::kCarPark.Position);
    area.SetLayer(layers::kIgnoreRays);
    auto& box = area.Add<BoxCollider>();
    box.SetTrigger(true);
    box.SetSize(kAreaSize);
    // Half the height, 8 / 2 = 4, lifts the box so that it reaches from the zone's origin up to 8
    // metres instead of sinking halfway below it.
    box.SetCenter({0, kAreaSize.y / 2, 0});
    area.Add<FastSpawnArea>();
    // A warning painted on the ground.
    Object& mark = area.CreateChild("Mark", {0, 0.05f, 0});
    AddModel(mark,
             SharedMesh(
                 "Traffic/RobotZone",
                 [](MeshBuilder& mesh) {
                     // Both radii follow the box, 60 / 2 - 2 = 28 and 60 / 2 - 4 = 26 metres, so
                     // the mark stays inside its half-width of 30.
                     mesh.Paint(palette::kRed.WithAlpha(0.35f)).Disc({}, kAreaSize.x / 2 - 2, 40, kAreaSize.x / 2 - 4);
                 }),
             materials::Veil())
        .Shadow = ShadowCasting::None;
}

}  // namespace

Object& EnemyRobotCarTemplate() {
    return SharedTemplate("Templates/Vehicles/EnemyRobotCar", [](Object& root) {
        root.Add<DrivableCarForTransformer>();
        BuildCar(root, CarModel::Sports);
        root.Add<CarTransformer>().NPCRobotPrefab = NpcTemplate(NpcRole::Robot, 0);
    });
}

void AddRobotTraffic(TrafficManager& traffic) {
    traffic.TransformerAutopilotPrefab = TransformerAutopilotTemplate();
    traffic.TransformerVehiclesPrefab = {EnemyRobotCarTemplate().Get<DrivableVehicle>()};
    traffic.TransformerSpawnCooldown = kRobotWavePause;
    AddFastSpawnArea(traffic.Host());
}

}  // namespace sample
