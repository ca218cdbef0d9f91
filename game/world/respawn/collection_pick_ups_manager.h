#pragma once

#include <map>
#include <vector>

#include "game/core/bases/found_instance.h"

namespace game {

class ObjectRespawner;

/// Keeps track of which items of the three collections have been found, for good.
class CollectionPickUpsManager : public Component, public FoundInstance<CollectionPickUpsManager> {
public:
    enum class CollectionTypes { Vorn, Swavix, Ormolux };

    Ref<Object> collectionsContainer;  ///< holds the items' respawn points; changing their number forgets all finds
    bool restart = false;              ///< forgets all finds as the scene starts

    std::map<CollectionTypes, int> totalAmmount;
    std::map<CollectionTypes, int> countAmmount;  ///< found so far
    engine::Event<> OnManagerInitAction;
    engine::Event<CollectionTypes> OnElementTakenEvent;

    /// A collection point tells that it has put its object out.
    void OnPickupCreate(ObjectRespawner& point);
    /// An object that no collection point put out counts for nothing.
    void ElementWasTaken(const Object& taken);

    void SaveCollections() const;
    void ResetCollections();

    static void Describe(Description<CollectionPickUpsManager>& type);

private:
    void OnCreate() override;
    void OnAppPause(bool paused) override;
    void OnDestroy() override { SaveCollections(); }

    void LoadCollections();
    void RefreshAmmount();
    void Reward(CollectionTypes set) const;

    std::vector<Ref<ObjectRespawner>> collectionRespauners_;
    std::vector<bool> collected_;  ///< for each of those
    std::vector<Ref<ObjectRespawner>> reportedPoints_;
};

}  // namespace game
