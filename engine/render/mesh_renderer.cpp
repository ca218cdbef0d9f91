/*
 * Places a mesh by its object's world matrix, both for its bounds and for the draw list; without a
 * mesh, the bounds come from the object's position and nothing is submitted.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/reflect/description.h"
#include "engine/render/draw_list.h"

namespace engine {

ENGINE_TYPE(MeshRenderer);

void MeshRenderer::Describe(Description<MeshRenderer>& type) {
    type.Extends<Renderer>().Field("Mesh", &MeshRenderer::Mesh);
}

Bounds MeshRenderer::WorldBounds() const {
    return Mesh ? Mesh->LocalBounds().Transformed(Host().WorldMatrix()) : Bounds{Host().Position()};
}

void MeshRenderer::Submit(DrawList& list) const {
    if (Mesh) list.AddMesh(*Mesh, Host().WorldMatrix(), CurrentSurface());
}

}  // namespace engine
