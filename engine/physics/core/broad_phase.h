#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/core/fixed_nearby.h"
#include "engine/physics/core/pair.h"

namespace engine::physics {

class NarrowPhase;

/// An impact on a particular volume.
struct VolumeHit : Impact {
    const Volume* Target = nullptr;
};

/// Keeps every volume in a tree of bounds, for queries and to pair up near ones. What stands still costs nothing.
/// The fixed volumes of a city have trees of their own, balanced once it has loaded, apart from those that move.
class BroadPhase {
public:
    explicit BroadPhase(NarrowPhase& narrowPhase);
    ~BroadPhase();

    std::uint32_t LayersMeeting(int layer) const { return meeting_[layer]; }
    void SetLayerMatrix(const std::array<std::uint32_t, 32>& meeting);

    void Add(Volume& volume);
    void Remove(Volume& volume);
    /// Follows a change of the volume's geometry, mount or carrier's pose. `drift` is where it is heading.
    void Move(Volume& volume, const btVector3& drift = {0, 0, 0});
    /// Pairs the volume anew after a change of what it may meet.
    void Refilter(Volume& volume);

    /// Makes the pairs that moved volumes need, and drops those that have parted and said so.
    void UpdatePairs();
    const std::vector<std::unique_ptr<Pair>>& Pairs() const { return pairs_; }

    /// Calls `visit(volume)` for each volume whose bounds may overlap.
    template <class Visit>
    void ForEachNear(const btDbvtVolume& bounds, Visit visit) const {
        ForEachNearFrom(0, bounds, visit);
    }

    /// Calls `visit(volume)` for each volume that the sweep may meet. The visitor may shorten the sweep.
    template <class Visit>
    void ForEachAlong(const Sweep& sweep, Visit visit) const {
        const Slabs slabs(sweep);
        const auto enters = [&](const btDbvtVolume& node) { return slabs.Cross(node, sweep.Length); };
        for (const Tree& tree : trees_) Descend(tree.Nodes.m_root, enters, visit);
    }

    /// The nearest hit among the volumes that `accept(volume)` lets through.
    template <class Accept>
    std::optional<VolumeHit> CastFirst(Sweep sweep, Accept accept) const {
        std::optional<VolumeHit> first;
        ForEachAlong(sweep, [&](const Volume& volume) { Consider(volume, accept, sweep, first); });
        return first;
    }

    /// As ForEachNear, in the same order, with the fixed volumes taken from `kept` while it still holds.
    template <class Visit>
    void ForEachNear(const btDbvtVolume& bounds, Visit visit, FixedNearby& kept) const {
        // Every leaf that overlaps the bounds overlaps the room, and a descent meets the leaves in the trees' order.
        for (const auto& [volume, leaf] : FixedNear(bounds, kept)) {
            if (Intersect(leaf, bounds)) visit(*volume);
        }
        ForEachNearFrom(kMoving, bounds, visit);
    }

    /// As CastFirst, with the fixed volumes taken from `kept` while it still holds.
    template <class Accept>
    std::optional<VolumeHit> CastFirst(Sweep sweep, Accept accept, FixedNearby& kept) const {
        const Slabs slabs(sweep);
        std::optional<VolumeHit> first;
        // A leaf that the sweep crosses lies in its bounds, and one that a descent would pass by, its branch shut off
        // by a shortened sweep, is shut off by the same test of its own bounds.
        for (const auto& [volume, leaf] : FixedNear(BoundsOf(sweep), kept)) {
            if (slabs.Cross(leaf, sweep.Length)) Consider(*volume, accept, sweep, first);
        }
        const auto enters = [&](const btDbvtVolume& node) { return slabs.Cross(node, sweep.Length); };
        const auto visit = [&](const Volume& volume) { Consider(volume, accept, sweep, first); };
        Descend(trees_[kMoving].Nodes.m_root, enters, visit);
        return first;
    }

    /// Puts into `near` the volumes that `accept(volume)` lets through and whose bounds may overlap, in the order in
    /// which the trees hold them. Several sweeps inside the bounds can then share one search.
    template <class Accept>
    void CollectNear(const btDbvtVolume& bounds, Accept accept, std::vector<const Volume*>& near,
                     FixedNearby& kept) const {
        near.clear();
        ForEachNear(
            bounds,
            [&](const Volume& volume) {
                if (accept(volume)) near.push_back(&volume);
            },
            kept);
    }

