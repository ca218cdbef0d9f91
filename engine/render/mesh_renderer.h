#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws a mesh at its object. Those with the same mesh and material share a draw call.
class MeshRenderer : public Renderer {
public:
    Ref<engine::Mesh> Mesh;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

    static void Describe(Description<MeshRenderer>& type);
};

}  // namespace engine
