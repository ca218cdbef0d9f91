/*
 * Carries a quest through its tasks and pays for it. Init readies all tasks and starts the first;
 * a task then calls MoveOn or FallBack, and MoveToTask finishes the current task and starts the
 * one it is given, or completes the quest when given none. The claim button is a second way to the
 * pay, open during the last task. Both ways pay through PayOut and then report to GameEventManager
 * inside one ProfileTransaction. The quest record and the start counts are kept in the profile.
 */
#include "game/quests/model/qwest.h"

#include "engine/reflect/description.h"
#include "engine/ui/button.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/profile_transaction.h"
#include "game/events/message_feed.h"
#include "game/quests/dialogs/dialog_manager.h"
#include "game/quests/hud/task_bar.h"
#include "game/quests/model/game_event_manager.h"
#include "game/quests/rewards/quest_reward_screen.h"
#include "game/quests/rewards/qwest_complete_view_controller.h"
#include "game/quests/rewards/qwest_timer_manager.h"
#include "game/quests/tutorial/tutorial_manager.h"
#include "game/services/analytics/app_event_tracker.h"

namespace game {

ENGINE_TYPE(BaseTask);
ENGINE_TYPE(Qwest);
ENGINE_TYPE(QuestForBuyItem);
// Evaluated for its side effect as the program loads: it hands BaseProfile the function that
// clears the values named by QwestProfileList. The constant itself is not read here.
[[maybe_unused]] static const bool kProgressKept =
    BaseProfile::KeepsProgress(&BaseProfile::ClearValuesNamedBy<QwestProfileList>);

namespace {

// The enumerator's name is the stored key, so renaming one leaves its saved value behind.
std::string KeyOf(QwestProfileList key) {
    return std::string(engine::EnumName(key));
}

/// The HUD's countdown when it belongs to that quest.
Ref<QwestTimerManager> CountdownOf(const Qwest& quest) {
    // Null unless the countdown runs for this very quest, so callers cannot lengthen or end the
    // time of another.
    const Ref<QwestTimerManager> timer = QwestTimerManager::Instance();
    return timer->Counting() && timer->CurrentQwest().Get() == &quest ? timer : nullptr;
}

Ref<QwestCompleteViewController> CompletePanel() {
    const Ref<QuestRewardScreen> screen = QuestRewardScreen::instance;
    return screen ? screen->CompletePanel() : nullptr;
}

constexpr std::string_view kOfferHeading = "We are offering you the following goods:";

using LevelAction = Feature_LEVEL_STATUS::ACTION_NAME;
using LevelResult = Feature_LEVEL_STATUS::RESULT;
using StepAction = Feature_TUTORIAL::ACTION_NAME;

/// While the tutorial runs, its tasks are reported as its steps; a scene without one has no tutorial under way.
bool DuringTutorial() {
    const Ref<TutorialManager> tutorial = TutorialManager::instance;
    return tutorial && !tutorial->finishedTutorial;
}

}  // namespace

std::map<std::string, bool> QwestProfile::QwestStatus() {
    return BaseProfile::ResolveValue(KeyOf(QwestProfileList::QwestStatus), std::map<std::string, bool>{});
}

// Replaces the whole map, so a caller must read it, add its quest and store the result, or the
// earlier records are lost.
void QwestProfile::SetQwestStatus(const std::map<std::string, bool>& done) {
    BaseProfile::StoreValue(done, KeyOf(QwestProfileList::QwestStatus));
}

bool QwestProfile::QwestArrow() {
    return BaseProfile::ResolveValue(KeyOf(QwestProfileList::QwestArrow), true);
}

void QwestProfile::SetQwestArrow(bool shown) {
    BaseProfile::StoreValue(shown, KeyOf(QwestProfileList::QwestArrow));
}

void BaseTask::TaskStart() {
    const Ref<GameEventManager> manager = GameEventManager::instance;
    if (!manager || !manager->MassacreTaskActive) StartDialog(DialogData);
    if (DuringTutorial()) {
        AppEventTracker::PushEvenTutorial(TaskText, StepAction::_start);
    } else {
        AppEventTracker::Push_DropUser(TaskText, LevelAction::_start);
    }
    const Ref<TaskBar> bar = TaskBar::instance;
    if (!bar) return;
    // The link is weak, so it counts as expired both when no next task was set and when that task
    // no longer exists.
    const bool last = NextTask.expired();
    bar->SetData(TaskBar::TypeBar::Task,
                 {TaskText, last ? InfoPackage::Status::Claim : InfoPackage::Status::Processing});
    const Ref<Object> claimButton = bar->ClaimButton();
    if (last && claimButton && CurrentQwest) {
        if (const Ref<engine::Button> claim = claimButton->Find<engine::Button>())
            claim->Clicked.AddOnce(CurrentQwest.Get(), &Qwest::btnClaimOnClick);
    }
}

void BaseTask::Init(Qwest& qwest) {
    CurrentQwest = qwest;
    // A cancel whose finish threw is over by the time the quest starts again.
    givingUp_ = false;
}

// A task given up lets go of all it placed or held through its kind's finish, as a failed one does; only its quest
// is not put back.
void BaseTask::Cancel() {
    // Finished reads and clears this flag and then skips its own report, so a cancelled task is
    // reported once, by the line below, as lost.
    givingUp_ = true;
    Finished(false);
    AppEventTracker::Push_DropUser(TaskText, LevelAction::_finish, LevelResult::_lose);
}

void BaseTask::Finished(bool onSucces) {
    underWay_.End();
    if (onSucces) StartDialog(EndDialogData);
    Target = nullptr;
    // Cleared as it is read, so that a later finish of the same task reports again.
    if (std::exchange(givingUp_, false)) return;
    if (DuringTutorial()) {
        AppEventTracker::PushEvenTutorial(TaskText, StepAction::_finish);
    } else {
        AppEventTracker::Push_DropUser(TaskText, LevelAction::_finish,
                                       onSucces ? LevelResult::_win : LevelResult::_lose);
    }
}

void BaseTask::StartDialog(std::string_view dialog) const {
    Qwest::StartSelectedDialog(dialog);
}

void BaseTask::MoveOn() const {
    // Needs Init to have set CurrentQwest. A last task has no NextTask, so the lock gives null,
    // which MoveToTask takes as the quest's end.
    CurrentQwest->MoveToTask(NextTask.lock());
}

void BaseTask::FallBack() const {
    CurrentQwest->MoveToTask(PrevTask.lock());
}

void BaseTask::Describe(Description<BaseTask>& type) {
    type.Named("Game.GlobalComponent.Qwest.BaseTask")
        .Field("TaskText", &BaseTask::TaskText)
        .Field("NextTask", &BaseTask::NextTask)
        .Field("PrevTask", &BaseTask::PrevTask)
        .Field("AdditionalTimer", &BaseTask::AdditionalTimer)
        .Field("DialogData", &BaseTask::DialogData)
        .Field("EndDialogData", &BaseTask::EndDialogData);
}

Qwest::Qwest(std::vector<std::shared_ptr<BaseTask>> tasks) : TasksList(std::move(tasks)) {
    if (!TasksList.empty()) currentTask = TasksList.front().get();
}

void Qwest::Init() {
    finishedQuestByClaim = false;
    StartSelectedDialog(StartDialog);
    for (const std::shared_ptr<BaseTask>& task : TasksList) task->Init(*this);
    if (IsTimeQwest()) QwestTimerManager::Instance()->StartCountdown(TimerValue, *this);
    MessageFeed::Tell(MessageType::QuestStart, QwestTitle);
    // Set before TaskStart, as a task that is done at once moves the quest on from inside that
    // call, and MoveToTask finishes whatever currentTask names.
    currentTask = TasksList.front().get();
    currentTask->TaskStart();
    SendAnalyticsOnStart();
}

void Qwest::MoveToTask(const std::shared_ptr<BaseTask>& next) {
    // A claimed quest is already paid; a task that still tries to move it on must not complete it
    // again.
    if (finishedQuestByClaim) return;
    if (currentTask) currentTask->Finished();
    if (!next) return Complete();
    currentTask = next.get();
    if (IsTimeQwest() && next->AdditionalTimer > 0) {
        if (const Ref<QwestTimerManager> timer = CountdownOf(*this)) timer->currentTimerValue += next->AdditionalTimer;
        // The message shows whole seconds only: 12.5 adds 12.5 to the countdown but is told as 12.
        MessageFeed::Tell(MessageType::AddQuestTime, std::to_string(static_cast<int>(next->AdditionalTimer)));
    }
    next->TaskStart();
    if (const Ref<GameEventManager> manager = GameEventManager::instance) manager->RefreshQwestArrow();
}

void Qwest::Complete() {
    StartSelectedDialog(EndDialog);
    MessageFeed::Tell(MessageType::QuestFinished, QwestTitle);
    // The reward and the quest's being done land together.
    const ProfileTransaction completion;
    PayOut();
    if (const Ref<GameEventManager> manager = GameEventManager::instance) manager->QwestResolved(*this, true);
}

void Qwest::btnClaimOnClick() {
    const Ref<GameEventManager> manager = GameEventManager::instance;
    // Every quest that reached its last task listens to the one button; only the quest under way is paid.
    if (!manager || !manager->IsActive(*this) || !currentTask || !currentTask->NextTask.expired()) return;
    // Set before the pay, so that a later move by the still current task returns at once instead
    // of completing the quest a second time. Init clears it for the next run.
    finishedQuestByClaim = true;
    const ProfileTransaction completion;
    PayOut();
    manager->QwestResolved(*this, false);
}

void Qwest::PayOut() {
    if (IsTimeQwest()) {
        if (const Ref<QwestTimerManager> timer = CountdownOf(*this)) timer->EndCountdown();
    }
    Rewards.GiveReward();
    // Concerns the panel alone; the reward has been given by now whether or not it is shown.
    if (!ShowQwestCompletePanel) return;
    if (const Ref<QwestCompleteViewController> panel = CompletePanel()) panel->Show(Rewards);
}

void Qwest::StartSelectedDialog(std::string_view dialog) {
    // A text no longer than the limit, an empty one included, counts as no dialog and raises no
    // error.
    if (dialog.size() <= MinCharDialogLength) return;
    const Ref<DialogManager> dialogs = DialogManager::Instance();
    try {
        dialogs->StartDialog(dialog);
    } catch (const engine::Error& error) {
        // A dialog that cannot be read is left out; the quest goes on without it.
        Log::Error("A quest's dialog cannot be read: {}", error.what());
    }
}

// The base runs first, so the quest is completed and its reward panel shown before the offer. A
// move to another task brings no offer.
void QuestForBuyItem::MoveToTask(const std::shared_ptr<BaseTask>& next) {
    Qwest::MoveToTask(next);
    if (next || !buyItemReward.isBuyRewardActive) return;
    if (const Ref<QwestCompleteViewController> panel = CompletePanel())
        panel->ShowBuyItemPanel(std::string(kOfferHeading), buyItemReward);
}

std::string Qwest::GetQwestStatus() const {
    return QwestTitle + ": " + (currentTask ? currentTask->TaskStatus() : std::string());
}

// Quests with the same AnaltyicsIdentificator share one stored count.
std::string Qwest::TotalStartCountSaveKey() const {
    return std::string(totalStartCountSavePrefix) + std::to_string(AnaltyicsIdentificator);
}

// Only stores a count; nothing is sent from here. A negative count means not yet read: with 4
// stored, the first start reads 4 and stores 5, and the next stores 6 without reading the profile
// again.
void Qwest::SendAnalyticsOnStart() {
    if (totalStartCount < 0) totalStartCount = BaseProfile::ResolveValue(TotalStartCountSaveKey(), 0);
    BaseProfile::StoreValue(++totalStartCount, TotalStartCountSaveKey());
}

void Qwest::Describe(Description<Qwest>& type) {
    type.Named("Game.GlobalComponent.Qwest.Qwest")
        .Field("Name", &Qwest::Name)
        .Field("QwestTitle", &Qwest::QwestTitle)
        .Field("Rewards", &Qwest::Rewards)
        .Field("ShowQwestCompletePanel", &Qwest::ShowQwestCompletePanel)
        .Field("TimerValue", &Qwest::TimerValue)
        .Field("RepeatableQuest", &Qwest::RepeatableQuest)
        .Field("MMMarkId", &Qwest::MMMarkId)
        .Field("TasksList", &Qwest::TasksList)
        .Field("ParentQwest", &Qwest::ParentQwest)
        .Field("QwestTree", &Qwest::QwestTree)
        .Field("StartPosition", &Qwest::StartPosition)
        .Field("RespawnPosition", &Qwest::RespawnPosition)
        .Field("RespawnQuaternion", &Qwest::RespawnQuaternion)
        .Field("AdditionalStartPointRadius", &Qwest::AdditionalStartPointRadius)
        .Field("StartDialog", &Qwest::StartDialog)
        .Field("EndDialog", &Qwest::EndDialog)
        .Field("AnaltyicsIdentificator", &Qwest::AnaltyicsIdentificator);
}

void QuestForBuyItem::Describe(Description<QuestForBuyItem>& type) {
    type.Extends<Qwest>()
        .Named("Game.GlobalComponent.Qwest.QuestForBuyItem")
        .Field("buyItemReward", &QuestForBuyItem::buyItemReward);
}

}  // namespace game
