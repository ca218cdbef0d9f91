/*
 * Rebuilds the achievement rows whenever the panel is enabled. Init clears the old rows, fetches
 * the getter and chooses between the no-data message and CreateView, which clones the template
 * once for each achievement and lets SetupView fill the copy. Rows are not updated afterwards, so
 * progress made while the panel is open appears at the next opening.
 */
#include "game/ui/views/achievment_panel.h"

#include "engine/reflect/description.h"
#include "engine/ui/sprite.h"
#include "game/core/bases/extension_methods.h"
#include "game/kit/palette_color.h"
#include "game/quests/achievements/achievement.h"
#include "game/quests/achievements/achievements_info_getter.h"
#include "game/ui/views/achievement_panel_item.h"

namespace game {
namespace {

// An unassigned palette entry falls back to white instead of being dereferenced.
Color Of(const Ref<PaletteColor>& color) {
    return color ? color->color : Color::White();
}

}  // namespace

ENGINE_TYPE(AchievmentPanel);

void AchievmentPanel::Describe(Description<AchievmentPanel>& type) {
    type.Field("m_IconGem", &AchievmentPanel::m_IconGem)
        .Field("m_ColorGem", &AchievmentPanel::m_ColorGem)
        .Field("m_IconMoney", &AchievmentPanel::m_IconMoney)
        .Field("m_ColorMoney", &AchievmentPanel::m_ColorMoney)
        .Field("m_ColorText", &AchievmentPanel::m_ColorText)
        .Field("m_ColorAchieveIconLock", &AchievmentPanel::m_ColorAchieveIconLock)
        .Field("m_ColorAchieveIconUnlock", &AchievmentPanel::m_ColorAchieveIconUnlock)
        .Field("m_ColorViewLock", &AchievmentPanel::m_ColorViewLock)
        .Field("m_ColorViewUnlock", &AchievmentPanel::m_ColorViewUnlock)
        .Field("m_NoDataMessage", &AchievmentPanel::m_NoDataMessage)
        .Field("m_ContentHolder", &AchievmentPanel::m_ContentHolder)
        .Field("m_AchievementViewObject", &AchievmentPanel::m_AchievementViewObject);
}

void AchievmentPanel::Init() {
    // Without this, each opening would add a second set of rows below the first.
    DestroyChildrens(*m_ContentHolder);
    // CreateView reads this field, so it has to be set before that call.
    achievmentsGetter = AchievementsInfoGetter::Instance();
    const bool none = achievmentsGetter->GetAllAchievements().empty();
    m_NoDataMessage->SetActive(none);
    if (!none) CreateView();
}

void AchievmentPanel::CreateView() {
    for (const Ref<Achievement>& achievement : achievmentsGetter->GetAllAchievements()) {
        if (!achievement) continue;
        AchievementPanelItem& view = m_AchievementViewObject->Host().Clone(m_ContentHolder).Get<AchievementPanelItem>();
        // The copy is switched on explicitly, so the template itself can stay inactive in the
        // scene.
        view.Host().SetActive(true);
        SetupView(*achievement, view);
    }
}

void AchievmentPanel::SetupView(const Achievement& achievement, AchievementPanelItem& view) const {
    view.SetTitle(achievement.achievementName);
    view.SetInfo(achievement.achievementDiscription);
    const bool gems = achievement.Rewards.RewardInGems;
    // The flag names the currency of the one amount.
    view.SetReward(gems ? m_IconGem : m_IconMoney, Of(gems ? m_ColorGem : m_ColorMoney),
                   achievement.Rewards.MoneyReward, Of(m_ColorText));

    const Achievement::SaveLoadAchievmentStruct& state = achievement.achiveParams;
    // The same picture serves both states; only its colour tells a finished achievement from an
    // open one.
    view.SetAchieveIcon(achievement.achievementPicture,
                        Of(state.isDone ? m_ColorAchieveIconUnlock : m_ColorAchieveIconLock));
    view.SetViewColor(Of(state.isDone ? m_ColorViewUnlock : m_ColorViewLock));
    view.SetActivateCompliteIcon(state.isDone);
    // A target of 0 has no progress to measure, and a finished achievement needs none. In both
    // cases the description set above is hidden along with the bar. An open one at 3 of 10 shows
    // all of it.
    view.SetActivateProgressBar(!state.isDone && state.achiveTarget != 0);
    if (!state.isDone && state.achiveTarget != 0) view.SetProgress(state.achiveCounter, state.achiveTarget);
}

}  // namespace game
