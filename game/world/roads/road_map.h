#pragma once

#include <limits>
#include <map>
#include <vector>

#include "game/core/bases/base_list_scriptable.h"

namespace game {

inline constexpr float kNoSpeedLimit = std::numeric_limits<float>::max();

/// A way from one point of a road map to another.
struct RoadMapLink {
    int index = 0;              ///< of the point that it leads to
    float SpacerLineWidth = 0;  ///< metres from the road's centre to the innermost lane

    static void Describe(Description<RoadMapLink>& type);
};

/// A bend, junction or dead end. Walkers and drivers know it by its address in the map, which never changes in play.
struct RoadMapPoint {
    Vec3 Point;
    std::vector<RoadMapLink> links;
    int LineCount = 1;                 ///< lanes each way on the segments that leave it
    float SpeedLimit = kNoSpeedLimit;  ///< km/h

    bool IsJunction() const { return links.size() >= 3; }

    static void Describe(Description<RoadMapPoint>& type);
};

/// The baked route graph of the roads, or of the sidewalks.
class RoadMap : public BaseListScriptable<RoadMapPoint> {
public:
    const RoadMapPoint& Follow(const RoadMapLink& link) const { return (*this)[link.index]; }
    /// The first of the nearest, or null in an empty map.
    const RoadMapPoint* ClosestPoint(Vec3 position) const;

    static void Describe(Description<RoadMap>& type);

private:
    void CheckLinks() const;
};

/// The points of a road map by the sector that holds them.
using SectorToRoadMapPoints = std::map<int, std::vector<const RoadMapPoint*>>;

/// Where one lane of a segment begins and ends.
struct Lane {
    Vec3 Start;
    Vec3 End;
};

}  // namespace game
