#pragma once

#include "game/player/stats/upgrade_list.h"
#include "game/player/upgrades/stat_lists.h"
#include "game/player/upgrades/upgrade_views.h"

namespace engine {
class SoundSource;
}  // namespace engine

namespace game {

class TabViewController;

/// The upgrade screen: lists the stats in tabs, and spends upgrade points on them.
class UpgradeManager : public Component {
public:
    Color m_ColorCanRaise;
    Color m_ColorCanNotRaise;
    std::vector<Ref<UpgradeGroup>> m_StatGroups;  ///< one for each tab
    Ref<StatIconList> m_StatDefenition;
    Ref<UpgradeList> m_StatList;  ///< the player's own table
    Ref<TabViewController> m_TabController;
    Ref<engine::SoundSource> uiAudioSource;

    // Templates, each with the parent of its copies.
    Ref<StatGroupButton> m_StatGroupButtonObject;
    Ref<Object> m_TabButtonHolder;
    Ref<StatItemView> m_StatItemViewObject;
    Ref<Object> m_ContentHolder;
    Ref<PageStatItemView> m_PageContainer;
    Ref<Object> m_PageInfo;

    void SetGroup(int index);
    /// Never true for a stat without a row in the table.
    bool CanRaiseStat(StatsList stat) const;
    void RaiseStat(StatsList stat);

    static void Describe(Description<UpgradeManager>& type);

private:
    struct StatViewStruct {
        Ref<StatItemView> view;
        StatsList stat;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnSPvalueChange(int) { UpdateViews(); }

    void Init();
    void InitTabButtons();
    void CreateView();
    void AddRow(StatsList stat);
    void AddPage(StatItemView& row, StatsList stat, const StatIcon& definition);
    void Select(Ref<StatItemView> row);
    void UpdateViews();

    int MostPoints(StatsList stat) const;
    std::string TabName() const { return engine::At(m_StatGroups, m_CurrentGroup)->Name(); }
    void PlayClick();

    std::vector<StatViewStruct> m_Records;
    int m_CurrentGroup = 0;
};

}  // namespace game
