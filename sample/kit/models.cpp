/*
 * Runs a modelling function on a fresh MeshBuilder and stores the result as a named mesh, which
 * AddModel then shows on an object with a material.
 */
#include "sample/kit/models.h"

namespace sample {

Mesh& SharedMesh(const std::string& name, const std::function<void(MeshBuilder&)>& model) {
    return SharedAsset<Mesh>("Meshes/" + name, [&](Mesh& mesh) {
        MeshBuilder builder;
        model(builder);
        mesh.SetData(builder.Data());
    });
}

MeshRenderer& AddModel(Object& object, Mesh& mesh, Material& material) {
    auto& renderer = object.Add<MeshRenderer>();
    renderer.Mesh = mesh;
    renderer.Material = material;
    return renderer;
}

}  // namespace sample
