#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/entity.h"

namespace engine {

/// Shared, mutable data outside any scene. It lives until the run ends, unless it is destroyed.
class Asset : public Entity {
public:
    using DescribedRoot = Asset;

    /// Makes an asset that no file holds. One made in play is enabled at once, and its maker destroys it.
    template <class T>
    static T& Create() {
        return static_cast<T&>(Adopt(std::unique_ptr<Asset>(new T())));
    }

    void DestroyNow() override;

    /// Its path in the content folder, without the extension; empty when no file holds it.
    const std::string& ResourcePath() const { return path_; }
    /// The last part of its path.
    std::string Name() const { return path_.substr(path_.rfind('/') + 1); }
    std::string Label() const override;

    static void Describe(Description<Asset>& type);

protected:
    /// These follow the coming and going of the scenes that refer to it.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class AssetStore;

    /// Stores an asset made in code, which counts as in use until it is destroyed.
    static Asset& Adopt(std::unique_ptr<Asset> asset);

    std::string path_;
    bool pinned_ = false;
    bool enabled_ = false;
};

/// An asset with a file format of its own. Its description names the extension: `type.FileFormat(".png")`.
class FileAsset : public Asset {
public:
    /// Throws Error on bytes that it cannot use.
    virtual void Decode(std::string_view bytes) = 0;
    virtual std::string Encode() const = 0;
};

}  // namespace engine
