/*
 * Ties the mesh asset type to its file ending.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/reflect/description.h"

namespace engine {

ENGINE_TYPE(NavMesh);

void NavMesh::Describe(Description<NavMesh>& type) {
    type.FileFormat(".navmesh");
}

}  // namespace engine
