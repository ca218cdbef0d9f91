#pragma once

#include <string_view>
#include <vector>

#include "game/prelude.h"

namespace game {

/// The object and those of its descendants that are switched on, below switched-on parents, depth first: the
/// hierarchy that the scene tools work on.
std::vector<Ref<Object>> ActiveHierarchy(Object& root);
/// Those of them with that name.
std::vector<Ref<Object>> NamedInHierarchy(Object& root, std::string_view name);

}  // namespace game
