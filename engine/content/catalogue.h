#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/asset.h"
#include "engine/scene/object.h"

namespace engine {

inline constexpr std::string_view kSceneExtension = ".scene.json";
inline constexpr std::string_view kTemplateExtension = ".template.json";
inline constexpr std::string_view kAssetExtension = ".asset.json";

/// Knows which template or asset each resource path stands for, and reads them on demand. For the engine's own use.
class Catalogue {
public:
    /// Empty when no file has that path. Throws InputError on a damaged file, and again on every later call.
    static Ref<Entity> Load(std::string_view path);
    static void Add(std::string path, Entity& resource);
    /// Empty for an object that is no template's root.
    static std::string PathOf(Object& root);

    /// Throws Error on a path that could lead out of the content folder.
    static void CheckPath(std::string_view path);
    /// The place in the run's content folder.
    static std::string FileOf(std::string_view path, std::string_view extension);
    /// The bytes of a file in the content folder, or nothing when it cannot be read. Throws InputError when a link
    /// leads out of the folder.
    static std::optional<std::string> Read(const std::string& file);

private:
    static Ref<Entity> LoadFile(std::string_view path);
};

/// Throws the one-line InputError for a fault in a content file. The place may be empty.
[[noreturn]] void ThrowBadContent(std::string_view file, std::string_view place, std::string_view fault);

}  // namespace engine
