#pragma once

#include "engine/render/material_values.h"
#include "engine/render/surface.h"
#include "engine/scene/asset.h"

namespace engine {

class OverlayShader;

/// How a renderer is painted: vertex colour times main colour times main texture, then lit and fogged.
class Material : public Asset, public SurfaceSwitches {
public:
    MaterialValues Values;
    /// Draws a UI graphic that takes this material with a finish; none draws it plainly.
    Ref<OverlayShader> Shader;

    Color MainColor() const { return Values.GetColor(kMainColor); }
    void SetMainColor(Color color) { Values.SetColor(kMainColor, color); }

    Surface ToSurface() const;

    static void Describe(Description<Material>& type);
};

}  // namespace engine
