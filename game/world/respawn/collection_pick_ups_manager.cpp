/*
 * Records which collection items have been found and keeps that record in the profile. The respawn
 * points under collectionsContainer and the flags in collected_ share one index, and the totals
 * are counted anew from both. At creation the points learn which items are gone. Later they report
 * the objects that they put out, and ElementWasTaken traces a taken object through those reports
 * to its flag, then announces the progress.
 */
#include "game/world/respawn/collection_pick_ups_manager.h"

#include "engine/reflect/description.h"
#include "game/core/globals/game_manager.h"
#include "game/core/pools/pool_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/events/event_sink.h"
#include "game/events/message_feed.h"
#include "game/world/pick_ups/pick_up_kinds.h"
#include "game/world/respawn/object_respawner.h"

namespace game {
namespace {

constexpr std::string_view kProfileKey = "Collections";

/// Empty for a point that holds something else, such as a weapon.
Ref<CollectionPickup> ItemOf(const ObjectRespawner& point) {
    return point.ObjectPrefab ? point.ObjectPrefab->Find<CollectionPickup>() : nullptr;
}

}  // namespace

ENGINE_TYPE(CollectionPickUpsManager);

void CollectionPickUpsManager::Describe(Description<CollectionPickUpsManager>& type) {
    type.Field("collectionsContainer", &CollectionPickUpsManager::collectionsContainer)
        .Field("restart", &CollectionPickUpsManager::restart);
}

void CollectionPickUpsManager::OnCreate() {
    instance = this;
    // The points of far sectors may have been switched off already.
    collectionRespauners_ = collectionsContainer->FindAllInChildren<ObjectRespawner>(engine::Search::IncludeInactive);
    LoadCollections();
    RefreshAmmount();

    for (size_t i = 0; i < collectionRespauners_.size(); ++i) {
        ObjectRespawner& point = *collectionRespauners_[i];
        point.SetCollectionRespawner();
        // A point that was switched on before this ran may have put its object out already. It is
        // listed here, and the object goes back to the pool if the profile has it as found.
        if (!point.GetControlledObject()) continue;
        OnPickupCreate(point);
        if (engine::At(collected_, i)) PoolManager::Instance()->ReturnToPool(point.GetControlledObject());
    }
    OnManagerInitAction.Raise();
}

void CollectionPickUpsManager::OnAppPause(bool paused) {
    if (paused) SaveCollections();
}

void CollectionPickUpsManager::LoadCollections() {
    collected_ = BaseProfile::ResolveArray<bool>(kProfileKey);
    // The flags are known only by their position, so a stored list of another length cannot be
    // matched to the points.
    if (restart || collected_.size() != collectionRespauners_.size()) ResetCollections();
}

// Taking an item does not call this; the finds are stored when the app pauses and when the manager
// is destroyed.
void CollectionPickUpsManager::SaveCollections() const {
    BaseProfile::StoreArray(collected_, kProfileKey);
}

void CollectionPickUpsManager::ResetCollections() {
    collected_.assign(collectionRespauners_.size(), false);
    SaveCollections();
    RefreshAmmount();
}

void CollectionPickUpsManager::RefreshAmmount() {
    // Each set gets its entry, so one without items reads 0 rather than being absent.
    for (const CollectionTypes set : engine::EnumValues<CollectionTypes>()) totalAmmount[set] = countAmmount[set] = 0;
    for (size_t i = 0; i < collectionRespauners_.size(); ++i) {
        ObjectRespawner& point = *collectionRespauners_[i];
        const bool taken = engine::At(collected_, i);
        point.SetIsTaken(taken);
        if (const auto item = ItemOf(point)) {
            ++totalAmmount[item->CollectionType];
            if (taken) ++countAmmount[item->CollectionType];
        }
    }
}

void CollectionPickUpsManager::OnPickupCreate(ObjectRespawner& point) {
    engine::AddUnique(reportedPoints_, point);
}

// Has to run while the point still holds the object: once that is back in the pool, the point has
// let go of it and nothing matches.
void CollectionPickUpsManager::ElementWasTaken(const Object& taken) {
    const auto point = std::ranges::find_if(reportedPoints_, [&](const Ref<ObjectRespawner>& candidate) {
        return candidate && candidate->GetControlledObject().Get() == &taken;
    });
    if (point == reportedPoints_.end()) return;
    const auto listed = std::ranges::find(collectionRespauners_, *point);
    // The flag is set before the recount, so the message includes this item: with 4 of 10 found
    // before, it reads 5 / 10.
    if (listed != collectionRespauners_.end()) engine::At(collected_, listed - collectionRespauners_.begin()) = true;
    RefreshAmmount();

    const auto item = ItemOf(**point);
    // A point with a weapon has had its flag set above, so the weapon stays away, but it counts
    // towards no set.
    if (!item) return;
    const CollectionTypes set = item->CollectionType;
    const std::string name = item->m_ShowedName.empty() ? engine::EnumName(set) : item->m_ShowedName;
    MessageFeed::Instance()->RegisterNewMessage(
        MessageType::Collect,
        fmt::format("You have collected {} / {} of {}", countAmmount[set], totalAmmount[set], name));
    OnElementTakenEvent.Raise(set);
    if (countAmmount[set] == totalAmmount[set]) Reward(set);
}

void CollectionPickUpsManager::Reward(CollectionTypes set) const {
    if (set == CollectionTypes::Vorn && GameManager::ShowDebugs()) Log::Info("You Have Collected All Vorn.");
    EventSink::Instance()->Event.PickUpCollectionEvent(engine::EnumName(set));
}

}  // namespace game
