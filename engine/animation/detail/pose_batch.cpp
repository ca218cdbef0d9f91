/*
 * Collects the poses of one pass and shows them together: entries that no longer apply are
 * dropped, overlapping ones are marked, blending runs on the workers, and each pose is then
 * finished in the order it was added. Sharing ownership of the run keeps a replaced one alive
 * until the batch is emptied. What a worker throws waits in its entry for the last loop.
 */
#include "engine/animation/detail/pose_batch.h"

#include <algorithm>

#include "engine/animation/detail/playback.h"
#include "engine/base/workers.h"

namespace engine {
namespace {

/// Enough to outweigh handing a piece to another thread, few enough that a crowd's poses spread over several.
constexpr size_t kPosesAPiece = 8;

}  // namespace

void PoseBatch::Add(Animator& animator, std::shared_ptr<Playback> playback, float secondsAhead) {
    poses_.push_back({.Owner = animator, .Run = std::move(playback), .SecondsAhead = secondsAhead});
}

bool PoseBatch::Pose::StillShows() const {
    return Owner && Owner->IsLive() && Owner->Plays(*Run) && Run->IsBound();
}

void PoseBatch::Show() {
    // The hooks of those after it may have switched an animator off or replaced its run.
    std::erase_if(poses_, [](const Pose& pose) { return !pose.StillShows(); });
    // Comes after the erasing, because it dereferences each owner and stores indexes into poses_.
    MarkNested();
    Workers::ForEach(poses_.size(), kPosesAPiece, [&](std::size_t index) {
        Pose& pose = poses_[index];
        try {
            pose.Run->MixPose(pose.SecondsAhead);
            pose.Written = !pose.Nested && pose.Run->WritePoseQuietly();
        } catch (...) {
            pose.Failure = std::current_exception();
        }
    });
    for (Pose& pose : poses_) {
        // Finishing an earlier pose can switch this animator off or replace its run, so the test
        // is repeated.
        if (!pose.StillShows()) continue;
        Guarded(pose.Owner.Get(), [&] {
            if (pose.Failure) std::rethrow_exception(pose.Failure);
            pose.Run->FinishPose(*pose.Owner, pose.Written);
        });
    }
    poses_.clear();
}

void PoseBatch::MarkNested() {
    std::vector<std::pair<const Object*, size_t>>& byHost = hosts_;
    byHost.clear();
    for (size_t index = 0; index < poses_.size(); ++index) byHost.emplace_back(&poses_[index].Owner->Host(), index);
    std::ranges::sort(byHost);
    // With animators on A and on its child B, B's pose climbs to A and marks both, so searching
    // upward is enough.
    const auto markAll = [&](const Object* host, Pose& inner) {
        const auto [first, last] = std::ranges::equal_range(byHost, host, {}, &std::pair<const Object*, size_t>::first);
        for (auto outer = first; outer != last; ++outer) {
            // A pose finds itself under its own host, which is no overlap.
            if (&poses_[outer->second] == &inner) continue;
            inner.Nested = poses_[outer->second].Nested = true;
        }
    };
    for (Pose& pose : poses_) {
        const Object& host = pose.Owner->Host();
        markAll(&host, pose);  // two animators on one object
        for (const Object* above = host.Parent().Get(); above; above = above->Parent().Get()) markAll(above, pose);
    }
}

}  // namespace engine
