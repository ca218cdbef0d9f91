#pragma once

#include <optional>

#include "engine/navigation/nav_path.h"
#include "engine/scene/component.h"

namespace engine {

class NavSurface;

/// Plans a way from wherever its object is. Every answer is up to date when asked for, so an agent that is not asked
/// costs nothing. Switching it off forgets its destination and its stop.
class NavAgent : public Component {
public:
    float Speed = 3.5f;          ///< m/s
    float StoppingDistance = 0;  ///< metres short of the destination
    float Radius = 0.5f;         ///< metres; it chooses between meshes that cover the same ground
    /// Whether it also moves and turns its object along the way.
    bool MovesItself = false;
    float Acceleration = 8;    ///< m/s², when it moves itself
    float AngularSpeed = 120;  ///< degrees a second, when it moves itself

    /// A path from here, which the agent does not take up. Empty off the mesh.
    NavPath FindPath(Vec3 goal) const;

    /// Heads for the point, or the nearest one that can be reached. Off the mesh it waits until there is one under it.
    void SetDestination(Vec3 goal);
    void SetPath(NavPath path);
    void ClearPath();
    bool HasPath();

    /// A stopped agent keeps its path and its steering target, but wants no velocity. Disabling it lets it go again.
    void SetStopped(bool stopped) { stopped_ = stopped; }

    /// The end of the path. This and the steering target are the agent's own position when it has no path.
    Vec3 Destination();
    /// The next corner to head for.
    Vec3 SteeringTarget();
    Vec3 DesiredVelocity();
    NavPathSample SampleAhead(float distance);

    static void Describe(Description<NavAgent>& type);

private:
    void OnDisable() override;
    void OnFrame() override;

    /// Brings the path up to date with the object's position and the mesh.
    const NavPath& CurrentPath();

    std::optional<Vec3> goal_;
    NavPath path_;
    Ref<NavSurface> surface_;  ///< the one that the path lies on
    Vec3 velocity_;
    bool stopped_ = false;
};

}  // namespace engine
