/*
 * Simulates one point per bone end in world space and turns the bones to follow. Each point moves
 * by its leftover speed, gravity and a pull toward the pose, working from the top bone down
 * because turning a bone carries those below it. Only points_ lasts between frames, and speed
 * exists there just as the gap between Position and Previous.
 */
#include "engine/animation/cloth.h"

#include <cmath>

#include "engine/reflect/description.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr float kShortest = 1e-5f;  ///< metres: a bone end closer to its joint has no direction

}  // namespace

ENGINE_TYPE(Cloth);

void Cloth::Describe(Description<Cloth>& type) {
    type.Field("TipOffset", &Cloth::TipOffset)
        .Field("Stiffness", &Cloth::Stiffness)
        .Field("Damping", &Cloth::Damping)
        .Field("Gravity", &Cloth::Gravity);
}

std::vector<Ref<Object>> Cloth::Chain() const {
    std::vector<Ref<Object>> chain{Ref(&Host())};
    while (chain.back()->ChildCount() > 0) chain.emplace_back(&chain.back()->Child(0));
    return chain;
}

Vec3 Cloth::EndOf(const std::vector<Ref<Object>>& chain, size_t bone) const {
    return bone + 1 < chain.size() ? chain[bone + 1]->Position() : chain[bone]->PointToWorld(TipOffset);
}

void Cloth::OnLateFrame() {
    const float delta = Time::Delta();
    if (delta <= 0) return;
    const std::vector<Ref<Object>> chain = Chain();
    std::vector<Vec3> posed;
    // All ends are read before any bone turns, because a turn would move the ends further down the
    // chain.
    for (size_t bone = 0; bone < chain.size(); ++bone) posed.push_back(EndOf(chain, bone));
    // The first frame after enabling, or a chain of another length, starts the points at rest on
    // the pose and turns nothing.
    if (points_.size() != chain.size()) {
        points_.clear();
        for (const Vec3 end : posed) points_.push_back({end, end});
        return;
    }

    // Exponentials let steps of different lengths add up: with Damping 30, one frame of 1/30 s
    // keeps exp(-1), about 0.37, as do two of 1/60 s.
    const float keep = std::exp(-Damping * delta);
    const float pull = 1 - std::exp(-Stiffness * delta);
    Vec3 joint = chain.front()->Position();
    for (size_t bone = 0; bone < chain.size(); ++bone) {
        Point& point = points_[bone];
        const Vec3 swing = (point.Position - point.Previous) * keep;
        point.Previous = point.Position;
        point.Position = Lerp(point.Position + swing + Gravity * (delta * delta), posed[bone], pull);

        // The bone keeps its length: the end goes where the swing points, at the posed distance from the joint.
        const Vec3 toward = point.Position - joint;
        const Vec3 rest = posed[bone] - joint;
        if (toward.Length() > kShortest && rest.Length() > kShortest) {
            point.Position = joint + toward.Normalized() * rest.Length();
            Object& object = *chain[bone];
            // EndOf is read again, as the turns above have carried this end away from where posed
            // was taken.
            object.SetRotation(Quat::FromTo(EndOf(chain, bone) - joint, point.Position - joint) * object.Rotation());
        }
        joint = point.Position;
    }
}

}  // namespace engine
