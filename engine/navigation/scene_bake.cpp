/*
 * Collects the colliders of a scene as geometry for the navigation baker, and bakes that geometry
 * with the help of a cache file. Gather walks the object tree and picks the colliders that count,
 * and AddCollider turns each into triangles, a box or an area volume. The cached bake reads the
 * earlier tiles, hands them to the baker and writes the file again only if the result differs.
 */
#include "engine/navigation/scene_bake.h"

#include "engine/base/checked.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/navigation/nav_area_mark.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Takes the indices in threes, each corner in world space. One or two left over at the end are
// ignored.
void AddMesh(NavGeometry& geometry, const MeshData& mesh, const Object& host, NavArea area) {
    const auto corner = [&](size_t index) {
        return host.PointToWorld(At(mesh.Vertices, At(mesh.Indices, index)).Position);
    };
    for (size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
        geometry.AddTriangle(corner(i), corner(i + 1), corner(i + 2), area);
    }
}

void AddCollider(NavGeometry& geometry, const Collider& collider, NavArea area) {
    const Object& host = collider.Host();
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        const Vec3 center = host.PointToWorld(box->Center());
        // A mirrored object has a negative scale, and Abs keeps the box's size positive.
        const Vec3 size = Abs(Scale(box->Size(), host.WorldScale()));
        if (box->IsTrigger()) {
            geometry.AddVolume(center, size, host.Rotation(), area);
        } else {
            geometry.AddBox(center, size, host.Rotation(), area);
        }
    } else if (collider.IsTrigger()) {
        // This comes before the mesh case, so a mesh trigger is refused too.
        throw Error("{}: only a box trigger can mark a navigation area", collider.Label());
    } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
        AddMesh(geometry, mesh->Mesh()->Data(), host, area);
    } else {
        // Nobody stands on a ball or a post: it only has to be walked round.
        const Bounds bounds = collider.WorldBounds();
        // The box is upright in the world, and blocked whatever area the object's mark names.
        geometry.AddBox(bounds.Center, bounds.Size(), {}, NavArea::Blocked);
    }
}

void Gather(NavGeometry& geometry, const Object& object, LayerMask layers) {
    // A body leaves out its whole subtree, not just its own colliders.
    if (object.Find<Body>()) return;

    const Ref<NavAreaMark> mark = object.Find<NavAreaMark>();
    for (const Ref<Collider>& collider : object.FindAll<Collider>()) {
        // An unmarked trigger is passed over here, so it never reaches the error in AddCollider.
        // The mark counts only for colliders on its own object; children do not inherit it.
        const bool counts = collider->IsTrigger() ? static_cast<bool>(mark) : layers.Has(object.Layer());
        if (counts && collider->IsEnabled()) AddCollider(geometry, *collider, mark ? mark->Area : NavArea::Ground);
    }
    for (const auto& child : object.OwnedChildren()) Gather(geometry, *child, layers);
}

NavTiles ReadCache(const std::string& cacheFile) {
    try {
        // If there is no content to read, the result is empty and nothing is logged. Only an
        // InputError is turned into a fresh bake.
        if (const auto bytes = ReadFile(cacheFile)) return NavTiles::Decode(*bytes);
    } catch (const InputError& error) {
        Log::Warning("Baking afresh, without {}: {}", cacheFile, error.what());
    }
    return {};
}

}  // namespace

NavGeometry GatherNavGeometry(const Scene& scene, LayerMask layers) {
    NavGeometry geometry;
    for (const Ref<Object>& root : scene.Roots()) Gather(geometry, *root, layers);
    return geometry;
}

NavTiles BakeNavTilesCached(const NavGeometry& geometry, const std::string& cacheName, const NavSettings& settings) {
    const std::string cacheFile = fmt::format("{}.r{}", cacheName, kNavBakerRevision);
    const NavTiles earlier = ReadCache(cacheFile);
    NavTiles baked = BakeNavTiles(geometry, settings, earlier);
    if (baked == earlier) return baked;
    try {
        WriteFile(cacheFile, baked.Encode());
    } catch (const Error& error) {
        // The cache only saves time, and the bake is whole without it.
        Log::Warning("The navigation cache {} is not kept: {}", cacheFile, error.what());
    }
    return baked;
}

}  // namespace engine
