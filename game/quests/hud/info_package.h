#pragma once

#include <string>

namespace game {

/// What the HUD's task bar shows of the task under way.
struct InfoPackage {
    enum class Status {
        Processing,  ///< a further task follows
        Claim,       ///< the last task, whose reward can be claimed
    };

    std::string name;
    Status status = Status::Processing;
};

}  // namespace game
