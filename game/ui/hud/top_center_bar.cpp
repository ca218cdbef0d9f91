/*
 * Switches the top bar between three panels, of which at most one is active. OnStart picks the
 * first: none during an unfinished tutorial, else the side jobs if today's reward was claimed, or
 * the daily reward. After that SetData decides, and for a task also fills in the name and the
 * status. The name is kept untranslated in taskName_, so that ShowTaskName can write it again when
 * the localization event comes.
 */
#include "game/ui/hud/top_center_bar.h"

#include "engine/base/utf8.h"
#include "engine/reflect/description.h"
#include "engine/ui/label.h"
#include "game/localization/localization_manager.h"
#include "game/quests/tutorial/tutorial_manager.h"
#include "game/ui/daily/daily_bonuses_manager.h"

namespace game {

ENGINE_TYPE(TopCenterBar);

void TopCenterBar::Describe(Description<TopCenterBar>& type) {
    type.Field("Task_Bar", &TopCenterBar::Task_Bar)
        .Field("DailyReward_Bar", &TopCenterBar::DailyReward_Bar)
        .Field("Job_Bar", &TopCenterBar::Job_Bar)
        .Field("nameTask", &TopCenterBar::nameTask)
        .Field("statusTask", &TopCenterBar::statusTask)
        .Field("btnClaim", &TopCenterBar::btnClaim)
        .Field("pageJob", &TopCenterBar::pageJob)
        .Field("dropdownBtn_Job", &TopCenterBar::dropdownBtn_Job)
        .Field("closeBtn_Job", &TopCenterBar::closeBtn_Job)
        .Method("DropdownJobBtn_OnClick", &TopCenterBar::DropdownJobBtn_OnClick)
        .Method("CloseJobBtn_OnLcik", &TopCenterBar::CloseJobBtn_OnLcik);
}

void TopCenterBar::OnStart() {
    // Subscribed before the tutorial's early return, so that names follow the language in that
    // case too.
    LocalizationManager::OnLocalizationIsReady().Add(this, &TopCenterBar::ShowTaskName);
    const Ref<TutorialManager> tutorial = TutorialManager::instance;
    if (tutorial && !tutorial->finishedTutorial) return ShowOnly({});
    ShowOnly(DailyBonusesManager::ClaimedToday() ? Job_Bar : DailyReward_Bar);
}

void TopCenterBar::SetData(TypeBar type, const InfoPackage& package) {
    // Only a task reads the package, so callers may leave it out for the other two types.
    switch (type) {
        case TypeBar::Task: {
            ShowOnly(Task_Bar);
            taskName_ = package.name;
            ShowTaskName();
            const std::vector<Ref<Object>> icons = statusTask->Children();
            const bool claim = package.status == InfoPackage::Status::Claim;
            // The children are told apart by position alone, so their order in the scene matters.
            // With status Claim the first goes off and the second on, and with any other status
            // the reverse.
            engine::At(icons, 0)->SetActive(!claim);
            engine::At(icons, 1)->SetActive(claim);
            break;
        }
        case TypeBar::DailyReward: return ShowOnly(DailyReward_Bar);
        case TypeBar::Job: return ShowOnly(Job_Bar);
    }
}

// The name is the task's text, which the bar shows in the player's language as the quest panel does.
void TopCenterBar::ShowTaskName() {
    if (!nameTask) return;
    nameTask->Text = engine::ToUpper(LocalizationManager::Translated(taskName_));
}

void TopCenterBar::ShowOnly(const Ref<Object>& bar) {
    // Bars that are not set are skipped. An empty argument equals none of those that are, so
    // ShowOnly({}) hides them all.
    for (const Ref<Object>& each : {Task_Bar, DailyReward_Bar, Job_Bar}) {
        if (each) each->SetActive(each == bar);
    }
}

void TopCenterBar::ShowJobPage(bool open) {
    pageJob->SetActive(open);
    closeBtn_Job->SetActive(open);
    // The two buttons trade places: an open page offers only the closing one, a closed page only
    // the dropdown.
    dropdownBtn_Job->SetActive(!open);
}

}  // namespace game
