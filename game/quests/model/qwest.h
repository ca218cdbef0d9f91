#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/events/game_events.h"
#include "game/quests/rewards/buy_item_reward.h"
#include "game/quests/rewards/universal_reward.h"

namespace game {

class MarkForMiniMap;
class Qwest;

/// The names are the profile keys of the quest progress.
enum class QwestProfileList { QwestStatus, QwestArrow };

/// The quest progress in the save profile.
class QwestProfile {
public:
    /// The names of the non-repeatable quests that are done; only the presence of a name counts.
    static std::map<std::string, bool> QwestStatus();
    static void SetQwestStatus(const std::map<std::string, bool>& done);
    /// Whether the HUD may show the quest arrow.
    static bool QwestArrow();
    static void SetQwestArrow(bool shown);
};

/// One step of a quest. While it is the current one it hears the game's events.
class BaseTask : public engine::Tracked, public IEvent {
public:
    std::string TaskText;              ///< also the task's name in the HUD's bar
    std::weak_ptr<BaseTask> NextTask;  ///< empty on the last
    std::weak_ptr<BaseTask> PrevTask;  ///< what to fall back to when progress is lost
    float AdditionalTimer = 0;         ///< seconds added to a timed quest's countdown when this task starts
    std::string DialogData;            ///< played when the task starts
    std::string EndDialogData;         ///< played when it ends with success

    Ref<Object> Target;  ///< what the quest mark, the arrow and the GPS point at
    Ref<Qwest> CurrentQwest;

    virtual void TaskStart();
    virtual void Init(Qwest& qwest);
    /// Gives the task up: it lets go of what it holds, as on a failure, and is reported as lost.
    virtual void Cancel();
    void Finished() { Finished(true); }
    virtual void Finished(bool onSucces);
    /// Plays a dialog when the text is long enough to be one.
    void StartDialog(std::string_view dialog) const;

    /// The text of the quest panel.
    virtual std::string TaskStatus() const { return TaskText; }
    virtual Ref<Object> TaskTarget() const { return Target; }

    static void Describe(Description<BaseTask>& type);

protected:
    /// The successor on success, or on a loss of progress; empty completes the quest.
    void MoveOn() const;
    void FallBack() const;

    /// Listens with a method of the task, or a callable, until the task finishes.
    template <class... Args, class Function>
    void ListenWhileUnderWay(engine::Event<Args...>& event, Function function) {
        event.AddDuring(underWay_, engine::OwnerFor<Function>(this), std::move(function));
    }

private:
    engine::Span underWay_;
    bool givingUp_ = false;  ///< a cancel reports the loss itself, so the finish under it reports nothing
};

/// A chain of tasks, of which one is current while the quest runs.
class Qwest : public engine::Tracked {
public:
    static constexpr std::string_view totalStartCountSavePrefix = "totalStartCount";
    /// Dialog texts of no more characters than this are not played.
    static constexpr int MinCharDialogLength = 2;

    std::string Name;  ///< unique in the list, and the key of its progress
    std::string QwestTitle;
    UniversalReward Rewards;  ///< paid on completion
    bool ShowQwestCompletePanel = false;
    float TimerValue = 0;  ///< seconds of a timed quest's countdown
    bool RepeatableQuest = false;
    int MMMarkId = -1;  ///< among the quest manager's mini-map marks
    std::vector<std::shared_ptr<BaseTask>> TasksList;
    std::weak_ptr<Qwest> ParentQwest;
    std::vector<std::shared_ptr<Qwest>> QwestTree;  ///< the quests that this one unlocks
    Vec3 StartPosition;
    Vec3 RespawnPosition;
    Quat RespawnQuaternion;
    float AdditionalStartPointRadius = 0;
    std::string StartDialog;
    std::string EndDialog;
    int AnaltyicsIdentificator = 0;

    Ref<game::MarkForMiniMap> MarkForMiniMap;  ///< found from MMMarkId when first needed

    Qwest() = default;
    explicit Qwest(std::vector<std::shared_ptr<BaseTask>> tasks);

    /// Starts it at its first task.
    void Init();
    /// Finishes the current task and starts `next`; none completes the quest.
    void MoveToTask(const std::shared_ptr<BaseTask>& next);
    /// Pays the quest out from the HUD's bar while it is on its last task.
    void btnClaimOnClick();
    /// Plays a dialog when the text is long enough to be one.
    static void StartSelectedDialog(std::string_view dialog);

    Ref<BaseTask> GetCurrentTask() const { return currentTask; }
    Ref<Object> GetQwestTarget() const { return currentTask ? currentTask->TaskTarget() : nullptr; }
    std::string GetQwestStatus() const;
    bool IsTimeQwest() const { return TimerValue > 0; }
    std::string TotalStartCountSaveKey() const;
    int TotalStartCount() const { return totalStartCount; }

    static void Describe(Description<Qwest>& type);

private:
    void SendAnalyticsOnStart();
    void Complete();
    /// Ends the countdown, pays the reward and shows it.
    void PayOut();

    Ref<BaseTask> currentTask;
    int totalStartCount = -1;
    bool finishedQuestByClaim = false;
};

/// A quest that, once completed by one of its buy tasks, offers an item for sale.
class QuestForBuyItem : public Qwest {
public:
    BuyItemReward buyItemReward;

    QuestForBuyItem() = default;
    explicit QuestForBuyItem(const Qwest& authored) : Qwest(authored) {}

    /// The move of the chain, followed by the offer when it completes the quest.
    void MoveToTask(const std::shared_ptr<BaseTask>& next);

    static void Describe(Description<QuestForBuyItem>& type);
};

}  // namespace game
