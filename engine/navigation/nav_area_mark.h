#pragma once

#include "engine/navigation/nav_area.h"
#include "engine/scene/component.h"

namespace engine {

/// Gives an area to the colliders on its object when a mesh is baked: to the top of a solid one, and to whatever lies
/// inside a box trigger.
class NavAreaMark : public Component {
public:
    NavArea Area = NavArea::Ground;

    static void Describe(Description<NavAreaMark>& type);
};

}  // namespace engine
