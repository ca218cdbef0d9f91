/*
 * Keeps a walker's path current on demand and can also move its object along it. SetDestination
 * just stores the goal; the search happens when a query reaches CurrentPath, which plans afresh
 * without a live surface and otherwise advances the path it has. OnFrame goes through the same
 * queries, then turns the wanted velocity into a step and a pose.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/base/log.h"
#include "engine/navigation/nav_surface.h"
#include "engine/reflect/description.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// A corner this close counts as passed; steering at it would make the walker circle it.
constexpr float kCornerReach = 0.25f;
constexpr float kArrivalTolerance = 0.01f;

}  // namespace

ENGINE_TYPE(NavAgent);

void NavAgent::Describe(Description<NavAgent>& type) {
    type.Field("Speed", &NavAgent::Speed)
        .Field("Radius", &NavAgent::Radius)
        .Field("StoppingDistance", &NavAgent::StoppingDistance)
        .Field("MovesItself", &NavAgent::MovesItself)
        .Field("Acceleration", &NavAgent::Acceleration)
        .Field("AngularSpeed", &NavAgent::AngularSpeed);
}

NavPath NavAgent::FindPath(Vec3 goal) const {
    const Ref<NavSurface> surface = NavSurface::Under(Host().Position(), Radius);
    return surface ? surface->Map().FindPath(Host().Position(), goal) : NavPath();
}

void NavAgent::SetDestination(Vec3 goal) {
    if (!IsFinite(goal)) {
        Log::Error("{} was sent to a point that is not finite", Label());
        return;
    }
    ClearPath();
    // ClearPath has dropped the surface, so the next query plans from wherever the object is by
    // then.
    if (IsLive()) goal_ = goal;
}

void NavAgent::SetPath(NavPath path) {
    ClearPath();
    if (!IsLive() || path.IsEmpty()) return;
    goal_ = path.Goal();
    // With no surface under the first corner, the next query replaces this path with one searched
    // to the same goal.
    surface_ = NavSurface::Under(path.Corners().front(), Radius);
    path_ = std::move(path);
}

void NavAgent::ClearPath() {
    goal_.reset();
    path_ = {};
    surface_ = nullptr;
}

const NavPath& NavAgent::CurrentPath() {
    if (!goal_) return path_;

    const Vec3 position = Host().Position();
    if (surface_ && surface_->IsLive()) {
        surface_->Map().Advance(path_, position);
    } else {
        // Off the mesh this lookup runs again on each query, until a surface turns up.
        surface_ = NavSurface::Under(position, Radius);
        path_ = surface_ ? surface_->Map().FindPath(position, *goal_) : NavPath();
    }
    return path_;
}

bool NavAgent::HasPath() {
    return !CurrentPath().IsEmpty();
}

Vec3 NavAgent::Destination() {
    return HasPath() ? path_.Corners().back() : Host().Position();
}

Vec3 NavAgent::SteeringTarget() {
    const Vec3 position = Host().Position();
    if (!HasPath()) return position;
    // Corner 0 is the path's start, so the search begins at the next one.
    for (const Vec3& corner : std::span(path_.Corners()).subspan(1)) {
        if ((corner - position).Flat().Length() > kCornerReach) return corner;
    }
    return path_.Corners().back();
}

Vec3 NavAgent::DesiredVelocity() {
    // This must come before Length, because SteeringTarget refreshes path_. An empty path has
    // length 0 and so counts as arrived.
    const Vec3 heading = (SteeringTarget() - Host().Position()).Flat().Normalized();
    const bool arrived = path_.Length() <= StoppingDistance + kArrivalTolerance;
    return stopped_ || arrived ? Vec3::Zero() : heading * Speed;
}

NavPathSample NavAgent::SampleAhead(float distance) {
    // A path that is not empty implies a surface, since CurrentPath empties it when none is found.
    return HasPath() ? surface_->Map().SampleAlong(path_, distance) : NavPathSample{Host().Position()};
}

void NavAgent::OnDisable() {
    ClearPath();
    velocity_ = {};
    stopped_ = false;
}

void NavAgent::OnFrame() {
    if (!MovesItself) return;
    const float seconds = Time::Delta();
    velocity_ = MoveTowards(velocity_, DesiredVelocity(), Acceleration * seconds);
    if (path_.IsEmpty() || velocity_ == Vec3::Zero()) return;

    // The last step cannot overshoot: with 0.2 m left, a 0.35 m step becomes 0.2 m.
    const Vec3 step = ClampLength(velocity_ * seconds, path_.Length());
    if (const auto footing = surface_->Map().Footing(Host().Position() + step)) {
        Host().SetPose(footing->Position,
                       RotateTowards(Host().Rotation(), Quat::LookRotation(velocity_), AngularSpeed * seconds));
    }
}

}  // namespace engine
