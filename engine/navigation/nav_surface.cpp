/*
 * Puts a baked mesh into the world and keeps the holes of obstacles up to date in it. Map runs
 * FollowObstacles before handing out the map, so obstacles are compared when somebody asks, not on
 * a timer. holes_ remembers the shape last cut for each obstacle, and that shape decides whether
 * to cut again.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/base/log.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/reflect/description.h"

namespace engine {
namespace {

/// An obstacle that has moved or turned less than this keeps its hole, since cutting rebuilds whole tiles.
constexpr float kMoveTolerance = 0.25f;  // metres
constexpr float kTurnTolerance = 5;      // degrees

bool IsCloseEnough(const NavCut& a, const NavCut& b) {
    return Distance(a.Center, b.Center) < kMoveTolerance && Distance(a.Size, b.Size) < kMoveTolerance &&
           std::abs(DeltaAngle(a.Yaw, b.Yaw)) < kTurnTolerance;
}

}  // namespace

ENGINE_TYPE(NavSurface);

void NavSurface::Describe(Description<NavSurface>& type) {
    type.Field("Mesh", &NavSurface::Mesh);
}

Ref<NavSurface> NavSurface::Under(Vec3 position, float radius) {
    const auto misfit = [&](const NavSurface* one) { return std::abs(one->Mesh->Baked.Settings.AgentRadius - radius); };
    NavSurface* best = nullptr;
    for (NavSurface* surface : LiveList<NavSurface>::Members()) {
        // The radius is compared first to spare a mesh search. Ties keep the earlier surface, and
        // without any footing the result is null.
        if ((!best || misfit(surface) < misfit(best)) && surface->Map().Footing(position)) best = surface;
    }
    return best;
}

NavMap& NavSurface::Map() {
    if (!map_) throw Error("{} has no navigation mesh in the world", Label());
    FollowObstacles();
    return *map_;
}

void NavSurface::OnEnable() {
    // The map must exist before joining the list, because Under calls Map on each member and that
    // throws without one.
    map_ = std::make_unique<NavMap>(Mesh->Baked);
    entry_.Join(*this);
}

void NavSurface::OnDisable() {
    entry_.Leave();
    holes_.clear();
    map_.reset();
}

void NavSurface::FollowObstacles() {
    // All the changes go to the map at once, so that a tile under an obstacle that moved is rebuilt only once.
    std::vector<NavMap::CutId> removed;
    std::erase_if(holes_, [&](const auto& entry) {
        const auto& [obstacle, hole] = entry;
        // Compared with the shape last cut, so slow drift adds up: in steps of 0.1 m, the third
        // makes the hole stale.
        const bool stale = !obstacle || !obstacle->IsLive() || !IsCloseEnough(hole.Shape, obstacle->Cut());
        if (stale && hole.Id) removed.push_back(*hole.Id);
        return stale;
    });

    std::vector<NavObstacle*> uncut;
    std::vector<NavCut> shapes;
    for (NavObstacle* obstacle : LiveList<NavObstacle>::Members()) {
        if (holes_.contains(obstacle)) continue;
        uncut.push_back(obstacle);
        shapes.push_back(obstacle->Cut());
    }
    // ChangeCuts raises the map's revision even for empty lists, which would make every path be
    // searched anew.
    if (removed.empty() && shapes.empty()) return;

    const std::vector<std::optional<NavMap::CutId>> ids = map_->ChangeCuts(removed, shapes);
    for (size_t index = 0; index < uncut.size(); ++index) {
        NavObstacle& obstacle = *At(uncut, index);
        if (!At(ids, index)) Log::Warning("{} cannot be cut out of the navigation mesh", obstacle.Label());
        // A failed cut is remembered too, without an id, so it is not retried and logged again
        // until the obstacle moves.
        holes_.emplace(&obstacle, Hole{At(shapes, index), At(ids, index)});
    }
}

}  // namespace engine
