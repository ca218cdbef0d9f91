/*
 * Gathers the objects to be switched into one list, and at the start of play swaps that list for
 * buckets keyed by sector number. The grid is asked once for the starting state and after that
 * reports changes through two listeners, which end in the same toggle. An object is filed by where
 * it stood at the start, so one that moves later still follows its first sector.
 */
#include "game/world/sectors/stash_manager.h"

#include "engine/reflect/description.h"
#include "engine/scene/scene.h"
#include "game/weapons/areas/effect_area.h"
#include "game/world/props/pseudo_dynamic_object.h"
#include "game/world/respawn/object_respawner.h"
#include "game/world/sectors/sector_manager.h"
#include "game/world/sectors/switched_with_sector.h"

namespace game {
namespace {

template <class T>
void AppendHosts(std::vector<Ref<Object>>& objects, const std::vector<Ref<T>>& components) {
    for (const Ref<T>& component : components) objects.push_back(component->Host());
}

}  // namespace

ENGINE_TYPE(CityObject);
ENGINE_TYPE(StashManager);
ENGINE_TYPE(StashHelper);

void StashManager::Describe(Description<StashManager>& type) {
    type.Field("RootCity", &StashManager::RootCity)
        .Field("ObjectsToManage", &StashManager::ObjectsToManage)
        .Method("UpdateObjects", &StashManager::UpdateObjects);
}

void StashHelper::Describe(Description<StashHelper>& type) {
    type.Method("UpdateObjects", &StashHelper::UpdateObjects);
}

void StashManager::OnStart() {
    SectorManager& grid = *SectorManager::Instance();
    const std::vector<int> active = grid.GetAllActiveSectors();
    // Taking the list out of the member leaves ObjectsToManage empty while the loop runs over the
    // old contents.
    for (const Ref<Object>& object : std::exchange(ObjectsToManage, {})) {
        if (!object) continue;
        const int sector = grid.GetSector(object->Position());
        objectsMap[sector].push_back(object);
        // The listeners hear only of changes, so the starting state has to be set here.
        object->SetActive(engine::Contains(active, sector));
    }
    grid.AddOnActivateListener({this, &StashManager::SectorsToUnstash});
    grid.AddOnDeactivateListener({this, &StashManager::SectorsToStash});
}

void StashManager::ToggleSectorsObjects(const std::vector<int>& sectors, bool toggle) {
    for (const int sector : sectors) {
        const auto bucket = objectsMap.find(sector);
        // A sector without filed objects has no bucket, and find does not create one as operator[]
        // would.
        if (bucket == objectsMap.end()) continue;
        for (const Ref<Object>& object : bucket->second) {
            if (object) object->SetActive(toggle);
        }
    }
}

void StashManager::UpdateObjects() {
    std::vector<Ref<Object>> found;
    AppendHosts(found, RootCity->FindAllInChildren<CityObject>());
    const auto props = RootCity->FindAllInChildren<PseudoDynamicObject>();
    AppendHosts(found, props);
    AppendHosts(found, engine::FindAllInScenes<ObjectRespawner>());
    for (const auto& switched : engine::FindAllInScenes<ISwitchedWithSector>())
        found.push_back(switched->SwitchedObject());
    AppendHosts(found, engine::FindAllInScenes<EffectArea>());

    std::erase(ObjectsToManage, nullptr);
    // The predicate does the adding, so the count is of objects new to the list; one found by two
    // searches, say as a CityObject and an EffectArea, goes in once.
    const auto added = std::ranges::count_if(
        found, [&](const Ref<Object>& object) { return engine::AddUnique(ObjectsToManage, object); });
    Log::Info("Added {}/{} Managing objects found. \nManaging objects: {}. \nObjectRespawn", added, props.size(),
              ObjectsToManage.size());
}

}  // namespace game
