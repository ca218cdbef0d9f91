#pragma once

#include <map>
#include <span>
#include <vector>

#include "game/world/locations/interest_point.h"

namespace game {

/// Where visitors may walk inside an interior: its points and, for each, a point that it leads to.
class MapOfInterestPoints : public Asset {
public:
    std::vector<InterestPoint> points;
    std::map<int, int> connection;  ///< from a point's index to a connected one's; -1 for a lost marker

    /// The nearest point, the earliest of equals. Throws when there are none.
    const InterestPoint& FindClosestPoint(Vec3 position) const;
    void Clear();
    /// Writes the map anew from markers, in their order.
    void Serialize(std::span<const Ref<InterestPointBackup>> markers);

    static void Describe(Description<MapOfInterestPoints>& type);
};

}  // namespace game
