/*
 * Runs the inside of the club from the moment its scene comes up until it is destroyed. OnEnable
 * reports the interior to the locations manager, whose enter routine needs it for the teleport,
 * and listens at the way out. Meanwhile the physics step drives a slow update that places pooled
 * visitors one at a time. spawnedNpcs holds those to be given back to the pool in OnDestroy.
 */
#include "game/world/locations/club_interior.h"

#include "engine/reflect/description.h"
#include "game/core/pools/pool_manager.h"
#include "game/world/locations/location_info.h"
#include "game/world/locations/locations_manager.h"
#include "game/world/locations/map_of_interest_points.h"
#include "game/world/respawn/placed_npc.h"
#include "game/world/triggers/trigger_point.h"

namespace game {

ENGINE_TYPE(ClubInterior);

void ClubInterior::Describe(Description<ClubInterior>& type) {
    type.Field("visitorPrefabs", &ClubInterior::visitorPrefabs)
        .Field("spawnPoints", &ClubInterior::spawnPoints)
        .Field("MaxStaticVisitors", &ClubInterior::MaxStaticVisitors)
        .Field("MaxDynamicVisitors", &ClubInterior::MaxDynamicVisitors)
        .Field("enterPoint", &ClubInterior::enterPoint)
        .Field("triggerPoint", &ClubInterior::triggerPoint)
        .Field("locationInfo", &ClubInterior::locationInfo)
        .Field("mapOfInterestPoints", &ClubInterior::mapOfInterestPoints)
        .Field("CollisionDetectionLayes", &ClubInterior::CollisionDetectionLayes);
}

void ClubInterior::OnCreate() {
    // The club still opens, so that loading it finishes, but the hero finds no way out.
    if (!triggerPoint) Log::Error("{} has no trigger point to leave by", Host().Path());
}

void ClubInterior::OnEnable() {
    // Reported even without a trigger point, because the way in depends on this call and not on
    // the way out.
    if (const auto manager = LocationsManager::instance) manager->LocationWasLoad(Ref<ILocationInterior>(this));
    if (triggerPoint) ListenWhileEnabled(triggerPoint->m_OnCharacterEnter, &ClubInterior::OnPlayerExit);
}

void ClubInterior::OnDestroy() {
    if (const auto pool = PoolManager::instance) {
        // Goes over a copy: returning a visitor may call ForgetVisitor, which erases from
        // spawnedNpcs during the loop.
        for (const Ref<Object>& visitor : std::vector(spawnedNpcs)) {
            if (visitor) pool->ReturnToPool(visitor);
        }
    }
    spawnedNpcs.clear();
}

void ClubInterior::ForgetVisitor(Object& visitor) {
    // Only the list shrinks. currentStaticVisitors stays as it is, so the spot of a visitor who
    // left is not filled again.
    std::erase(spawnedNpcs, Ref<Object>(visitor));
}

void ClubInterior::OnPlayerExit() {
    if (const auto manager = LocationsManager::instance) manager->PlayerTryExitLocation();
}

Ref<Object> ClubInterior::GetRandomPrefab() const {
    return Random().Pick(visitorPrefabs);
}

Vec3 ClubInterior::GetRandomStartPoint() const {
    return Random().Pick(spawnPoints)->Position();
}

void ClubInterior::PlaceNextVisitor() {
    // The counter is both the number placed and the index of the next spawn point, so the smaller
    // limit decides. With a maximum of 5 and 3 points, indices 0, 1 and 2 are used and later calls
    // return here.
    if (currentStaticVisitors >= std::min(MaxStaticVisitors, engine::Count(spawnPoints))) return;
    SpawnStaticVisitor(*engine::At(spawnPoints, currentStaticVisitors));
}

void ClubInterior::SpawnStaticVisitor(const Object& spawnPoint) {
    const auto pool = PoolManager::Instance();
    Object& visitor = pool->GetFromPool(GetRandomPrefab(), spawnPoint.Position());
    spawnedNpcs.push_back(visitor);
    // A visitor that goes back by itself may be taken by somebody else before the club closes.
    pool->AddBeforeReturnEvent(visitor, {this, &ClubInterior::ForgetVisitor});
    // Any call of this method uses up a turn, so one from elsewhere makes PlaceNextVisitor pass
    // over a point.
    ++currentStaticVisitors;
    // A prefab without IPlacedNpc is still placed and counted; it just gets no call to stand.
    if (const auto npc = visitor.Find<IPlacedNpc>()) npc->StandDry();
    visitor.SetRotation(spawnPoint.Rotation());
}

}  // namespace game
