#pragma once

#include "game/core/bases/scene_instance.h"
#include "game/quests/hud/info_package.h"

namespace game {

/// The bar at the top of the HUD as play fills it: the task under way and its state, the daily reward, or the side
/// jobs. The HUD's bar fills it.
class TaskBar : public SceneInstance<TaskBar> {
public:
    enum class TypeBar { Task, DailyReward, Job };

    /// Shows that bar alone; a task's bar shows its name and state.
    virtual void SetData(TypeBar type, const InfoPackage& package) = 0;
    /// Where the reward of a quest's last task is claimed; empty when the bar has none.
    virtual Ref<Object> ClaimButton() const = 0;

protected:
    ~TaskBar() = default;
};

}  // namespace game
