/*
 * Turns trigger contacts into quest progress: one kind of point starts a quest, the other two
 * raise events that carry their task. The starting point and the foot point return to the pool
 * before they hand control on, while the vehicle point stays and can report again.
 */
#include "game/quests/points/quest_points.h"

#include "engine/physics/collider.h"
#include "engine/physics/colliders.h"
#include "engine/reflect/description.h"
#include "game/core/pools/pool_manager.h"
#include "game/player/player_manager.h"
#include "game/player/sensors/character_sensor.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/quests/model/game_event_manager.h"
#include "game/quests/model/qwest.h"
#include "game/vehicles/drivable_vehicle.h"

namespace game {

ENGINE_TYPE(QwestStart);
ENGINE_TYPE(QwestPoint);
ENGINE_TYPE(QwestVehiclePoint);

void QwestStart::Describe(Description<QwestStart>& type) {
    type.Named("Game.GlobalComponent.Qwest.QwestStart").Field("Qwest", &QwestStart::Qwest);
}

void QwestStart::OnTriggerEnter(engine::Collider& other) {
    const Ref<GameEventManager> manager = GameEventManager::instance;
    // A point that a timed quest's player walks through stays for later, its quest untouched.
    if (!Qwest || !manager || manager->TimeQwestActive() || !other.Host().Find<CharacterSensor>()) return;
    // Inside the class the plain name Qwest means the field, so the type needs its namespace. The
    // local reference keeps the start independent of the point, which is pooled first.
    const Ref<game::Qwest> quest = Qwest;
    PoolManager::Instance()->ReturnToPool(this);
    manager->StartQwest(*quest);
}

void QwestPoint::Describe(Description<QwestPoint>& type) {
    type.Named("Game.GlobalComponent.Qwest.QwestPoint").Field("Task", &QwestPoint::Task);
}

void QwestPoint::OnTriggerEnter(engine::Collider& other) {
    if (!Task || !other.Host().Find<CharacterSensor>()) return;
    // Emptying the field makes a further contact in the same use stop at the test above, so the
    // task is reported once.
    const Ref<BaseTask> task = std::exchange(Task, nullptr);
    // Read before the return to the pool, after which the object may be moved for another use.
    const Vec3 position = Host().Position();
    PoolManager::Instance()->ReturnToPool(this);
    EventSink::Instance()->Event.PointReachedEvent(position, task);
}

void QwestVehiclePoint::Describe(Description<QwestVehiclePoint>& type) {
    type.Named("Game.GlobalComponent.Qwest.QwestVehiclePoint").Field("Task", &QwestVehiclePoint::Task);
}

void QwestVehiclePoint::SetRadius(float radius) {
    if (const Ref<engine::SphereCollider> sphere = Host().Find<engine::SphereCollider>()) sphere->SetRadius(radius);
}

void QwestVehiclePoint::OnTriggerEnter(engine::Collider& other) {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (!Task || !interactions || !interactions->IsDrivingAVehicle()) return;
    // The hero at the wheel meets the point through the body of the car that it drives.
    const Ref<DrivableVehicle> car = interactions->LastDrivableVehicle;
    // The collider may sit on a child of the car, hence the search through the parents. Without a
    // last vehicle this is false.
    const bool driven = car && other.Host().FindInParents<DrivableVehicle>() == car;
    // A collider under a character also counts while the player drives, and in that case the event
    // may carry an empty car.
    if (!driven && !other.Host().FindInParents<CharacterSource>()) return;
    EventSink::Instance()->Event.PointReachedByVehicleEvent(Host().Position(), Task, car);
}

}  // namespace game
