#include "sample/city/street_plan.h"

namespace sample::street_plan {

using engine::Vec3;

namespace {

/// A square lattice of `side` by `side` points, each linked to its neighbours.
template <class PointAt>
RouteGraph Lattice(int side, PointAt pointAt) {
    RouteGraph graph;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const int index = row * side + column;
            graph.Points.push_back(pointAt(column, row));
            if (column > 0) graph.Links.emplace_back(index - 1, index);
            if (row > 0) graph.Links.emplace_back(index - side, index);
        }
    }
    return graph;
}

}  // namespace

RouteGraph Roads() {
    return Lattice(kBlocksPerSide + 1, JunctionCentre);
}

RouteGraph Pavements() {
    // The corners of all blocks form a lattice too: its links are a block's side and a crossing in turn.
    return Lattice(kBlocksPerSide * 2, [](int column, int row) {
        constexpr float kReach = kBlockPitch / 2 - kWalkOffset;
        return BlockCentre(column / 2, row / 2) + Vec3{column % 2 ? kReach : -kReach, 0, row % 2 ? kReach : -kReach};
    });
}

std::vector<Junction> Junctions() {
    const RouteGraph roads = Roads();
    std::vector<Junction> junctions;
    for (const Vec3 point : roads.Points) junctions.push_back({point, {}});
    for (const auto& [from, to] : roads.Links) {
        const Vec3 direction = (roads.Points[to] - roads.Points[from]).Normalized();
        junctions[from].Arms.push_back(direction);
        junctions[to].Arms.push_back(-direction);
    }
    return junctions;
}

}  // namespace sample::street_plan
