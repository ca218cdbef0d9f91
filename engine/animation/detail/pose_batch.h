#pragma once

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"

namespace engine {

/// The poses that one pass over the animators shows, blended on the worker threads once every machine of the pass has
/// run on. A blend reads and changes only its own animator's run, and a quiet write only its bones, so the result does
/// not depend on which thread does it; whatever else comes of a pose (the hooks of what hears of it, the IK handlers)
/// follows on the calling thread, in the order of the pass.
class PoseBatch {
public:
    void Add(Animator& animator, std::shared_ptr<Playback> playback, float secondsAhead);
    /// Shows them all, and empties the batch.
    void Show();

private:
    struct Pose {
        Ref<Animator> Owner;
        std::shared_ptr<Playback> Run;
        float SecondsAhead = 0;
        /// Its objects hold another pose's, or lie among them: it is written on the calling thread.
        bool Nested = false;
        bool Written = false;
        std::exception_ptr Failure;

        bool StillShows() const;
    };

    void MarkNested();

    std::vector<Pose> poses_;
    std::vector<std::pair<const Object*, size_t>> hosts_;  ///< each pose's host object, in address order
};

}  // namespace engine
