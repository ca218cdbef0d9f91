#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/frame.h"

namespace engine {

/// A running routine, with the routines that it awaits in turn. For the engine's own use.
class RoutineTask : public Tracked {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static void ResumeDue(Phase phase);
    static void DropEnded();

    RoutineTask(Component& owner, Routine routine);

    bool IsRunning() const { return !ended_ && owner_ && owner_->routineEpoch_ == epoch_; }
    void Stop() { ended_ = true; }

    void Await(Wait wait);
    void Enter(Routine::Frame inner);

private:
    bool IsDue(Phase phase) const;
    void Resume();

    Ref<Component> owner_;
    uint32_t epoch_;
    Routine routine_;
    std::vector<Routine::Frame> stack_;  ///< the innermost last
    std::optional<Wait::Kind> wait_;
    int firstFrame_ = 0;
    double dueTime_ = 0;
    bool ended_ = false;
};

}  // namespace engine
