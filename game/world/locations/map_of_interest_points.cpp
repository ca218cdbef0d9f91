/*
 * Holds the places in an interior where visitors may go, and answers which is nearest to a
 * position. Serialize rebuilds the map from markers, turning references between them into indices.
 * A marker's index in the given span is also the index of its point, and connection relies on that
 * match.
 */
#include "game/world/locations/map_of_interest_points.h"

#include <algorithm>

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(InterestPointBackup);
ENGINE_TYPE(MapOfInterestPoints);

void InterestPoint::Describe(Description<InterestPoint>& type) {
    type.Field("TypeOfPoint", &InterestPoint::TypeOfPoint).Field("GlobalPosition", &InterestPoint::GlobalPosition);
}

void InterestPointBackup::Describe(Description<InterestPointBackup>& type) {
    type.Field("Interest", &InterestPointBackup::Interest).Field("connections", &InterestPointBackup::connections);
}

void MapOfInterestPoints::Describe(Description<MapOfInterestPoints>& type) {
    type.Field("points", &MapOfInterestPoints::points).Field("connection", &MapOfInterestPoints::connection);
}

const InterestPoint& MapOfInterestPoints::FindClosestPoint(Vec3 position) const {
    // Squared lengths give the same order without a root: distances 3 and 2 compare as 9 and 4.
    // The result refers into points, so it must not be kept across Clear or Serialize.
    if (points.empty()) throw engine::Error("The map of interest points has no points");
    // min_element keeps the first of equals.
    return *std::ranges::min_element(
        points, {}, [&](const InterestPoint& point) { return (point.GlobalPosition - position).LengthSquared(); });
}

void MapOfInterestPoints::Clear() {
    points.clear();
    connection.clear();
}

void MapOfInterestPoints::Serialize(std::span<const Ref<InterestPointBackup>> markers) {
    // Without this, old points would shift the new indices, and try_emplace would keep old
    // connections.
    Clear();
    for (const Ref<InterestPointBackup>& marker : markers) {
        points.emplace_back(marker->Host().Position(), marker->Interest);
    }
    // For markers A, B and C, where A leads to C, B to A and then C, and C nowhere, the table
    // becomes 0 to 2 and 1 to 0. Index 2 gets no entry, so a reader must expect missing keys as
    // well as -1.
    for (int index = 0; index < engine::Count(markers); ++index) {
        for (const Ref<InterestPointBackup>& linked : markers[index]->connections) {
            const auto found = std::ranges::find(markers, linked);
            if (found == markers.end()) Log::Error("Error");
            // The table holds one connection for each point: the first.
            connection.try_emplace(index, found == markers.end() ? -1 : static_cast<int>(found - markers.begin()));
        }
    }
}

}  // namespace game
