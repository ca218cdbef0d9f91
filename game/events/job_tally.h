#pragma once

#include <string_view>

#include "game/core/bases/scene_instance.h"

namespace game {

/// Where play counts what the side jobs ask for, such as a kill by a kind of damage or a use of a skill. The job
/// manager fills it.
class IJobTally : public SceneInstance<IJobTally> {
public:
    /// Counts one of what a job's code names by its two halves, as "Kill" and "Bullet".
    virtual void ProcessChangingJob(std::string_view prefix, std::string_view suffix) = 0;

protected:
    ~IJobTally() = default;
};

}  // namespace game
