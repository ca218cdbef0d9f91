#pragma once

#include "engine/render/material_values.h"
#include "engine/render/surface.h"
#include "engine/scene/asset.h"

namespace engine {

/// How a renderer is painted: vertex colour times main colour times main texture, then lit and fogged.
class Material : public Asset, public SurfaceSwitches {
public:
    MaterialValues Values;

    Color MainColor() const { return Values.GetColor(kMainColor); }
    void SetMainColor(Color color) { Values.SetColor(kMainColor, color); }

    Surface ToSurface() const;

    static void Describe(Description<Material>& type);
};

}  // namespace engine
