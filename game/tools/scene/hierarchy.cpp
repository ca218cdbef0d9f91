/*
 * Walks an object tree depth first to gather its switched-on part, and filters that by exact name.
 */
#include "game/tools/scene/hierarchy.h"

#include <algorithm>

namespace game {
namespace {

void Collect(Object& object, std::vector<Ref<Object>>& found) {
    // The root is added whatever its own switch says; a switched-off child is skipped with
    // everything beneath it.
    found.push_back(object);
    for (const Ref<Object>& child : object.Children()) {
        if (child->IsSwitchedOn()) Collect(*child, found);
    }
}

}  // namespace

std::vector<Ref<Object>> ActiveHierarchy(Object& root) {
    std::vector<Ref<Object>> found;
    Collect(root, found);
    return found;
}

std::vector<Ref<Object>> NamedInHierarchy(Object& root, std::string_view name) {
    std::vector<Ref<Object>> found = ActiveHierarchy(root);
    std::erase_if(found, [&](const Ref<Object>& object) { return object->Name() != name; });
    return found;
}

}  // namespace game