    /// What CastFirst would find, among volumes collected near the whole sweep. Taken in the trees' order, they are met
    /// as a descent would meet them, and the same shortening of the sweep leads to the same hit.
    template <class Accept>
    static std::optional<VolumeHit> CastFirstAmong(std::span<const Volume* const> near, Sweep sweep, Accept accept) {
        const Slabs slabs(sweep);
        std::optional<VolumeHit> first;
        for (const Volume* volume : near) {
            if (slabs.Cross(volume->Leaf->volume, sweep.Length)) Consider(*volume, accept, sweep, first);
        }
        return first;
    }

private:
    /// Which tree holds a volume.
    enum TreeKind : std::uint8_t {
        kCompact,  ///< fixed, and no wider than a block
        kWide,     ///< fixed, and so wide that it would widen every branch of a tree that it shared, as the ground does
        kMoving,   ///< on a solid
        kTreeKinds
    };

    struct Tree {
        btDbvt Nodes;
        int AddedSinceRebuild = 0;
    };

    /// A sweep made ready for testing against many boxes.
    class Slabs {
    public:
        explicit Slabs(const Sweep& sweep);

        bool Cross(const btDbvtVolume& box, btScalar length) const {
            btScalar enter = 0;
            for (int axis = 0; axis < 3; ++axis) {
                const btScalar a = (box.Mins()[axis] - radius_ - origin_[axis]) * inverse_[axis];
                const btScalar b = (box.Maxs()[axis] + radius_ - origin_[axis]) * inverse_[axis];
                enter = std::max(enter, std::min(a, b));
                length = std::min(length, std::max(a, b));
            }
            return enter <= length;
        }

    private:
        btVector3 origin_;
        btVector3 inverse_;
        btScalar radius_;
    };

    template <class Accept>
    static void Consider(const Volume& volume, Accept& accept, Sweep& sweep, std::optional<VolumeHit>& first) {
        if (!accept(volume)) return;
        const auto impact = volume.Geometry.Cast(volume.Pose, sweep);
        if (!impact) return;
        if (first && first->Distance == impact->Distance && first->Target->Serial < volume.Serial) return;
        first = VolumeHit{*impact, &volume};
        sweep.Length = impact->Distance;
    }

    template <class Enters, class Visit>
    static void Descend(const btDbvtNode* node, const Enters& enters, Visit& visit) {
        for (; node && enters(node->volume); node = node->childs[1]) {
            if (node->isleaf()) return visit(*static_cast<Volume*>(node->data));
            Descend(node->childs[0], enters, visit);
        }
    }

    /// As ForEachNear, in the trees of the kinds from `firstKind` up to `endKind`.
    template <class Visit>
    void ForEachNearFrom(int firstKind, const btDbvtVolume& bounds, Visit& visit, int endKind = kTreeKinds) const {
        const auto enters = [&](const btDbvtVolume& node) { return Intersect(node, bounds); };
        for (int kind = firstKind; kind < endKind; ++kind) Descend(trees_[kind].Nodes.m_root, enters, visit);
    }

    /// The fixed volumes kept in `kept`, searched for again unless its room holds the bounds and is unchanged.
    const std::vector<std::pair<Volume*, btDbvtVolume>>& FixedNear(const btDbvtVolume& bounds, FixedNearby& kept) const;
    static btDbvtVolume BoundsOf(const Sweep& sweep);
    /// A search of the fixed trees still holds while nothing has changed in its room. Elsewhere, leaves that come,
    /// go or move keep the others in their order.
    bool StillHolds(const FixedNearby& kept) const;
    void NoteFixedChange(const btDbvtVolume& where);
    std::uint64_t FixedVersion() const { return firstChange_ + fixedChanges_.size(); }
    static bool IsFixed(std::uint8_t kind) { return kind != kMoving; }

    static TreeKind KindOf(const Volume& volume);
    void Insert(Volume& volume, TreeKind kind);
    void RebuildLopsidedTrees();
    bool MayMeet(const Volume& a, const Volume& b) const;
    void SeekPairs(Volume& volume);
    void PairUp(Volume& volume);
    void Drop(Pair& pair);

    NarrowPhase& narrowPhase_;
    std::array<std::uint32_t, 32> meeting_;
    std::array<Tree, kTreeKinds> trees_;
    std::uint64_t lastSerial_ = 0;
    /// Where the fixed trees changed lately, the first of them taking them from version `firstChange_` on.
    std::vector<btDbvtVolume> fixedChanges_;
    std::uint64_t firstChange_ = 1;
    std::vector<Volume*> seekers_;
    std::vector<Volume*> near_;
    std::vector<std::unique_ptr<Pair>> pairs_;
};

}  // namespace engine::physics
