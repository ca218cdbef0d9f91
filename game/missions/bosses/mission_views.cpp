/*
 * Fills the mission windows from a mission's config and animates the boss's bar. The start and
 * defeat windows share ShowTexts, and the start window also builds its reward list by writing each
 * reward into one template and cloning it. The bar's shake is driven by a timer that SetValue
 * restarts and OnFrame advances.
 */
#include "game/missions/bosses/mission_views.h"

#include "engine/reflect/description.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "game/localization/localization_manager.h"
#include "game/missions/bosses/mission_config.h"

namespace game {

ENGINE_TYPE(RewardView);
ENGINE_TYPE(StartMissionView);
ENGINE_TYPE(DefeatMissionView);
ENGINE_TYPE(BossView);

namespace {

/// The mission's icon, title and translated texts, in the current language's font.
void ShowTexts(const MissionConfigBase& mission, engine::Image& icon, engine::Label& title, engine::Label& definition,
               engine::Label& objective) {
    icon.Sprite = mission.icon;
    // The title is shown as it stands in the config; only the two texts below go through
    // translation.
    title.Text = mission.title;
    LocalizationManager::ShowTranslated(definition, mission.definition);
    LocalizationManager::ShowTranslated(objective, mission.objective);
}

}  // namespace

void RewardView::Describe(Description<RewardView>& type) {
    type.Field("m_Icon", &RewardView::m_Icon).Field("m_Label", &RewardView::m_Label);
}

void RewardView::SetIcon(Ref<engine::Sprite> sprite, Color color) {
    SetIcon(sprite);
    m_Icon->Color = color;
}

// Keeps the tint set last, so a caller that needs a certain colour uses the other overload.
void RewardView::SetIcon(Ref<engine::Sprite> sprite) {
    m_Icon->Sprite = sprite;
}

void RewardView::SetLabel(std::string text) {
    m_Label->Text = std::move(text);
}

void StartMissionView::Describe(Description<StartMissionView>& type) {
    type.Field("m_Icon", &StartMissionView::m_Icon)
        .Field("m_TitleLabel", &StartMissionView::m_TitleLabel)
        .Field("m_DefinitionLabel", &StartMissionView::m_DefinitionLabel)
        .Field("m_ObjectiveLabel", &StartMissionView::m_ObjectiveLabel)
        .Field("m_RewardHolder", &StartMissionView::m_RewardHolder);
}

void StartMissionView::Fill(const MissionConfigBase& mission, RewardView& rewardTemplate) {
    ShowTexts(mission, *m_Icon, *m_TitleLabel, *m_DefinitionLabel, *m_ObjectiveLabel);
    // Clears the rewards of the mission shown before. Going from the last child down keeps the
    // remaining indexes valid: three children are visited as 2, 1, 0, and with none the body is
    // skipped.
    for (int index = m_RewardHolder->ChildCount(); index-- > 0;) m_RewardHolder->Child(index).Destroy();
    for (const Ref<MissionReward>& reward : mission.m_RewardList) {
        // The template itself is changed before each copy, so icon, colour and title must all be
        // set every time or the previous reward's would carry over.
        rewardTemplate.SetIcon(reward->icon, reward->iconColor);
        rewardTemplate.SetLabel(reward->title);
        rewardTemplate.Host().Clone(m_RewardHolder).SetActive(true);
    }
}

void DefeatMissionView::Describe(Description<DefeatMissionView>& type) {
    type.Field("m_Icon", &DefeatMissionView::m_Icon)
        .Field("m_TitleLabel", &DefeatMissionView::m_TitleLabel)
        .Field("m_DefinitionLabel", &DefeatMissionView::m_DefinitionLabel)
        .Field("m_ObjectiveLabel", &DefeatMissionView::m_ObjectiveLabel);
}

void DefeatMissionView::Fill(const MissionConfigBase& mission) {
    ShowTexts(mission, *m_Icon, *m_TitleLabel, *m_DefinitionLabel, *m_ObjectiveLabel);
}

void BossView::Describe(Description<BossView>& type) {
    type.Field("m_Icon", &BossView::m_Icon)
        .Field("m_Label", &BossView::m_Label)
        .Field("m_Slider", &BossView::m_Slider)
        .Field("m_Holder", &BossView::m_Holder)
        .Field("m_ShakePower", &BossView::m_ShakePower)
        .Field("m_ShakeSpeed", &BossView::m_ShakeSpeed)
        .Field("m_OffsetX", &BossView::m_OffsetX)
        .Field("m_OffsetY", &BossView::m_OffsetY);
}

void BossView::SetValue(float value) {
    m_Slider->SetValue(value);
    // A hit during a shake starts it over from 0, while a full bar leaves the timer as it is.
    if (value < 1) m_TimerShake = 0;
}

// A timer of 1 or more means at rest. At a speed of 2 the timer gains 2 a second, so a shake lasts
// about half a second.
void BossView::OnFrame() {
    if (m_TimerShake >= 1) return;
    m_Holder->SetLocalPosition(
        {m_OffsetX.Evaluate(m_TimerShake) * m_ShakePower, m_OffsetY.Evaluate(m_TimerShake) * m_ShakePower, 0});
    m_TimerShake += Time::Delta() * m_ShakeSpeed;
    // Puts the holder back at its local origin, as the curves need not end at zero.
    if (m_TimerShake >= 1) m_Holder->SetLocalPosition({});
}

}  // namespace game
