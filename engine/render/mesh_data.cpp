/*
 * Measures mesh data and checks that it can be drawn.
 */
#include "engine/render/mesh_data.h"

#include "engine/base/error.h"

namespace engine {

Bounds MeshData::MeasureBounds() const {
    if (Vertices.empty()) return {};
    // Starting from a real vertex keeps the origin out of the box unless the mesh reaches it.
    Vec3 low = Vertices.front().Position;
    Vec3 high = low;
    for (const Vertex& vertex : Vertices) {
        low = Min(low, vertex.Position);
        high = Max(high, vertex.Position);
    }
    return Bounds::FromMinMax(low, high);
}

void MeshData::Validate() const {
    if (Indices.size() % 3 != 0) throw InputError("the mesh ends with half a triangle");
    for (const std::uint32_t index : Indices) {
        // With 4 vertices the highest valid index is 3; an empty mesh without indices passes.
        if (index >= Vertices.size()) throw InputError("the mesh uses vertex {} of {}", index, Vertices.size());
    }
    for (const Vertex& vertex : Vertices) {
        if (!IsFinite(vertex.Position)) throw InputError("the mesh has a vertex that is not finite");
    }
}

}  // namespace engine
