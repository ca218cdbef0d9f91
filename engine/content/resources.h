#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/object.h"

namespace engine {

/// The templates and assets of the content folder, by path without extension. Each is loaded once.
class Resources {
public:
    /// T is Object for a template, or a class of asset. Empty when there is no such file or it holds something else.
    /// Throws InputError on a damaged file, or a path that leaves the content folder.
    template <class T>
    static Ref<T> Find(std::string_view path) {
        return FindAny(path).As<T>();
    }

    /// Like Find, but throws InputError where that gives nothing.
    template <class T>
    static T& Load(std::string_view path) {
        const Ref<T> found = Find<T>(path);
        if (!found) ThrowMissing(path, typeid(T));
        return *found;
    }

    /// Throws the one-line InputError that names the asset's file and the place in it, for a fault that the game
    /// finds in content that the engine reads as it stands, such as a text file.
    [[noreturn]] static void Refuse(const Asset& asset, std::string_view place, std::string_view fault);
    /// Runs a test of such an asset, and refuses it in that way where the test throws Error. The Error's text gives
    /// the place, as that of a JSON reader does.
    static void Check(const Asset& asset, const std::function<void()>& test);

    // Authoring

    /// Gives an asset its path, so that saved content can refer to it. Throws when the path is taken.
    static void Publish(std::string path, Asset& asset);
    /// Takes a root object out of its scene and makes it the template of that path.
    static void Publish(std::string path, Object& root);
    /// What was published or loaded under the path, without looking at the folder.
    static Ref<Entity> Known(std::string_view path);
    /// The paths of the templates and assets directly in a folder, those of the content folder and those published,
    /// in order.
    static std::vector<std::string> InFolder(std::string_view folder);
    /// Every path published or loaded so far, in order.
    static std::vector<std::string> KnownPaths();

    /// Writes one resource, or all that are known, into a content folder. Throws Error on a reference that no file
    /// could hold.
    static void Save(std::string_view path, const std::string& folder);
    static void SaveAll(const std::string& folder);

private:
    static Ref<Entity> FindAny(std::string_view path);
    [[noreturn]] static void ThrowMissing(std::string_view path, const std::type_info& type);
};

}  // namespace engine
