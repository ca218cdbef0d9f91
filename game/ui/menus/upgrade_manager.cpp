/*
 * Builds the upgrade screen and spends upgrade points. Enabling it makes one tab for each stat
 * group and opens the first; SetGroup then rebuilds the rows and their pages for the chosen group
 * and fills in the numbers. Pressing a page's raise button leads to RaiseStat, which spends a
 * point, stores the new level and redraws. m_Records ties the live rows to their stats and is what
 * Select and UpdateViews walk, while m_CurrentGroup also names the tab in analytics events.
 */
#include "game/ui/menus/upgrade_manager.h"

#include "engine/audio/sound_source.h"
#include "engine/base/utf8.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/bases/extension_methods.h"
#include "game/core/profile/profile_transaction.h"
#include "game/kit/tab_view_controller.h"
#include "game/localization/localization_manager.h"
#include "game/player/player.h"
#include "game/player/stats/player_info_manager.h"
#include "game/player/stats/stats_manager.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/services/analytics/app_event_tracker.h"

namespace game {
namespace {

using ActionName = Feature_UPGRADE::ACTION_NAME;
using ActionType = Feature_UPGRADE::ACTION_TYPE;

constexpr char kNoUpgrade[] = "none";

}  // namespace

ENGINE_TYPE(UpgradeManager);

void UpgradeManager::Describe(Description<UpgradeManager>& type) {
    type.Field("m_ColorCanRaise", &UpgradeManager::m_ColorCanRaise)
        .Field("m_ColorCanNotRaise", &UpgradeManager::m_ColorCanNotRaise)
        .Field("m_StatGroups", &UpgradeManager::m_StatGroups)
        .Field("m_StatDefenition", &UpgradeManager::m_StatDefenition)
        .Field("m_StatList", &UpgradeManager::m_StatList)
        .Field("m_TabController", &UpgradeManager::m_TabController)
        .Field("uiAudioSource", &UpgradeManager::uiAudioSource)
        .Field("m_StatGroupButtonObject", &UpgradeManager::m_StatGroupButtonObject)
        .Field("m_TabButtonHolder", &UpgradeManager::m_TabButtonHolder)
        .Field("m_StatItemViewObject", &UpgradeManager::m_StatItemViewObject)
        .Field("m_ContentHolder", &UpgradeManager::m_ContentHolder)
        .Field("m_PageContainer", &UpgradeManager::m_PageContainer)
        .Field("m_PageInfo", &UpgradeManager::m_PageInfo)
        .Method("SetGroup", &UpgradeManager::SetGroup);
}

void UpgradeManager::OnEnable() {
    Init();
    // Points can change outside this screen too, so the rows are redrawn on each notice. OnDisable
    // must remove the same object and method pair.
    PlayerInfoManager::Instance()->AddOnValueChangedEvent(PlayerInfoType::UpgradePoints,
                                                          {this, &UpgradeManager::OnSPvalueChange});
}

void UpgradeManager::OnDisable() {
    // Reads the plain instance and tests it, since the wallet may already be gone when the scene
    // is torn down.
    if (const Ref<PlayerInfoManager> wallet = PlayerInfoManager::instance) {
        wallet->RemoveOnValueChangedEvent(PlayerInfoType::UpgradePoints, {this, &UpgradeManager::OnSPvalueChange});
    }
    AppEventTracker::Push_UpgradeEvent(kNoUpgrade, TabName(), ActionName::NONE, ActionType::_end);
}

void UpgradeManager::Init() {
    m_CurrentGroup = 0;
    // Without the interactions manager nothing is built, and what an earlier enabling built is
    // left as it was.
    if (!PlayerInteractionsManager::instance) return;
    InitTabButtons();
    SetGroup(m_CurrentGroup);
}

// Starts from an empty holder and an empty controller, because Init runs at each enabling and
// would otherwise add a second set of tabs.
void UpgradeManager::InitTabButtons() {
    DestroyChildrens(*m_TabButtonHolder);
    m_TabController->Clear();
    for (int i = 0; i < engine::Count(m_StatGroups); ++i) {
        const UpgradeGroup& group = *engine::At(m_StatGroups, i);
        const StatGroupButton& tab = CloneWith(*m_StatGroupButtonObject, m_TabButtonHolder);
        tab.Host().SetName(group.Name());
        tab.m_Icon->Sprite = group.m_Icon;
        m_TabController->AddIconObserver({tab.m_Icon, tab.m_Icon->Host(), tab.Host()});
        m_TabController->AddTabObserver({tab.m_Background, tab.m_Background->Host(), tab.Host()});
        // The index is captured by value, so each tab keeps its own group. The click sound is
        // played here and not in SetGroup, which keeps the opening of the first tab silent.
        tab.m_Button->Clicked.Add(this, [this, i] {
            SetGroup(i);
            PlayClick();
        });
    }
}

// The index must be a valid place in m_StatGroups. The controller and this class are given the
// same index, and UpdateViews has to follow CreateView because new rows carry no progress yet.
void UpgradeManager::SetGroup(int index) {
    m_TabController->m_CurrentTab = m_CurrentGroup = index;
    CreateView();
    UpdateViews();
}

void UpgradeManager::CreateView() {
    DestroyChildrens(*m_ContentHolder);
    DestroyChildrens(*m_PageInfo);
    // The old views have just been destroyed, so their records must go before UpdateViews or
    // Select walks the list again.
    m_Records.clear();
    for (const StatsList stat : *engine::At(m_StatGroups, m_CurrentGroup)) AddRow(stat);
    AppEventTracker::Push_UpgradeEvent(kNoUpgrade, TabName(), ActionName::_click_tab, ActionType::_action);
}

void UpgradeManager::AddRow(StatsList stat) {
    const StatIcon definition = m_StatDefenition->GetDefinition(stat);
    const Ref<StatItemView> row = CloneWith(*m_StatItemViewObject, m_ContentHolder);
    row->Host().SetName(engine::EnumName(stat));
    row->m_Icon->Sprite = definition.icon;
    row->m_RaiseButton->Clicked.Add(this, [this, row] { Select(row); });
    // A copy that already has a page keeps it; UpdateViews relies on each recorded row having one.
    if (!row->pageStatItemView) AddPage(*row, stat, definition);
    m_Records.push_back({row, stat});
}

void UpgradeManager::AddPage(StatItemView& row, StatsList stat, const StatIcon& definition) {
    PageStatItemView& page = CloneWith(*m_PageContainer, m_PageInfo);
    page.m_Icon->Sprite = definition.icon;
    LocalizationManager::Instance()->Show(*page.m_NameLabel, engine::ToUpper(definition.statShowName));
    // The image reference is copied into the handler, since row is only a reference parameter and
    // must not be captured as such.
    page.m_RaiseButton->Clicked.Add(this, [this, look = row.activableImage, stat] {
        look->SetState(true);
        RaiseStat(stat);
        PlayClick();
    });
    row.pageStatItemView = page;
}

// Passes true to the one matching row and false to the rest, so at most one row is selected.
void UpgradeManager::Select(Ref<StatItemView> row) {
    for (const StatViewStruct& record : m_Records) record.view->SetSelected(record.view == row);
}

void UpgradeManager::UpdateViews() {
    for (const auto& [view, stat] : m_Records) {
        const bool raisable = CanRaiseStat(stat);
        view->pageStatItemView->SetProgress(StatsManager::GetStat(stat), MostPoints(stat));
        view->pageStatItemView->SetRaisable(raisable, raisable ? m_ColorCanRaise : m_ColorCanNotRaise);
    }
}

// The first value belongs to level 0, so the highest level is one less than the count: six values
// give 5. A stat without a row gives 0.
int UpgradeManager::MostPoints(StatsList stat) const {
    const StatsMas* row = m_StatList->GetStatMas(stat);
    return row ? engine::Count(row->values) - 1 : 0;
}

bool UpgradeManager::CanRaiseStat(StatsList stat) const {
    // Clamping the level to 0 keeps a stat without a row from being raised. With a stored level of
    // -1 and a highest level of 0, -1 < 0 would pass, but 0 < 0 does not.
    return PlayerInfoManager::UpgradePoints() > 0 && std::max(StatsManager::GetStat(stat), 0) < MostPoints(stat);
}

void UpgradeManager::RaiseStat(StatsList stat) {
    // Besides guarding the points, this check proves that the stat has a row in the table, which
    // the event below dereferences without a test.
    if (!CanRaiseStat(stat)) return;
    {
        // The point is spent with the step that it buys, or not at all.
        const ProfileTransaction raise;
        PlayerInfoManager::Add(PlayerInfoType::UpgradePoints, -1);
        StatsManager::SaveStat(stat, StatsManager::GetStat(stat) + 1);
    }
    // Comes after the inner block, so the transaction object is gone and both writes are made
    // before the player's stats and the rows are refreshed. The redraw covers all rows, since
    // spending the last point makes the others unraisable too.
    PlayerInteractionsManager::Instance()->Player()->UpdateStats(true);
    UpdateViews();
    AppEventTracker::Push_UpgradeEvent(m_StatList->GetStatMas(stat)->name, TabName(), ActionName::_click_upgrade,
                                       ActionType::_action);
}

void UpgradeManager::PlayClick() {
    if (uiAudioSource) uiAudioSource->Play();
}

}  // namespace game
