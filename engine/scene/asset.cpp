/*
 * Owns the assets and decides which are enabled by searching what is in use. A search starts from
 * scene objects, pinned templates or pinned assets and follows references through described
 * fields. Loading and pinning enable what it collects, and a sweep disables what it did not reach.
 * The enable and disable hooks run in play alone, through one guarded switch.
 */
#include "engine/scene/asset.h"

#include <map>
#include <set>

#include "engine/base/checked.h"
#include "engine/base/run_state.h"
#include "engine/base/type_name.h"
#include "engine/reflect/copy.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/runtime.h"

namespace engine {
namespace {

struct Store {
    std::map<Ref<Asset>, std::unique_ptr<Asset>> Assets;
    std::vector<Ref<Object>> PinnedTemplates;
};

RunState<Store> store;

/// Finds the assets that objects and assets refer to, directly or through templates and other assets.
class UseSearch {
public:
    std::set<Ref<Asset>> Used;

    void AddTree(const Object& object) {
        for (const auto& component : object.OwnedComponents()) AddFields(*component);
        for (const auto& child : object.OwnedChildren()) AddTree(*child);
    }

    void Add(Tracked& target) {
        if (auto* asset = dynamic_cast<Asset*>(&target)) {
            // Noted before its fields are followed, so that assets that refer to each other in a
            // circle end the search.
            if (Used.insert(asset).second) AddFields(*asset);
            return;
        }
        const auto* component = dynamic_cast<Component*>(&target);
        Object* object = component ? &component->Host() : dynamic_cast<Object*>(&target);
        // A reference to any part of a template takes in its whole tree, once. Objects in scenes
        // are passed over here, as the sweep reaches them from their roots.
        if (object && object->IsTemplate() && templates_.insert(object->Root()).second) AddTree(object->Root());
    }

private:
    void AddFields(const Entity& entity) {
        if (const TypeInfo* type = TypeInfo::Find(typeid(entity))) {
            // The type is that of the whole object, so the address must be too, and not that of a
            // base.
            ForEachReference(*type, dynamic_cast<const void*>(&entity), [this](Tracked& target) { Add(target); });
        }
    }

    std::set<Ref<Object>> templates_;
};

// A copy to loop over, as hooks may add or destroy assets meanwhile; a destroyed one leaves an
// empty Ref.
std::vector<Ref<Asset>> AllAssets() {
    std::vector<Ref<Asset>> assets;
    for (const auto& entry : store->Assets) assets.push_back(entry.first);
    return assets;
}

}  // namespace

void Asset::Describe(Description<Asset>&) {}

Asset& Asset::Adopt(std::unique_ptr<Asset> owned) {
    Asset& asset = AssetStore::Add(std::move(owned));
    AssetStore::Pin(asset);
    return asset;
}

void Asset::DestroyNow() {
    AssetStore::Destroy(*this);
}

std::string Asset::Label() const {
    return fmt::format("{} ({})", path_.empty() ? "an asset without a file" : path_, ShortName(typeid(*this)));
}

Asset& AssetStore::Add(std::unique_ptr<Asset> owned) {
    Asset& asset = *owned;
    store->Assets.emplace(asset, std::move(owned));
    return asset;
}

void AssetStore::Pin(Entity& resource) {
    auto* asset = dynamic_cast<Asset*>(&resource);
    // A second pin of the same asset or template changes nothing.
    const bool isNew = asset ? !std::exchange(asset->pinned_, true)
                             : AddUnique(store->PinnedTemplates, dynamic_cast<Object&>(resource));
    if (!isNew || !Runtime::IsPlaying()) return;

    UseSearch search;
    search.Add(resource);
    for (const Ref<Asset>& used : search.Used) {
        if (used) SetEnabled(*used, true);
    }
}

void AssetStore::EnableUsedBy(std::span<const Ref<Object>> roots) {
    UseSearch search;
    for (const Ref<Object>& root : roots) search.Add(*root);
    for (const Ref<Asset>& used : search.Used) {
        if (used) SetEnabled(*used, true);
    }
}

void AssetStore::DisableUnused() {
    UseSearch search;
    for (const Ref<Scene>& scene : Scene::All()) {
        for (const Ref<Object>& root : scene->Roots()) search.AddTree(*root);
    }
    for (const Ref<Object>& pinned : store->PinnedTemplates) {
        if (pinned) search.Add(*pinned);
    }
    const auto assets = AllAssets();
    for (const Ref<Asset>& asset : assets) {
        if (asset->pinned_) search.Add(*asset);
    }
    for (const Ref<Asset>& asset : assets) {
        if (asset && !search.Used.contains(asset)) SetEnabled(*asset, false);
    }
}

void AssetStore::SetEnabled(Asset& asset, bool enabled) {
    // Play is tested first, so that out of play the flag does not change without its hook. Setting
    // the state that an asset already has runs nothing.
    if (!Runtime::IsPlaying() || std::exchange(asset.enabled_, enabled) == enabled) return;
    Guarded(&asset, [&] { enabled ? asset.OnEnable() : asset.OnDisable(); });
}

void AssetStore::Destroy(Asset& asset) {
    // Taken out of the store first, so that a hook that destroys the asset again finds no entry
    // and returns.
    auto entry = store->Assets.extract(asset);
    if (!entry) return;
    SetEnabled(asset, false);
    if (Runtime::IsPlaying()) Guarded(&asset, [&] { asset.OnDestroy(); });
    asset.Retire();
    Lifecycle::Bury(std::move(entry.mapped()));
}

void AssetStore::DestroyAll() {
    // Each is disabled before the first is destroyed, so that disable hooks can still use other
    // assets. The second loop looks at the store afresh each time, as a destroy hook may change
    // it.
    for (const Ref<Asset>& asset : AllAssets()) {
        if (asset) SetEnabled(*asset, false);
    }
    while (!store->Assets.empty()) Destroy(*store->Assets.rbegin()->second);
}

}  // namespace engine
