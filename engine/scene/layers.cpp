/*
 * Turns layer names into indices and masks and back, against one list that SetNames replaces
 * whole.
 */
#include "engine/scene/layers.h"

#include <algorithm>

#include "engine/base/checked.h"
#include "engine/base/content_gap.h"
#include "engine/base/run_state.h"
#include "engine/reflect/description.h"

namespace engine {
namespace {

RunState<std::vector<std::string>> layerNames;

}  // namespace

void Layers::SetNames(std::vector<std::string> names) {
    *layerNames = std::move(names);
}

int Layers::Index(std::string_view name) {
    const auto found = std::ranges::find(*layerNames, name);
    // An empty name is refused even if the list has an empty entry, so an unnamed layer cannot be
    // found.
    if (found == layerNames->end() || name.empty()) {
        ContentGap::Report("project settings", "layer", name);
        return -1;
    }
    return static_cast<int>(found - layerNames->begin());
}

std::string Layers::Name(int layer) {
    return IsValidIndex(*layerNames, layer) ? At(*layerNames, layer) : "";
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        // The test matters because Bit wraps its argument: -1 would become 31 and add the last
        // layer to the mask.
        if (const int layer = Layers::Index(name); layer >= 0) mask.Bits |= Bit(layer);
    }
    return mask;
}

void LayerMask::Describe(Description<LayerMask>& type) {
    type.Tuple().Field("Bits", &LayerMask::Bits);
}

}  // namespace engine
