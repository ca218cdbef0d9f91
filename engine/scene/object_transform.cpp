/*
 * Keeps an object's local transform and the world pose cached from it. The setters turn world
 * input into the parent's space, store it, and call Moved only when a part changed. Moved marks
 * the cached pose stale and tells the pose watchers, while ComputeWorld builds it again from the
 * parent's. Two flags and two sets of watcher counts let Moved skip branches where nothing is
 * fresh and nobody listens.
 */
#include <cstring>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

[[gnu::cold, gnu::noinline]] void RefuseNotFinite(const Object& object, const char* what) {
    Log::Error("{}: refused a {} that is not finite", object.Path(), what);
}

/// Stores a part of a transform, and tells whether that changed it. What is not finite is refused.
template <class T>
bool Store(T& field, const T& value, const Object& object, const char* what) {
    // Compares bits, so going from 0 to -0 counts as a change.
    if (std::memcmp(&field, &value, sizeof(T)) == 0) return false;
    if (!IsFinite(value)) [[unlikely]] {
        RefuseNotFinite(object, what);
        return false;
    }
    field = value;
    return true;
}

/// Stops the drift of rotations that are multiplied frame after frame, and leaves sound ones bit for bit.
Quat Unit(Quat rotation) {
    constexpr float kTolerance = 1e-6f;
    // Dot gives the squared length: a length of 1.001 gives about 1.002, which is over the
    // tolerance and gets normalized. A rotation that is not finite passes through as it is, so
    // that Store can refuse it.
    return std::abs(Dot(rotation, rotation) - 1) > kTolerance && IsFinite(rotation) ? rotation.Normalized() : rotation;
}

/// Where the counts of pose watchers keep those that a write reaching `hearers` and wider comes to.
size_t CountOf(PoseWatch hearers) {
    return static_cast<size_t>(hearers) - 1;
}

}  // namespace

void Object::SetLocalPosition(Vec3 position) {
    if (Store(localPosition_, position, *this, "position")) Moved();
}

void Object::SetLocalRotation(Quat rotation) {
    if (Store(localRotation_, Unit(rotation), *this, "rotation")) Moved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (Store(localScale_, scale, *this, "scale")) Moved();
}

void Object::SetLocalPose(Vec3 position, Quat rotation) {
    WriteLocalPose(position, rotation, PoseWatch::AllButShown);
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->PointToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * rotation : rotation);
}

void Object::SetPose(Vec3 position, Quat rotation) {
    WritePose(position, rotation, PoseWatch::AllButShown);
}

void Object::ShowPose(Vec3 position, Quat rotation) {
    WritePose(position, rotation, PoseWatch::All);
}

void Object::WritePose(Vec3 position, Quat rotation, PoseWatch hearers) {
    if (!parent_) return WriteLocalPose(position, rotation, hearers);
    WriteLocalPose(parent_->PointToLocal(position), parent_->Rotation().Inverse() * rotation, hearers);
}

void Object::WriteLocalPose(Vec3 position, Quat rotation, PoseWatch hearers) {
    // Both parts are stored before the one call to Moved, so watchers hear once and find the whole
    // pose. A refused part does not hold back the other.
    const bool moved = Store(localPosition_, position, *this, "position");
    const bool turned = Store(localRotation_, Unit(rotation), *this, "rotation");
    if (moved || turned) Moved(hearers);
}

Mat4 Object::WorldMatrix() const {
    const WorldPose& pose = World();
    return Mat4::Compose(pose.Position, pose.Rotation, pose.Scale);
}

void Object::LookAt(Vec3 point, Vec3 up) {
    if (point != Position()) SetRotation(Quat::LookRotation(point - Position(), up));
}

void Object::TurnAround(Vec3 point, Vec3 worldAxis, float degrees) {
    const Quat turn = Quat::AngleAxis(degrees, worldAxis);
    // With the point at x = 1 and the object at x = 3, half a turn about the y axis turns the
    // offset of 2 into -2 and puts the object at x = -1.
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

Vec3 Object::PointToWorld(Vec3 local) const {
    const WorldPose& pose = World();
    return pose.Position + pose.Rotation * Scale(pose.Scale, local);
}

Vec3 Object::PointToLocal(Vec3 world) const {
    const WorldPose& pose = World();
    Vec3 local = pose.Rotation.Inverse() * (world - pose.Position);
    // An axis scaled to 0 cannot be undone, so it gives 0 and keeps the result finite. With a
    // scale of 2, an offset of 4 becomes 2.
    for (int axis = 0; axis < 3; ++axis) local[axis] = pose.Scale[axis] == 0 ? 0 : local[axis] / pose.Scale[axis];
    return local;
}

void Object::ComputeWorld() const {
    if (parent_) {
        // This object is about to be fresh, so the parent's next Moved has to visit it instead of
        // stopping early.
        parent_->mayHaveFreshChildren_ = true;
        const WorldPose& outer = parent_->World();
        world_ = {outer.Position + outer.Rotation * Scale(outer.Scale, localPosition_), outer.Rotation * localRotation_,
                  Scale(outer.Scale, localScale_)};
    } else {
        world_ = {localPosition_, localRotation_, localScale_};
    }
    worldIsStale_ = false;
}

void Object::Moved(PoseWatch hearers) {
    const size_t count = CountOf(hearers);
    const bool wasStale = std::exchange(worldIsStale_, true);
    if (ownPoseWatchers_[count] > 0) {
        for (const auto& component : components_) {
            if (component->poseWatch_ >= hearers) component->OnMoved();
        }
    }
    // Everything below a stale object is stale already, so the children need a visit only when one may be fresh,
    // or to tell the watchers among them.
    const bool staleBelow = wasStale || !mayHaveFreshChildren_;
    // The counts in poseWatchers_ include the object's own, so equal numbers mean that no watcher
    // sits below. With 3 against 1, two are below, and the children are visited even if stale.
    if (staleBelow && poseWatchers_[count] == ownPoseWatchers_[count]) return;
    for (const auto& child : children_) child->Moved(hearers);
    mayHaveFreshChildren_ = false;
}

void Object::CountPoseWatch(PoseWatch from, PoseWatch to) {
    // A watcher is counted for each kind of write that it hears of.
    const auto hears = [](PoseWatch watch, size_t count) { return count < static_cast<size_t>(watch) ? 1 : 0; };
    PoseWatcherCounts change{};
    for (size_t count = 0; count < change.size(); ++count) {
        // Going from a watch of value 2 to one of 1 leaves index 0 alone and takes 1 off index 1.
        change[count] = hears(to, count) - hears(from, count);
        ownPoseWatchers_[count] += change[count];
    }
    CountPoseWatchersBelow(change, 1);
}

void Object::CountPoseWatchersBelow(const PoseWatcherCounts& change, int sign) {
    for (Object* object = this; object; object = object->parent_) {
        for (size_t count = 0; count < change.size(); ++count) object->poseWatchers_[count] += sign * change[count];
    }
}

}  // namespace engine
