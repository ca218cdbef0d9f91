// Turns modelled shapes into mesh assets and renderers.
#pragma once

#include <functional>
#include <string>

#include "engine/render/mesh_renderer.h"
#include "sample/kit/materials.h"
#include "sample/kit/mesh_builder.h"
#include "sample/kit/palette.h"
#include "sample/prelude.h"

namespace sample {

/// The mesh "Meshes/<name>". The first call models it.
Mesh& SharedMesh(const std::string& name, const std::function<void(MeshBuilder&)>& model);

/// Draws the mesh at the object.
MeshRenderer& AddModel(Object& object, Mesh& mesh, Material& material = materials::Painted());

}  // namespace sample
