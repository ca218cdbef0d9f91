/*
 * Checks the links of a road map and finds the point nearest to a position.
 */
#include "game/world/roads/road_map.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(RoadMap);

void RoadMapLink::Describe(Description<RoadMapLink>& type) {
    type.Field("index", &RoadMapLink::index).Field("SpacerLineWidth", &RoadMapLink::SpacerLineWidth);
}

void RoadMapPoint::Describe(Description<RoadMapPoint>& type) {
    type.Field("Point", &RoadMapPoint::Point)
        .Field("links", &RoadMapPoint::links)
        .Field("LineCount", &RoadMapPoint::LineCount)
        .Field("SpeedLimit", &RoadMapPoint::SpeedLimit)
        .Range(0, kNoSpeedLimit);
}

void RoadMap::Describe(Description<RoadMap>& type) {
    type.Extends<BaseListScriptable>().Check(&RoadMap::CheckLinks);
}

// Follow passes a link's index on as it stands, so each has to lie within the list: with 10
// points, 0 to 9 pass and 10 throws.
void RoadMap::CheckLinks() const {
    for (const RoadMapPoint& point : *this) {
        for (const RoadMapLink& link : point.links) {
            if (!engine::IsValidIndex(m_Details, link.index)) {
                throw engine::Error("a link leads to point {}, but the map has {}", link.index, Count());
            }
        }
    }
}

// Goes through the whole list on each call. Squared distances rank the points as plain ones do and
// spare the square root. The result points into m_Details, so it lasts only as long as that list
// is left unchanged.
const RoadMapPoint* RoadMap::ClosestPoint(Vec3 position) const {
    const auto closest = std::ranges::min_element(
        m_Details, {}, [&](const RoadMapPoint& point) { return DistanceSquared(point.Point, position); });
    return closest == m_Details.end() ? nullptr : &*closest;
}

}  // namespace game
