/*
 * Lists scenes and finds objects in them. AllObjects puts a parent before its children, and the
 * lookups by path take the first match in that order.
 */
#include "engine/scene/scene.h"

#include "engine/base/content_gap.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

void Collect(Object& object, Search search, std::vector<Ref<Object>>& objects) {
    // An inactive object ends the walk here, so its children are left out along with it.
    if (!object.IsActive() && search == Search::ActiveOnly) return;
    objects.emplace_back(object);
    for (const auto& child : object.OwnedChildren()) Collect(*child, search, objects);
}

bool PathEndsWith(const Object& object, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (object.Name() != path.substr(slash + 1)) return false;
    // For "Arm/Hand" the object must be named Hand and its parent Arm; whatever is above Arm does
    // not matter.
    return slash == path.npos || (object.Parent() && PathEndsWith(*object.Parent(), path.substr(0, slash)));
}

}  // namespace

Scene& Scene::Main() {
    const auto scenes = Lifecycle::LoadedScenes();
    // Adds an unnamed scene when none is loaded, so asking for the main scene can change the list.
    return scenes.empty() ? Lifecycle::AddScene("") : *scenes.front();
}

std::vector<Ref<Scene>> Scene::All() {
    auto scenes = Lifecycle::LoadedScenes();
    // Kept objects come first and so win over equal paths in loaded scenes.
    scenes.insert(scenes.begin(), Lifecycle::KeptScene());
    return scenes;
}

std::vector<Ref<Object>> Scene::Roots() const {
    std::vector<Ref<Object>> roots;
    for (const auto& root : roots_) roots.emplace_back(*root);
    return roots;
}

std::vector<Ref<Object>> AllObjects(Search search) {
    std::vector<Ref<Object>> objects;
    for (const Ref<Scene>& scene : Scene::All()) {
        for (const Ref<Object>& root : scene->Roots()) Collect(*root, search, objects);
    }
    return objects;
}

Ref<Object> FindObject(std::string_view path) {
    const Ref<Object> found = TryFindObject(path);
    if (!found) ContentGap::Report("scenes", "object", path);
    return found;
}

Ref<Object> TryFindObject(std::string_view path) {
    for (const Ref<Object>& object : AllObjects()) {
        if (PathEndsWith(*object, path)) return object;
    }
    return {};
}

}  // namespace engine
