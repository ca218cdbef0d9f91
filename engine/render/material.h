#pragma once

#include "engine/render/material_values.h"
#include "engine/render/surface.h"
#include "engine/scene/asset.h"

namespace engine {

/// How a renderer is painted: vertex colour times main colour times main texture, then lit and fogged.
class Material : public Asset {
public:
    /// An opaque material is blended too while its main colour's alpha is below 1.
    engine::Blend Blend = engine::Blend::Opaque;
    bool Lit = true;
    bool Fogged = true;
    bool TwoSided = false;
    /// The texture's alpha says where it takes the vertex colour, so that one picture of a wall with its windows
    /// serves every colour of wall. Where it does not, it is glass.
    bool AlphaIsPaintMask = false;
    MaterialValues Values;

    Color MainColor() const { return Values.GetColor(kMainColor); }
    void SetMainColor(Color color) { Values.SetColor(kMainColor, color); }

    Surface ToSurface() const;

    static void Describe(Description<Material>& type);
};

}  // namespace engine
