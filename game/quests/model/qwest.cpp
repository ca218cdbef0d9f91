#include "game/quests/model/qwest.h"

#include "engine/reflect/description.h"
#include "engine/ui/button.h"
#include "game/core/profile/base_profile.h"
#include "game/quests/model/game_event_manager.h"
#include "game/ui/hud/in_game_log_manager.h"
#include "game/ui/hud/top_center_bar.h"

namespace game {

ENGINE_TYPE(BaseTask);
ENGINE_TYPE(Qwest);
[[maybe_unused]] static const bool kProgressKept =
    BaseProfile::KeepsProgress(&BaseProfile::ClearValuesNamedBy<QwestProfileList>);

namespace {

std::string KeyOf(QwestProfileList key) {
    return std::string(engine::EnumName(key));
}

void Feed(MessageType type, std::string_view text) {
    if (const Ref<InGameLogManager> log = InGameLogManager::instance) log->RegisterNewMessage(type, text);
}

}  // namespace

std::map<std::string, bool> QwestProfile::QwestStatus() {
    return BaseProfile::ResolveValue(KeyOf(QwestProfileList::QwestStatus), std::map<std::string, bool>{});
}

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
    const Ref<TopCenterBar> bar = TopCenterBar::instance;
    if (!bar) return;
    const bool last = NextTask.expired();
    bar->SetData(TopCenterBar::TypeBar::Task,
                 {TaskText, last ? InfoPackage::Status::Claim : InfoPackage::Status::Processing});
    if (last && bar->btnClaim && CurrentQwest) {
        if (const Ref<engine::Button> claim = bar->btnClaim->Find<engine::Button>())
            claim->Clicked.AddOnce(CurrentQwest.Get(), &Qwest::btnClaimOnClick);
    }
}

void BaseTask::Cancel() {
    Target = nullptr;
}

void BaseTask::Finished(bool) {
    Target = nullptr;
}

void BaseTask::MoveOn() const {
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
    for (const std::shared_ptr<BaseTask>& task : TasksList) task->Init(*this);
    Feed(MessageType::QuestStart, QwestTitle);
    currentTask = TasksList.front().get();
    currentTask->TaskStart();
    SendAnalyticsOnStart();
}

void Qwest::MoveToTask(const std::shared_ptr<BaseTask>& next) {
    if (finishedQuestByClaim) return;
    if (currentTask) currentTask->Finished();
    if (!next) return Complete();
    currentTask = next.get();
    if (IsTimeQwest() && next->AdditionalTimer > 0)
        Feed(MessageType::AddQuestTime, std::to_string(static_cast<int>(next->AdditionalTimer)));
    next->TaskStart();
    if (const Ref<GameEventManager> manager = GameEventManager::instance) manager->RefreshQwestArrow();
}

void Qwest::Complete() {
    Feed(MessageType::QuestFinished, QwestTitle);
    if (const Ref<GameEventManager> manager = GameEventManager::instance) manager->QwestResolved(*this, true);
}

void Qwest::btnClaimOnClick() {
    const Ref<GameEventManager> manager = GameEventManager::instance;
    // Every quest that reached its last task listens to the one button; only the quest under way is paid.
    if (!manager || !manager->IsActive(*this) || !currentTask || !currentTask->NextTask.expired()) return;
    finishedQuestByClaim = true;
    manager->QwestResolved(*this, false);
}

std::string Qwest::GetQwestStatus() const {
    return QwestTitle + ": " + (currentTask ? currentTask->TaskStatus() : std::string());
}

std::string Qwest::TotalStartCountSaveKey() const {
    return std::string(totalStartCountSavePrefix) + std::to_string(AnaltyicsIdentificator);
}

void Qwest::SendAnalyticsOnStart() {
    if (totalStartCount < 0) totalStartCount = BaseProfile::ResolveValue(TotalStartCountSaveKey(), 0);
    BaseProfile::StoreValue(++totalStartCount, TotalStartCountSaveKey());
}

void Qwest::Describe(Description<Qwest>& type) {
    type.Named("Game.GlobalComponent.Qwest.Qwest")
        .Field("Name", &Qwest::Name)
        .Field("QwestTitle", &Qwest::QwestTitle)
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

}  // namespace game
