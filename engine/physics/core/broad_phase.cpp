#include "engine/physics/core/broad_phase.h"

#include <utility>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/core/narrow_phase.h"
#include "engine/physics/core/solid.h"

namespace engine::physics {
namespace {

/// Half the distance within which the library keeps a contact point.
constexpr btScalar kSkin = 0.01;
/// Room that a moving volume has in the tree before it must be sorted in again.
constexpr btScalar kSlack = 0.15;
constexpr btScalar kStepsOfDrift = 6;
/// Adding in rows, as a city does, makes a lopsided tree; it is rebuilt once this many, and a third of it, are new.
/// That waits for the next step, so that a scene's load rebuilds each tree once.
constexpr int kFewestAdditionsToRebuild = 128;
/// A fixed volume that reaches further than this across is kept with the few others as wide.
constexpr btScalar kWideSpan = 100;  ///< metres
/// How far around a place the fixed trees are searched for what is kept of them: enough for some steps of driving.
constexpr btScalar kNearbyRoom = 4;  ///< metres
/// Changes of the fixed trees remembered for what was kept of them; older searches are made again.
constexpr size_t kChangesKept = 1024;
const btVector3 kEverywhere(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
/// Room around a sweep's bounds, so that no rounding of the test of a box along it leaves anything out.
constexpr btScalar kSweepMargin = 0.01;  ///< metres

void Place(Volume& volume) {
    volume.Pose = volume.Carrier ? volume.Carrier->Origin() * volume.Mount : volume.Mount;
    volume.Geometry.Shape().getAabb(volume.Pose, volume.Bounds.tMins(), volume.Bounds.tMaxs());
    volume.Bounds.Expand({kSkin, kSkin, kSkin});
}

}  // namespace

BroadPhase::Slabs::Slabs(const Sweep& sweep) : origin_(sweep.Origin), radius_(sweep.Radius) {
    for (int axis = 0; axis < 3; ++axis) {
        inverse_[axis] = sweep.Direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / sweep.Direction[axis];
    }
}

BroadPhase::BroadPhase(NarrowPhase& narrowPhase) : narrowPhase_(narrowPhase) {
    meeting_.fill(~0u);
}

BroadPhase::~BroadPhase() {
    for (const auto& pair : pairs_) narrowPhase_.Forget(*pair);
}

void BroadPhase::SetLayerMatrix(const std::array<std::uint32_t, 32>& meeting) {
    meeting_ = meeting;
    std::vector<Volume*> carried;
    const auto collect = [&](Volume& volume) {
        if (volume.Carrier) carried.push_back(&volume);
    };
    Descend(
        trees_[kMoving].Nodes.m_root, [](const btDbvtVolume&) { return true; }, collect);
    std::ranges::sort(carried, {}, &Volume::Serial);
    for (Volume* volume : carried) Refilter(*volume);
}

void BroadPhase::Add(Volume& volume) {
    Place(volume);
    volume.Serial = ++lastSerial_;
    Insert(volume, KindOf(volume));
    SeekPairs(volume);
}

BroadPhase::TreeKind BroadPhase::KindOf(const Volume& volume) {
    if (volume.Carrier) return kMoving;
    const btVector3 span = volume.Bounds.Maxs() - volume.Bounds.Mins();
    return std::max(span.x(), span.z()) > kWideSpan ? kWide : kCompact;
}

void BroadPhase::Insert(Volume& volume, TreeKind kind) {
    Tree& tree = trees_[kind];
    volume.Tree = kind;
    volume.Leaf = tree.Nodes.insert(volume.Bounds, &volume);
    ++tree.AddedSinceRebuild;
    if (IsFixed(kind)) NoteFixedChange(volume.Bounds);
}

void BroadPhase::RebuildLopsidedTrees() {
    for (int kind = 0; kind < kTreeKinds; ++kind) {
        Tree& tree = trees_[kind];
        if (tree.AddedSinceRebuild <= std::max(kFewestAdditionsToRebuild, tree.Nodes.m_leaves / 3)) continue;
        tree.Nodes.optimizeTopDown(2);
        tree.AddedSinceRebuild = 0;
        // It reorders the leaves, which a kept search must see wherever it was.
        if (IsFixed(kind)) NoteFixedChange(btDbvtVolume::FromMM(-kEverywhere, kEverywhere));
    }
}

void BroadPhase::NoteFixedChange(const btDbvtVolume& where) {
    if (fixedChanges_.size() == kChangesKept) {
        fixedChanges_.erase(fixedChanges_.begin(), fixedChanges_.begin() + kChangesKept / 2);
        firstChange_ += kChangesKept / 2;
    }
    fixedChanges_.push_back(where);
}

bool BroadPhase::StillHolds(const FixedNearby& kept) const {
    if (kept.Version < firstChange_) return false;
    const auto since = fixedChanges_.begin() + static_cast<std::ptrdiff_t>(kept.Version - firstChange_);
    return std::none_of(since, fixedChanges_.end(),
                        [&](const btDbvtVolume& where) { return Intersect(where, kept.Room); });
}

const std::vector<std::pair<Volume*, btDbvtVolume>>& BroadPhase::FixedNear(const btDbvtVolume& bounds,
                                                                           FixedNearby& kept) const {
    if (!kept.Room.Contain(bounds) || !StillHolds(kept)) {
        kept.Room = bounds;
        kept.Room.Expand({kNearbyRoom, kNearbyRoom, kNearbyRoom});
        kept.Volumes.clear();
        const auto keep = [&](Volume& volume) { kept.Volumes.emplace_back(&volume, volume.Leaf->volume); };
        ForEachNearFrom(0, kept.Room, keep, kMoving);
    }
    kept.Version = FixedVersion();
    return kept.Volumes;
}

btDbvtVolume BroadPhase::BoundsOf(const Sweep& sweep) {
    const btVector3 end = sweep.Origin + sweep.Direction * sweep.Length;
    const btScalar reach = sweep.Radius + kSweepMargin;
    btDbvtVolume bounds = btDbvtVolume::FromMM(sweep.Origin, sweep.Origin);
    bounds.tMins().setMin(end);
    bounds.tMaxs().setMax(end);
    bounds.Expand({reach, reach, reach});
    return bounds;
}

void BroadPhase::Remove(Volume& volume) {
    while (!volume.Pairs.empty()) Drop(*volume.Pairs.back());
    if (std::exchange(volume.SeeksPairs, false)) std::erase(seekers_, &volume);
    if (IsFixed(volume.Tree)) NoteFixedChange(volume.Leaf->volume);
    trees_[volume.Tree].Nodes.remove(std::exchange(volume.Leaf, nullptr));
}

void BroadPhase::Move(Volume& volume, const btVector3& drift) {
    if (IsFixed(volume.Tree)) NoteFixedChange(volume.Leaf->volume);
    Place(volume);
    for (Pair* pair : volume.Pairs) pair->Stale = true;
    if (const TreeKind kind = KindOf(volume); kind != volume.Tree) {
        trees_[volume.Tree].Nodes.remove(volume.Leaf);
        Insert(volume, kind);
        return SeekPairs(volume);
    }
    btDbvtVolume room = volume.Bounds;
    if (trees_[volume.Tree].Nodes.update(volume.Leaf, room, drift * kStepsOfDrift, kSlack)) SeekPairs(volume);
    if (IsFixed(volume.Tree)) NoteFixedChange(volume.Leaf->volume);
}

void BroadPhase::Refilter(Volume& volume) {
    for (Pair* pair : std::vector(volume.Pairs)) {
        if (!MayMeet(volume, pair->OtherThan(volume))) Drop(*pair);
    }
    SeekPairs(volume);
}

bool BroadPhase::MayMeet(const Volume& a, const Volume& b) const {
    if (a.Carrier == b.Carrier || !b.IsOn(meeting_[a.Layer])) return false;
    return a.IsTrigger || b.IsTrigger || !a.Carrier || !b.Carrier || !a.Carrier->IsLinkedTo(*b.Carrier);
}

void BroadPhase::SeekPairs(Volume& volume) {
    if (!std::exchange(volume.SeeksPairs, true)) seekers_.push_back(&volume);
}

void BroadPhase::UpdatePairs() {
    RebuildLopsidedTrees();
    for (Volume* volume : seekers_) {
        volume->SeeksPairs = false;
        PairUp(*volume);
    }
    seekers_.clear();

    for (size_t slot = pairs_.size(); slot-- > 0;) {
        Pair& pair = *pairs_[slot];
        if (pair.Stale && !pair.WasTouching && !Intersect(pair.First->Leaf->volume, pair.Second->Leaf->volume)) {
            Drop(pair);
        }
    }
}

void BroadPhase::PairUp(Volume& volume) {
    near_.clear();
    const auto collect = [&](Volume& other) {
        const auto joins = [&](const Pair* pair) { return &pair->OtherThan(volume) == &other; };
        if (MayMeet(volume, other) && std::ranges::none_of(volume.Pairs, joins)) near_.push_back(&other);
    };
    // Fixed volumes never meet each other.
    if (volume.Carrier) {
        ForEachNear(volume.Leaf->volume, collect, volume.Nearby);
    } else {
        ForEachNearFrom(kMoving, volume.Leaf->volume, collect);
    }
    std::ranges::sort(near_, {}, &Volume::Serial);  // The shape of the tree must not show in the result.
    for (Volume* other : near_) {
        Pair& pair = *pairs_.emplace_back(std::make_unique<Pair>());
        pair.First = volume.Carrier ? &volume : other;
        pair.Second = volume.Carrier ? other : &volume;
        pair.IsTrigger = volume.IsTrigger || other->IsTrigger;
        pair.Slot = pairs_.size() - 1;
        volume.Pairs.push_back(&pair);
        other->Pairs.push_back(&pair);
    }
}

void BroadPhase::Drop(Pair& pair) {
    narrowPhase_.Forget(pair);
    std::erase(pair.First->Pairs, &pair);
    std::erase(pair.Second->Pairs, &pair);
    const size_t slot = pair.Slot;
    pairs_.back()->Slot = slot;
    std::swap(pairs_[slot], pairs_.back());
    pairs_.pop_back();
}

}  // namespace engine::physics
