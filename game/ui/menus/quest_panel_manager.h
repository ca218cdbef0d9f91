#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine

namespace game {

class Qwest;

/// One row of the list of all quests: the quest's name and what it pays.
class Mission : public Component {
public:
    Ref<engine::Label> nameMission;
    Ref<engine::Label> moneyCount;
    Ref<engine::Label> expCount;

    void SetNameMission(std::string name);
    void SetMoneyCount(std::string money);
    void SetExpCount(std::string experience);

    static void Describe(Description<Mission>& type);
};

/// The rows of the list of all quests: a template, and the rectangle that its copies go into.
struct MissionPanel {
    bool inited = false;
    Ref<game::Mission> mission;
    Ref<engine::Widget> Content;

    static void Describe(Description<MissionPanel>& type);
};

/// The quest page: its tabs, one of which lists every quest of the city with its pay.
class QuestPanelManager : public Component {
public:
    std::vector<Ref<Object>> corePanels;  ///< the page's tabs
    MissionPanel missionPanel;

    void InitMissionPanel();
    /// Shows the tab at that index and hides the others.
    void SelectPanelOnClick(int index);

    int RowCount() const { return static_cast<int>(rows_.size()); }

    static void Describe(Description<QuestPanelManager>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    /// The rows are written in the language of the moment, and again in each that follows.
    void Retranslate();

    std::vector<Ref<Object>> rows_;
};

}  // namespace game
