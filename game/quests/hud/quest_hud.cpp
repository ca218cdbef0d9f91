/*
 * Keeps an arrow by the player or the driven car that points at the marked quest's target, and
 * stores the player's choice of whether to have it. The arrow looks up target and player anew at
 * each step, so it follows a newly marked quest by itself.
 */
#include "game/quests/hud/quest_hud.h"

#include <numbers>

#include "engine/reflect/description.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/quests/model/game_event_manager.h"
#include "game/quests/model/qwest.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_specific.h"

namespace game {

ENGINE_TYPE(QwestArrowToggle);
ENGINE_TYPE(DirectionArrow);

void QwestArrowToggle::Describe(Description<QwestArrowToggle>& type) {
    type.Method("Toggle", &QwestArrowToggle::Toggle);
}

void QwestArrowToggle::Toggle(bool isChecked) {
    QwestProfile::SetQwestArrow(isChecked);
    if (const Ref<GameEventManager> manager = GameEventManager::instance) manager->RefreshQwestArrow();
}

void DirectionArrow::Describe(Description<DirectionArrow>& type) {
    type.Field("Shift", &DirectionArrow::Shift).Field("AnimSpeed", &DirectionArrow::AnimSpeed);
}

void DirectionArrow::OnStart() {
    const Ref<PlayerManager> players = PlayerManager::instance;
    RefreshShift(players && players->Player ? players->Player->NPCShootVectorOffset() : Vec3{});
}

void DirectionArrow::OnStep() {
    const Ref<GameEventManager> manager = GameEventManager::instance;
    const Ref<Object> target = manager && manager->MarkedQwest ? manager->MarkedQwest->GetQwestTarget() : nullptr;
    const Ref<PlayerManager> players = PlayerManager::instance;
    if (!target || !players || !players->Player) return Host().SetActive(false);

    // The bob follows the forward axis that the previous step's LookAt left, from 0.3 ahead at 0
    // to 0.3 behind at pi.
    const Vec3 bob = Host().Forward() * (std::cos(animValue) * AmpValue);
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    const Ref<DrivableVehicle> car = interactions ? interactions->LastDrivableVehicle : nullptr;
    // The car's offset turns with the car, while the one on foot keeps its world direction.
    if (interactions && interactions->IsDrivingAVehicle() && car && car->VehicleSpecificPrefab) {
        Host().SetPosition(car->Host().PointToWorld(car->VehicleSpecificPrefab->ArrowPosOffset) + bob);
    } else {
        Host().SetPosition(players->Player->Host().Position() + currShift + bob);
    }
    Host().LookAt(target->Position());
    animValue += AnimSpeed;
    // The cosine is equal at pi and minus pi, so the wrap shows no jump: at 0.4 a step, 2.8 leads
    // to 3.2, which becomes minus pi.
    if (animValue > std::numbers::pi_v<float>) animValue = -std::numbers::pi_v<float>;
}

}  // namespace game
