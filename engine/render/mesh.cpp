/*
 * Holds mesh data together with its bounds and content stamp, which SetData renews as one.
 */
#include "engine/render/mesh.h"

#include "engine/reflect/description.h"

namespace engine {

ENGINE_TYPE(Mesh);

void Mesh::Describe(Description<Mesh>& type) {
    type.FileFormat(".glb");
}

void Mesh::SetData(MeshData data) {
    // Runs before anything is replaced, so a throw leaves the old mesh intact.
    data.Validate();
    data_ = std::move(data);
    bounds_ = data_.MeasureBounds();
    stamp_.Touch();
}

void Mesh::Decode(std::string_view bytes) {
    SetData(MeshData::FromGlb(bytes));
}

std::string Mesh::Encode() const {
    return data_.ToGlb();
}

}  // namespace engine
