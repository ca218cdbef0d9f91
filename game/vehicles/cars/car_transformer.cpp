#include "game/vehicles/cars/car_transformer.h"

#include "engine/reflect/description.h"
#include "game/npc/status/humanoid_status_npc.h"
#include "game/vehicles/vehicle_status.h"

namespace game {

ENGINE_TYPE(CarTransformer);

void CarTransformer::Describe(Description<CarTransformer>& type) {
    type.Field("NPCRobotPrefab", &CarTransformer::NPCRobotPrefab);
}

void CarTransformer::OnStart() {
    const Ref<VehicleStatus> status = Host().FindInChildren<VehicleStatus>();
    const Ref<HumanoidStatusNPC> robot = NPCRobotPrefab->Find<HumanoidStatusNPC>();
    if (!status || !robot) return;
    // A copy for each car: the template's own stat would be shared by every car, and changed in the template. The
    // car keeps its own display, for the template's would draw in the template.
    const Ref<CharacterStatDisplay> display = status->Health.StatDisplay;
    status->Health = robot->Health;
    status->Health.StatDisplay = display;
    status->Defence = robot->Defence;
    status->ExperienceForAKill = robot->ExperienceForAKill;
}

}  // namespace game
