#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/ui/font.h"

namespace engine {

/// Text in the world, centred on its object in the object's x-y plane.
class WorldLabel : public Renderer {
public:
    std::string Text;
    Ref<engine::Font> Font;  ///< the default one when empty
    float FontSize = 0.2f;   ///< metres
    engine::Color Color;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

    static void Describe(Description<WorldLabel>& type);
};

}  // namespace engine
