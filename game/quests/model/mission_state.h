#pragma once

namespace game {

/// What the quests ask of the boss missions: whether one is being fought, while which the phone offers no quest. The
/// mission manager fills it.
class IMissionState {
public:
    virtual bool MissionInactive() const = 0;

protected:
    ~IMissionState() = default;
};

}  // namespace game
