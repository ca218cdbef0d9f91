/*
 * Turns an obstacle's box into an upright cut, and keeps the obstacle listed while it is enabled
 * so that surfaces can find it.
 */
#include "engine/navigation/nav_obstacle.h"

#include "engine/navigation/nav_map.h"
#include "engine/reflect/description.h"

namespace engine {

ENGINE_TYPE(NavObstacle);

void NavObstacle::Describe(Description<NavObstacle>& type) {
    type.Field("Center", &NavObstacle::Center).Field("Size", &NavObstacle::Size);
}

NavCut NavObstacle::Cut() const {
    const float yaw = Host().Rotation().EulerAngles().y;
    const Quat tilt = Quat::Euler(0, -yaw, 0) * Host().Rotation();
    const Vec3 size = Scale(Size, Host().WorldScale());
    // Summed extents enclose the leaning box: 1 by 2 by 1, rolled by 90 degrees, gives 2 by 1 by
    // 1.
    const Vec3 uprightSize =
        Abs(tilt * Vec3{size.x, 0, 0}) + Abs(tilt * Vec3{0, size.y, 0}) + Abs(tilt * Vec3{0, 0, size.z});
    return {Host().PointToWorld(Center), uprightSize, yaw};
}

void NavObstacle::OnEnable() {
    entry_.Join(*this);
}

void NavObstacle::OnDisable() {
    entry_.Leave();
}

}  // namespace engine
