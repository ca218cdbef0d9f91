/*
 * Opens one scene or template for a tool, in edit mode only, and tells what saving it would write.
 * The constructor turns the file's place into a resource path and an extension, then loads either
 * scene_ or root_; the other stays empty, and later methods choose by testing scene_. Nothing is
 * written to disk here: Changes only compares fresh text with the bytes there. Making that text
 * hands out missing keys, so even the const methods can alter loaded entities.
 */
#include "engine/content/content_file.h"

#include <filesystem>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/content/catalogue.h"
#include "engine/content/content_writer.h"
#include "engine/content/resources.h"
#include "engine/content/scenes.h"
#include "engine/scene/runtime.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kScenesFolder = "Scenes/";

/// The resource path of a file in the content folder, with its extension.
std::pair<std::string, std::string_view> InContentFolder(const std::string& file) {
    std::error_code unknown;
    const fs::path real = fs::weakly_canonical(file, unknown);
    const fs::path folder = fs::weakly_canonical(Runtime::Settings().ContentFolder, unknown);
    // Both paths are resolved first, so that links and ".." steps do not hide where the file
    // really lies. An empty result means that no relative path joins the two.
    const std::string inside = real.lexically_relative(folder).generic_string();
    if (unknown || inside.empty() || inside.starts_with("..")) {
        throw Error("{} lies outside the content folder {}", file, Runtime::Settings().ContentFolder);
    }
    for (const std::string_view extension : {kSceneExtension, kTemplateExtension}) {
        // "Scenes/City.scene.json" gives "Scenes/City" and ".scene.json". The extension is a view
        // of a constant, so it may outlive this call.
        if (inside.ends_with(extension)) return {inside.substr(0, inside.size() - extension.size()), extension};
    }
    throw Error("{} is no scene or template", file);
}

std::string SavedText(const Entity& resource) {
    if (const auto* root = dynamic_cast<const Object*>(&resource)) return WriteTemplate(const_cast<Object&>(*root));
    return WriteAsset(const_cast<Asset&>(dynamic_cast<const Asset&>(resource)));
}

}  // namespace

ContentFile::ContentFile(const std::string& file) : file_(file) {
    if (Runtime::IsPlaying()) throw Error("content files are opened in edit mode");
    const auto [path, extension] = InContentFolder(file);
    resourcePath_ = path;
    if (extension == kSceneExtension) {
        if (!path.starts_with(kScenesFolder)) throw Error("{} lies outside the folder of scenes", file);
        // Scenes are loaded by their path below the scenes folder: "Scenes/City" becomes "City".
        scene_ = Scenes::LoadNow(path.substr(kScenesFolder.size()));
    } else {
        root_ = Resources::Load<Object>(path);
    }
}

std::vector<Ref<Object>> ContentFile::Roots() const {
    return scene_ ? scene_->Roots() : std::vector<Ref<Object>>{root_};
}

Ref<Object> ContentFile::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const Ref<Object>& root : Roots()) {
        if (root->Name() != rootName) continue;
        if (slash == path.npos) return root;
        // A miss goes on to the next root, since several roots may share a name. A path without a
        // slash takes the first match.
        if (const Ref<Object> found = root->TryFindChild(path.substr(slash + 1))) return found;
    }
    return {};
}

std::string ContentFile::Text() const {
    return scene_ ? WriteScene(*scene_) : WriteTemplate(*root_);
}

std::vector<ContentFile::Write> ContentFile::Changes() const {
    std::vector<Write> changes;
    const auto note = [&](std::string place, std::string text) {
        if (ReadFile(place) != text) changes.emplace_back(std::move(place), std::move(text));
    };
    note(file_, Text());
    for (const std::string& path : Resources::KnownPaths()) {
        const Ref<Entity> resource = Resources::Known(path);
        // The opened file was noted above under its own place, so its resource is passed over
        // here.
        if (!resource || path == resourcePath_ || resource.As<FileAsset>()) continue;
        const bool isTemplate = !!resource.As<Object>();
        note(Catalogue::FileOf(path, isTemplate ? kTemplateExtension : kAssetExtension), SavedText(*resource));
    }
    return changes;
}

}  // namespace engine
