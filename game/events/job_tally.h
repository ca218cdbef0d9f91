#pragma once

#include <string_view>

#include "game/prelude.h"

namespace game {

/// Where play counts what the side jobs ask for, such as a kill by a kind of damage or a use of a skill. The job
/// manager fills it.
class IJobTally {
public:
    /// Empty while no side jobs are in the scene.
    static inline Ref<IJobTally> current;

    /// Counts one of what a job's code names by its two halves, as "Kill" and "Bullet".
    virtual void ProcessChangingJob(std::string_view prefix, std::string_view suffix) = 0;

protected:
    ~IJobTally() = default;
};

}  // namespace game
