/*
 * Turns paths without extension into templates and assets, and keeps what it has loaded in one
 * table for the run. A request goes from FindAny to Catalogue::Load, which tries the table, then
 * the remembered refusals, then the files. Loaded and published resources alike enter the table
 * through Catalogue::Add, which refuses a path that is in use. Faults in content become one-line
 * InputErrors in ThrowBadContent. Saving goes back from the table to files, choosing the extension
 * by the kind of resource.
 */
#include "engine/content/resources.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/run_state.h"
#include "engine/base/text.h"
#include "engine/base/type_name.h"
#include "engine/content/catalogue.h"
#include "engine/content/content_reader.h"
#include "engine/content/content_writer.h"
#include "engine/reflect/type_info.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/runtime.h"

namespace engine {
namespace {

/// How many files may be waiting, each for one that it refers to.
constexpr int kLongestChain = 200;

struct Entries {
    // An entry whose Ref is empty counts as unknown, so its path can be filled again.
    std::map<std::string, Ref<Entity>, std::less<>> ByPath;
    std::map<Ref<Object>, std::string> TemplatePaths;
    /// Why a path was refused. A refusal stands for the rest of the run, so a damaged file is read only once however
    /// often it is asked for.
    std::map<std::string, std::string, std::less<>> Refusals;
    int FilesBeingRead = 0;
};

RunState<Entries> entries;

// The cast matters where char is signed: bytes of UTF-8 text from 128 up would be negative there
// and count as control characters.
bool IsControl(char c) {
    return static_cast<unsigned char>(c) < ' ';
}

// Counts a file as being read for as long as the link lives. The destructor lowers the count even
// when reading throws, so one bad file does not shorten the chains allowed later.
struct ChainLink {
    ChainLink() { ++entries->FilesBeingRead; }
    ~ChainLink() { --entries->FilesBeingRead; }
};

Ref<Entity> LoadJson(std::string_view path, std::string_view extension, ContentKind kind) {
    const std::string file = Catalogue::FileOf(path, extension);
    const auto text = Catalogue::Read(file);
    if (!text) return {};
    const ChainLink link;
    // The link has already counted this file: with 200 files open the count is 200 and passes, and
    // the next nested one makes it 201 and is refused. Without a limit, a long chain of references
    // could use up the stack.
    if (entries->FilesBeingRead > kLongestChain) ThrowBadContent(file, "", "too long a chain of files leads here");

    ContentReader reader(file, *text, kind);
    // Known before its fields are read, so that files can refer to each other.
    Catalogue::Add(std::string(path), *reader.Roots().front());
    return reader.Finish().front();
}

Ref<Entity> LoadFileAsset(std::string_view path, const TypeInfo& type) {
    const std::string file = Catalogue::FileOf(path, type.FileExtension());
    const auto bytes = Catalogue::Read(file);
    if (!bytes) return {};

    // The cast relies on each type with a file extension being a FileAsset; LoadFile skips the
    // types that have none.
    std::unique_ptr<FileAsset> owned(static_cast<FileAsset*>(type.CreateTracked().release()));
    try {
        owned->Decode(*bytes);
    } catch (const std::exception& failure) {
        // Whatever standard exception the decoder throws becomes an InputError, which Load then
        // remembers as a refusal.
        ThrowBadContent(file, "", failure.what());
    }
    Asset& asset = AssetStore::Add(std::move(owned));
    Catalogue::Add(std::string(path), asset);
    return asset;
}

}  // namespace

void ThrowBadContent(std::string_view file, std::string_view place, std::string_view fault) {
    // With the place "b" and the fault "c" this gives "file: b: c"; with no place it gives "file:
    // c". Line breaks in a fault are control characters too, so they turn into spaces and the
    // message stays on one line.
    std::string line = fmt::format("{}: {}{}{}", file, place, place.empty() ? "" : ": ", Trim(fault));
    std::ranges::replace_if(line, IsControl, ' ');
    // Passed as an argument, because braces in a file name or fault would be taken for format
    // fields if the line were the format itself.
    throw InputError("{}", line);
}

Ref<Entity> Catalogue::Load(std::string_view path) {
    if (const Ref<Entity> known = Resources::Known(path)) return known;
    CheckPath(path);
    // Without a content folder only published resources can be found, and the table has just been
    // searched for those.
    if (Runtime::Settings().ContentFolder.empty()) return {};
    if (const auto refused = entries->Refusals.find(path); refused != entries->Refusals.end()) {
        throw InputError("{}", refused->second);
    }
    try {
        return LoadFile(path);
    } catch (const InputError& refusal) {
        // Only a refusal is remembered. A path with no file gives an empty Ref and is looked for
        // again on the next request.
        entries->Refusals.emplace(path, refusal.what());
        throw;
    }
}

// The order settles which file wins when several share a path: the template, then the JSON asset,
// then the file types in the order of TypeInfo::All.
Ref<Entity> Catalogue::LoadFile(std::string_view path) {
    if (const auto root = LoadJson(path, kTemplateExtension, ContentKind::Template)) return root;
    if (const auto asset = LoadJson(path, kAssetExtension, ContentKind::Asset)) return asset;
    for (const TypeInfo* type : TypeInfo::All()) {
        if (type->FileExtension().empty()) continue;
        if (const auto asset = LoadFileAsset(path, *type)) return asset;
    }
    return {};
}

void Catalogue::Add(std::string path, Entity& resource) {
    CheckPath(path);
    if (Resources::Known(path)) throw Error("the resource path {} is taken", path);
    // The path is copied here because it is moved away below.
    entries->ByPath[path] = resource;
    if (auto* asset = dynamic_cast<Asset*>(&resource)) {
        AssetStore::SetPath(*asset, std::move(path));
    } else {
        // Templates need this reverse table for PathOf, whereas an asset's path is handed to
        // AssetStore.
        entries->TemplatePaths[dynamic_cast<Object&>(resource)] = std::move(path);
    }
}

std::string Catalogue::PathOf(Object& root) {
    const auto found = entries->TemplatePaths.find(root);
    return found == entries->TemplatePaths.end() ? "" : found->second;
}

// One bad name spoils the whole path: "Maps/../Town" fails on its middle part. The backslash is
// refused because it also separates folders on Windows.
void Catalogue::CheckPath(std::string_view path) {
    const auto isUnsafe = [](std::string_view name) {
        return name.empty() || name == "." || name == ".." || name.find_first_of("\\#") != name.npos ||
               std::ranges::any_of(name, IsControl);
    };
    if (std::ranges::any_of(Split(path, '/'), isUnsafe))
        throw Error("\"{}\" is no path inside the content folder", path);
}

std::string Catalogue::FileOf(std::string_view path, std::string_view extension) {
    return fmt::format("{}/{}{}", Runtime::Settings().ContentFolder, path, extension);
}

std::optional<std::string> Catalogue::Read(const std::string& file) {
    namespace fs = std::filesystem;
    std::error_code unknown;
    const fs::path real = fs::canonical(file, unknown);
    // A file that does not exist ends here, and the empty result lets LoadFile go on to the next
    // extension.
    if (unknown) return std::nullopt;
    const fs::path folder = fs::canonical(Runtime::Settings().ContentFolder, unknown);
    // Both paths have their links resolved, so comparing them shows where the file really lies.
    // For the folder /c, a link to /x/a gives "../x/a", which begins with "..". The result is
    // empty when no relative path exists, as between two Windows drives.
    const fs::path inside = real.lexically_relative(folder);
    if (unknown || inside.empty() || *inside.begin() == "..") {
        ThrowBadContent(file, "", "a link leads out of the content folder");
    }
    return ReadFile(real);
}

Ref<Entity> Resources::FindAny(std::string_view path) {
    try {
        Catalogue::CheckPath(path);
    } catch (const Error& failure) {
        // CheckPath throws a plain Error; here it becomes an InputError, as Find promises its
        // callers.
        ThrowBadContent(Runtime::Settings().ContentFolder, "", failure.what());
    }
    const Ref<Entity> resource = Catalogue::Load(path);
    if (resource) AssetStore::Pin(*resource);
    return resource;
}

void Resources::ThrowMissing(std::string_view path, const std::type_info& type) {
    ThrowBadContent(Catalogue::FileOf(path, ""), "", fmt::format("there is no such {}", ShortName(type)));
}

void Resources::Refuse(const Asset& asset, std::string_view place, std::string_view fault) {
    const std::string_view extension = asset.Type().FileExtension();
    // A type without a file extension of its own is stored as JSON, under kAssetExtension.
    ThrowBadContent(Catalogue::FileOf(asset.ResourcePath(), extension.empty() ? kAssetExtension : extension), place,
                    fault);
}

void Resources::Check(const Asset& asset, const std::function<void()>& test) {
    try {
        test();
    } catch (const InputError&) {
        // This handler must come first: an InputError is already a finished report and must not be
        // wrapped in a second one.
        throw;
    } catch (const Error& failure) {
        Refuse(asset, "", failure.what());
    }
}

void Resources::Publish(std::string path, Asset& asset) {
    Catalogue::Add(std::move(path), asset);
}

void Resources::Publish(std::string path, Object& root) {
    // Registered before the move, so that a path already taken throws while the object is still in
    // its scene.
    Catalogue::Add(std::move(path), root);
    Lifecycle::Move({{Ref(root)}}, Lifecycle::TemplateScene(), nullptr);
}

Ref<Entity> Resources::Known(std::string_view path) {
    const auto found = entries->ByPath.find(path);
    return found == entries->ByPath.end() ? nullptr : found->second;
}

std::vector<std::string> Resources::InFolder(std::string_view folder) {
    namespace fs = std::filesystem;
    Catalogue::CheckPath(folder);
    const std::string prefix = std::string(folder) + "/";
    std::set<std::string> paths;
    for (const auto& [path, resource] : entries->ByPath) {
        // For the folder "Maps", "Maps/a" is taken and "Maps/b/c" is not, because it has another
        // slash after the prefix. The set sorts the paths and merges a known resource with its
        // file on disk.
        if (resource && path.starts_with(prefix) && path.find('/', prefix.size()) == path.npos) paths.insert(path);
    }
    const std::string& content = Runtime::Settings().ContentFolder;
    std::error_code missing;
    // With the error code, a folder that does not exist gives an empty loop instead of an
    // exception, and the known paths are still returned.
    for (const auto& entry : fs::directory_iterator(fs::path(content) / std::string(folder), missing)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        for (const std::string_view extension : {kTemplateExtension, kAssetExtension}) {
            if (name.ends_with(extension)) paths.insert(prefix + name.substr(0, name.size() - extension.size()));
        }
    }
    return {paths.begin(), paths.end()};
}

std::vector<std::string> Resources::KnownPaths() {
    std::vector<std::string> paths;
    for (const auto& [path, resource] : entries->ByPath) paths.push_back(path);
    return paths;
}

void Resources::Save(std::string_view path, const std::string& folder) {
    const Ref<Entity> resource = Known(path);
    if (!resource) throw Error("no resource has the path {}", path);

    const auto write = [&](std::string_view extension, const std::string& bytes) {
        WriteFile(fmt::format("{}/{}{}", folder, path, extension), bytes);
    };
    if (const auto root = resource.As<Object>()) {
        // The file types are tried before the general case below, since a FileAsset is an Asset
        // too but supplies its own bytes.
        write(kTemplateExtension, WriteTemplate(*root));
    } else if (const auto file = resource.As<FileAsset>()) {
        write(file->Type().FileExtension(), file->Encode());
    } else {
        write(kAssetExtension, WriteAsset(*resource.As<Asset>()));
    }
}

void Resources::SaveAll(const std::string& folder) {
    for (const auto& [path, resource] : entries->ByPath) {
        if (resource) Save(path, folder);
    }
}

}  // namespace engine
