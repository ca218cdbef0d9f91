#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// A named set of root objects. The engine keeps two of its own, for objects kept across loads and for templates.
class Scene : public Tracked {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    Scene(const Scene&) = delete;

    /// Where new objects go.
    static Scene& Main();
    /// The objects kept across loads, the main scene, and then the additive ones.
    static std::vector<Ref<Scene>> All();

    const std::string& Name() const { return name_; }
    std::vector<Ref<Object>> Roots() const;

private:
    friend class Lifecycle;
    friend class Object;

    std::string name_;
    std::vector<std::unique_ptr<Object>> roots_;
};

/// Every object of every scene, in hierarchy order. Like the searches below, it is too slow for each frame.
std::vector<Ref<Object>> AllObjects(Search search = {});
/// The first active object whose path ends with these names. Empty, and reported as a content gap, when none does.
Ref<Object> FindObject(std::string_view path);
/// For an object that may rightly be absent: reports nothing.
Ref<Object> TryFindObject(std::string_view path);

template <class T>
std::vector<Ref<T>> FindAllInScenes(Search search = {}) {
    std::vector<Ref<T>> found;
    for (const Ref<Object>& object : AllObjects(search)) {
        for (const Ref<T>& match : object->FindAll<T>()) found.push_back(match);
    }
    return found;
}

/// Sees components whose creation hook has not run yet.
template <class T>
Ref<T> FindInScenes(Search search = {}) {
    for (const Ref<Object>& object : AllObjects(search)) {
        if (const Ref<T> match = object->Find<T>()) return match;
    }
    return {};
}

}  // namespace engine
