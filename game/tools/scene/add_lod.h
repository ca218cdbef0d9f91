#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class LodGroup;
class Renderer;
}  // namespace engine

namespace game {

/// Makes the renderer on its object the finest level of the level-of-detail group beside it.
class AddLOD : public Component {
public:
    Ref<engine::LodGroup> LOD;
    std::vector<Ref<engine::Renderer>> render;

    /// Throws when the object lacks the group, a renderer, or the group has no levels.
    void AddLOD_0();

    static void Describe(Description<AddLOD>& type);
};

}  // namespace game
