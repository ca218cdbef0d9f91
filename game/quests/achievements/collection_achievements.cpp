/*
 * Mirrors the find counts of the collections manager as the progress of one collectible set. Init
 * subscribes to the manager; its init action supplies the starting totals, and later finds raise
 * the counter. Completion does not depend on that counter: it comes from PickUpCollectionEvent,
 * when the name it carries matches the set.
 */
#include "game/quests/achievements/collection_achievements.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(CollectionAchievement);
ENGINE_TYPE(CollectionSetAchievement);
ENGINE_TYPE(GetVornCollectionAchievement);
ENGINE_TYPE(GetSwavixCollectionAchievement);
ENGINE_TYPE(GetOrmoluxCollectionAchievement);

void CollectionAchievement::Describe(Description<CollectionAchievement>& type) {
    type.Extends<Achievement>();
}

void CollectionSetAchievement::Describe(Description<CollectionSetAchievement>& type) {
    type.Extends<Achievement>().Field("collectionType", &CollectionSetAchievement::collectionType);
}

void GetVornCollectionAchievement::Describe(Description<GetVornCollectionAchievement>& type) {
    type.Extends<CollectionSetAchievement>();
}

void GetSwavixCollectionAchievement::Describe(Description<GetSwavixCollectionAchievement>& type) {
    type.Extends<CollectionSetAchievement>();
}

void GetOrmoluxCollectionAchievement::Describe(Description<GetOrmoluxCollectionAchievement>& type) {
    type.Extends<CollectionSetAchievement>();
}

// The base Init leaves the target at 0, so there is no progress bar until OnManagerInit supplies
// the total. Without a manager nothing is subscribed and the progress stays at zero.
void CollectionSetAchievement::Init() {
    Achievement::Init();
    const Ref<CollectionPickUpsManager> collections = CollectionPickUpsManager::Instance();
    if (!collections) return;
    collections->OnManagerInitAction.Add({this, &CollectionSetAchievement::OnManagerInit});
    collections->OnElementTakenEvent.Add({this, &CollectionSetAchievement::OnElementTaken});
}

// Takes both numbers from the manager and overwrites what was there. A set that is missing from a
// map counts as 0: with a total of 20 and no entry among the finds, progress reads 0 of 20.
void CollectionSetAchievement::OnManagerInit() {
    const CollectionPickUpsManager& collections = *CollectionPickUpsManager::Instance();
    const auto total = collections.totalAmmount.find(collectionType);
    const auto found = collections.countAmmount.find(collectionType);
    achiveParams.achiveTarget = total == collections.totalAmmount.end() ? 0 : total->second;
    achiveParams.achiveCounter = found == collections.countAmmount.end() ? 0 : found->second;
}

void CollectionSetAchievement::OnElementTaken(CollectionTypes type) {
    // The event reports finds of each set, so those of the other sets are filtered out here.
    if (type == collectionType) ++achiveParams.achiveCounter;
}

void CollectionSetAchievement::PickUpCollectionEvent(const std::string& collectionName) {
    // The event names its collection by text, so the match relies on the enumerator's name being
    // spelled exactly like collectionName.
    if (engine::EnumName(collectionType) == collectionName) AchievComplite();
}

}  // namespace game
