#pragma once

#include <map>
#include <vector>

#include "game/core/bases/found_instance.h"
#include "game/prelude.h"

namespace game {

/// Marks an object under the city's root as one for the stash.
class CityObject : public Component {};

/// Files placed objects by sector when play starts, and switches them on and off with their sectors.
class StashManager : public Component, public FoundInstance<StashManager> {
public:
    Ref<Object> RootCity;
    /// Emptied once play has filed them.
    std::vector<Ref<Object>> ObjectsToManage;

    /// For authoring: adds what belongs in ObjectsToManage and is not yet there.
    void UpdateObjects();

    void SectorsToUnstash(const std::vector<int>& sectors) { ToggleSectorsObjects(sectors, true); }
    void SectorsToStash(const std::vector<int>& sectors) { ToggleSectorsObjects(sectors, false); }
    void ToggleSectorsObjects(const std::vector<int>& sectors, bool toggle);

    static void Describe(Description<StashManager>& type);

private:
    void OnCreate() override { RegisterIfFirst(); }
    void OnStart() override;

    std::map<int, std::vector<Ref<Object>>> objectsMap;
};

/// Lets a tool rebuild the list of the stash on its object.
class StashHelper : public Component {
public:
    void UpdateObjects() { Host().Get<StashManager>().UpdateObjects(); }

    static void Describe(Description<StashHelper>& type);
};

}  // namespace game
