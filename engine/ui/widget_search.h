// Finds widgets as a player sees them, by the end of their path.
#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/widget.h"

namespace engine {

/// The one at that path below the object, shown or not. Empty, and reported as a content gap, when there is none.
Ref<Widget> FindWidget(const Object& under, std::string_view path);

/// The active ones under a live canvas, in hierarchy order.
std::vector<Ref<Widget>> ShownWidgets(std::string_view pathEnd);

/// The first that a pointer put down at its centre, or at those shares of its width and height from the bottom left,
/// would land on.
Ref<Widget> ReachableWidget(std::string_view pathEnd, Vec2 at = {0.5f, 0.5f});

}  // namespace engine
