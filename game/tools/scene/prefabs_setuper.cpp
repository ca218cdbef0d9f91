/*
 * Holds two placing tools driven through the methods they describe to the engine. One puts a copy
 * under each holder and remembers the latest batch, so that it can be undone apart from everything
 * else under the holders. The other works in two steps: it first lists placeholders by name, then
 * plants a random template at each one listed.
 */
#include "game/tools/scene/prefabs_setuper.h"

#include "engine/base/error.h"
#include "engine/reflect/description.h"
#include "game/core/bases/extension_methods.h"
#include "game/tools/scene/hierarchy.h"
#include "game/world/respawn/object_respawner.h"

namespace game {

ENGINE_TYPE(PrefabsSetuper);
ENGINE_TYPE(CreativeTree);

void PrefabsSetuper::Describe(Description<PrefabsSetuper>& type) {
    type.Field("Prefab", &PrefabsSetuper::Prefab)
        .Field("Holders", &PrefabsSetuper::Holders)
        .Field("holdersEnabled", &PrefabsSetuper::holdersEnabled)
        .Field("lastCreated", &PrefabsSetuper::lastCreated)
        .Method("SetMeUp", &PrefabsSetuper::SetMeUp)
        .Method("ReloadHolders", &PrefabsSetuper::ReloadHolders)
        .Method("DeleteLastCreated", &PrefabsSetuper::DeleteLastCreated)
        .Method("DeleteAllCreatedPrefabs", &PrefabsSetuper::DeleteAllCreatedPrefabs)
        .Method("ActivateHolder", &PrefabsSetuper::ActivateHolder)
        // The buttons of the template placer, by the names that designers know them by.
        .Method("SetUp", &PrefabsSetuper::SetMeUp)
        .Method("Clear", &PrefabsSetuper::DeleteLastCreated)
        .Method("ClearAllCreated", &PrefabsSetuper::DeleteAllCreatedPrefabs)
        .Method("TogleEnableDisableHolders", &PrefabsSetuper::ActivateHolder);
}

void PrefabsSetuper::SetMeUp() {
    // Earlier copies are forgotten here, not destroyed: after two runs DeleteLastCreated removes
    // only the second batch, while DeleteAllCreatedPrefabs still reaches both under the same
    // holders.
    lastCreated.clear();
    for (const Ref<Object>& holder : Holders) {
        const Ref<ObjectRespawner> respawner = holder->Find<ObjectRespawner>();
        // A respawner decides even when it names no prefab: its holder is then left empty and does
        // not fall back to the common Prefab.
        const Ref<Object> prefab = respawner ? respawner->ObjectPrefab : Prefab;
        if (!prefab) continue;
        lastCreated.push_back(prefab->Clone(holder->Position(), holder->Rotation(), holder));
    }
}

void PrefabsSetuper::ReloadHolders() {
    Holders = Host().Children();
}

void PrefabsSetuper::DeleteLastCreated() {
    for (const Ref<Object>& created : lastCreated) {
        // A copy that was destroyed in the meantime leaves an empty reference, which is skipped.
        if (created) created->DestroyNow();
    }
    lastCreated.clear();
}

void PrefabsSetuper::DeleteAllCreatedPrefabs() {
    lastCreated.clear();
    // This also takes children that SetMeUp never made, such as ones placed under a holder by
    // hand.
    for (const Ref<Object>& holder : Holders) DestroyChildrens(*holder);
}

void PrefabsSetuper::ActivateHolder() {
    // The shared flag decides, not the state of each holder: from its default of false, the first
    // call switches all of them on, even those that were on already.
    holdersEnabled = !holdersEnabled;
    for (const Ref<Object>& holder : Holders) holder->SetActive(holdersEnabled);
}

void CreativeTree::Describe(Description<CreativeTree>& type) {
    type.Field("Parent", &CreativeTree::Parent)
        .Field("listTree", &CreativeTree::listTree)
        .Field("Tree", &CreativeTree::Tree)
        .Field("listNewTree", &CreativeTree::listNewTree)
        .Field("nameobj", &CreativeTree::nameobj)
        .Method("GetTranformTree", &CreativeTree::GetTranformTree)
        .Method("InstanceTree", &CreativeTree::InstanceTree);
}

void CreativeTree::GetTranformTree() {
    // Switched-off placeholders are not found. A second call lists the same ones again, and
    // InstanceTree would then plant two trees on each.
    for (const Ref<Object>& placeholder : NamedInHierarchy(Host(), nameobj)) listTree.push_back(placeholder);
}

void CreativeTree::InstanceTree() {
    if (Tree.empty()) throw engine::Error("{} has no trees to plant", Host().Path());
    for (const Ref<Object>& placeholder : listTree) {
        Object& tree = engine::Random().Pick(Tree)->Clone(placeholder->Position(), placeholder->Rotation());
        tree.SetParent(Parent);
        // The scale is relative to the parent, so it is set once the tree hangs under its own.
        tree.SetLocalScale(placeholder->LocalScale());
        tree.SetTag(std::string(kTreeTag));
        listNewTree.push_back(tree);
    }
}

}  // namespace game
