#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine

namespace game {

class Qwest;

/// One row of the quest page.
class Mission : public Component {
public:
    Ref<engine::Label> nameMission;

    void SetNameMission(std::string name);

    static void Describe(Description<Mission>& type);
};

/// The rows of the quest page: a template, and the rectangle that its copies go into.
struct MissionPanel {
    Ref<game::Mission> mission;
    Ref<engine::Widget> Content;

    static void Describe(Description<MissionPanel>& type);
};

/// Lists the player's quests on the menu's quest page, a row each, whenever the page opens.
class QuestPanelManager : public Component {
public:
    MissionPanel missionPanel;
    Ref<Object> emptyNote;  ///< shown while there is no quest

    void InitMissionPanel();
    int RowCount() const { return static_cast<int>(rows_.size()); }

    static void Describe(Description<QuestPanelManager>& type);

private:
    void OnEnable() override { InitMissionPanel(); }

    std::vector<Ref<Qwest>> allQuests;
    std::vector<Ref<Object>> rows_;
};

}  // namespace game
