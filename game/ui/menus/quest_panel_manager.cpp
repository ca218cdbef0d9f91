/*
 * Builds the quest page's list, with a row for each quest that GameEventManager holds, and
 * switches between the page's tabs. OnStart builds the rows unless they are marked as built, and
 * Retranslate builds them again when the localization reports ready. InitMissionPanel clones the
 * template and fills each clone through Mission's setters. The clones are kept in rows_, so a
 * rebuild removes those and leaves the content's other children alone.
 */
#include "game/ui/menus/quest_panel_manager.h"

#include "engine/base/content_gap.h"
#include "engine/reflect/description.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/localization/localization_manager.h"
#include "game/quests/model/game_event_manager.h"
#include "game/quests/model/qwest.h"

namespace game {

ENGINE_TYPE(Mission);
ENGINE_TYPE(QuestPanelManager);

void Mission::Describe(Description<Mission>& type) {
    type.Field("nameMission", &Mission::nameMission)
        .Field("moneyCount", &Mission::moneyCount)
        .Field("expCount", &Mission::expCount);
}

void Mission::SetNameMission(std::string name) {
    // The name is a key to translate, unlike the money and experience, which arrive as finished
    // numbers.
    if (nameMission) LocalizationManager::ShowTranslated(*nameMission, name, LetterCase::Upper);
}

void Mission::SetMoneyCount(std::string money) {
    if (moneyCount) moneyCount->Text = std::move(money);
}

void Mission::SetExpCount(std::string experience) {
    if (expCount) expCount->Text = std::move(experience);
}

void MissionPanel::Describe(Description<MissionPanel>& type) {
    type.Field("inited", &MissionPanel::inited)
        .Field("mission", &MissionPanel::mission)
        .Field("Content", &MissionPanel::Content);
}

void QuestPanelManager::Describe(Description<QuestPanelManager>& type) {
    type.Field("corePanels", &QuestPanelManager::corePanels)
        .Field("missionPanel", &QuestPanelManager::missionPanel)
        .Method("SelectPanelOnClick", &QuestPanelManager::SelectPanelOnClick);
}

void QuestPanelManager::OnCreate() {
    LocalizationManager::OnLocalizationIsReady().Add(this, &QuestPanelManager::Retranslate);
}

void QuestPanelManager::OnStart() {
    if (!missionPanel.inited) InitMissionPanel();
}

void QuestPanelManager::Retranslate() {
    // A signal that comes before the first build is ignored, since OnStart will build the rows
    // anyway.
    if (missionPanel.inited) InitMissionPanel();
}

// The city's quests are all known once the quest list is read, so the rows are made once.
void QuestPanelManager::InitMissionPanel() {
    for (const Ref<Object>& row : rows_) {
        // Destroyed at once, so that old rows do not stand beside the new ones. A row that is
        // already gone is skipped.
        if (row) row->DestroyNow();
    }
    rows_.clear();
    const Ref<GameEventManager> events = GameEventManager::instance;
    if (!events) return;
    // An empty quest list needs no template, so a gap is reported only when there is something to
    // show. If both references are missing, the report names missionPanel.mission.
    if (!events->allQwests.empty() && (!missionPanel.mission || !missionPanel.Content)) {
        return engine::ContentGap::Report(Host().Path(), "widget",
                                          missionPanel.mission ? "missionPanel.Content" : "missionPanel.mission");
    }
    for (const auto& quest : events->allQwests) {
        // Empty entries get no row, so RowCount can be below the size of the list: five entries
        // with one empty give four rows.
        if (!quest) continue;
        Object& row = missionPanel.mission->Host().Clone(missionPanel.Content->Host());
        // A template that is kept hidden still gives visible rows.
        row.SetActive(true);
        auto& mission = row.Get<Mission>();
        // The quest's name is the key its progress is saved under; what the player reads is its title.
        mission.SetNameMission(quest->QwestTitle.empty() ? quest->Name : quest->QwestTitle);
        mission.SetMoneyCount(std::to_string(quest->Rewards.MoneyReward));
        mission.SetExpCount(std::to_string(quest->Rewards.ExperienceReward));
        rows_.push_back(row);
    }
    missionPanel.inited = true;
}

void QuestPanelManager::SelectPanelOnClick(int index) {
    for (const Ref<Object>& panel : corePanels) {
        if (panel) panel->SetActive(false);
    }
    // All tabs are hidden by now, so an invalid index leaves none showing: with three tabs, index
    // 3 does so.
    if (engine::IsValidIndex(corePanels, index) && corePanels[index]) corePanels[index]->SetActive(true);
}

}  // namespace game
