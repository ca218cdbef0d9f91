#include "game/ui/menus/quest_panel_manager.h"

#include "engine/base/utf8.h"
#include "engine/reflect/description.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/quests/model/game_event_manager.h"
#include "game/quests/model/qwest.h"

namespace game {

ENGINE_TYPE(Mission);
ENGINE_TYPE(QuestPanelManager);

void Mission::Describe(Description<Mission>& type) {
    type.Field("nameMission", &Mission::nameMission);
}

void Mission::SetNameMission(std::string name) {
    nameMission->Text = std::move(name);
}

void MissionPanel::Describe(Description<MissionPanel>& type) {
    type.Field("mission", &MissionPanel::mission).Field("Content", &MissionPanel::Content);
}

void QuestPanelManager::Describe(Description<QuestPanelManager>& type) {
    type.Field("missionPanel", &QuestPanelManager::missionPanel).Field("emptyNote", &QuestPanelManager::emptyNote);
}

// The list is made anew on every opening, since quests start and end while the page is closed.
void QuestPanelManager::InitMissionPanel() {
    for (const Ref<Object>& row : rows_) {
        if (row) row->DestroyNow();
    }
    rows_.clear();
    const Ref<GameEventManager> events = GameEventManager::instance;
    allQuests = events ? events->ActiveQwests : std::vector<Ref<Qwest>>{};
    for (const Ref<Qwest>& quest : allQuests) {
        if (!quest) continue;
        Object& row = missionPanel.mission->Host().Clone(missionPanel.Content->Host());
        row.SetActive(true);
        row.Get<Mission>().SetNameMission(engine::ToUpper(quest->Name));
        rows_.push_back(row);
    }
    if (emptyNote) emptyNote->SetActive(rows_.empty());
}

}  // namespace game
