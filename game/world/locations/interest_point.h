#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

/// A place inside an interior where a visitor may go: to pass through, or to stand and watch.
struct InterestPoint {
    enum class InterestType { MovePoint = -1, WatchingPoint = 0 };

    InterestType TypeOfPoint = InterestType::MovePoint;
    Vec3 GlobalPosition;

    InterestPoint() = default;
    explicit InterestPoint(Vec3 position, InterestType type = InterestType::MovePoint)
        : TypeOfPoint(type), GlobalPosition(position) {}

    static void Describe(Description<InterestPoint>& type);
};

/// A marker from which a map of interest points is written, with the markers that it leads to.
class InterestPointBackup : public Component {
public:
    InterestPoint::InterestType Interest = InterestPoint::InterestType::MovePoint;
    std::vector<Ref<InterestPointBackup>> connections;

    static void Describe(Description<InterestPointBackup>& type);
};

}  // namespace game
