// The achievements of the three collectible sets.
#pragma once

#include "game/quests/achievements/achievement.h"
#include "game/world/respawn/collection_pick_ups_manager.h"

namespace game {

/// An achievement kept with the collections, which counts nothing of its own.
class CollectionAchievement : public Achievement {
public:
    static void Describe(Description<CollectionAchievement>& type);
};

/// Complete one collectible set; its progress is the set's count of finds.
class CollectionSetAchievement : public Achievement {
public:
    using CollectionTypes = CollectionPickUpsManager::CollectionTypes;

    CollectionTypes collectionType = CollectionTypes::Vorn;

    void Init() override;
    void PickUpCollectionEvent(const std::string& collectionName) override;
    void OnElementTaken(CollectionTypes type);

    static void Describe(Description<CollectionSetAchievement>& type);

private:
    void OnManagerInit();
};

class GetVornCollectionAchievement : public CollectionSetAchievement {
public:
    GetVornCollectionAchievement() { collectionType = CollectionTypes::Vorn; }
    static void Describe(Description<GetVornCollectionAchievement>& type);
};

class GetSwavixCollectionAchievement : public CollectionSetAchievement {
public:
    GetSwavixCollectionAchievement() { collectionType = CollectionTypes::Swavix; }
    static void Describe(Description<GetSwavixCollectionAchievement>& type);
};

class GetOrmoluxCollectionAchievement : public CollectionSetAchievement {
public:
    GetOrmoluxCollectionAchievement() { collectionType = CollectionTypes::Ormolux; }
    static void Describe(Description<GetOrmoluxCollectionAchievement>& type);
};

}  // namespace game
