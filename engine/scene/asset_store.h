#pragma once

#include <memory>
#include <span>

#include "engine/scene/asset.h"
#include "engine/scene/object.h"

namespace engine {

/// Owns the assets, and enables those that something in play refers to. For the engine's own use.
class AssetStore {
public:
    /// The asset stays disabled until something uses it.
    static Asset& Add(std::unique_ptr<Asset> asset);
    static void SetPath(Asset& asset, std::string path) { asset.path_ = std::move(path); }

    /// Keeps an asset or template, with the assets that it refers to, enabled for the rest of the run.
    static void Pin(Entity& resource);
    static void EnableUsedBy(std::span<const Ref<Object>> roots);
    static void DisableUnused();

    static void Destroy(Asset& asset);
    static void DestroyAll();

private:
    static void SetEnabled(Asset& asset, bool enabled);
};

}  // namespace engine
