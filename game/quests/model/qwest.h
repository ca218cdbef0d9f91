#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/events/game_events.h"

namespace game {

/// The names are the profile keys of the quest progress.
enum class QwestProfileList { QwestStatus, QwestArrow };

/// One step of a quest. While it is the current one it hears the game's events.
class BaseTask : public engine::Tracked, public IEvent {
public:
    std::string TaskText;
    std::weak_ptr<BaseTask> NextTask;  ///< empty on the last
    std::weak_ptr<BaseTask> PrevTask;  ///< what to fall back to when progress is lost
    Ref<Object> Target;

    /// What the quest arrow points at.
    virtual Ref<Object> TaskTarget() const { return Target; }

    static void Describe(Description<BaseTask>& type);
};

/// A chain of tasks, of which one is current while the quest runs.
class Qwest : public engine::Tracked {
public:
    std::string Name;
    std::vector<std::shared_ptr<BaseTask>> TasksList;
    std::weak_ptr<Qwest> ParentQwest;
    std::vector<std::shared_ptr<Qwest>> QwestTree;  ///< the quests that this one unlocks

    /// Starts it at its first task.
    void Init() { currentTask = engine::At(TasksList, 0).get(); }
    Ref<BaseTask> GetCurrentTask() const { return currentTask; }
    Ref<Object> GetQwestTarget() const { return currentTask ? currentTask->TaskTarget() : nullptr; }

    static void Describe(Description<Qwest>& type);

private:
    Ref<BaseTask> currentTask;
};

}  // namespace game
