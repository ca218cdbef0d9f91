/*
 * Polls a count at intervals of real time and animates a badge by the answer. SimpleCountView asks
 * its CountScriptable whether to show and what text to set, then moves a progress between 0 and 1
 * towards shown or hidden each frame; opacity and sideways offset both follow from the curve at
 * that progress. The counters read managers that they look up when first asked.
 */
#include "game/ui/hud/count_badges.h"

#include <algorithm>

#include "engine/reflect/description.h"
#include "engine/ui/groups.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/quests/model/game_event_manager.h"

namespace game {

ENGINE_TYPE(CountScriptable);
ENGINE_TYPE(QuestCount);
ENGINE_TYPE(UpgradeCount);
ENGINE_TYPE(SimpleCountView);

void CountScriptable::Describe(Description<CountScriptable>& type) {
    type.Field("updateDelay", &CountScriptable::updateDelay);
}

void QuestCount::Describe(Description<QuestCount>& type) {
    type.Extends<CountScriptable>();
}

int QuestCount::GetCount() {
    if (!manager) manager = GameEventManager::instance;
    // Nought without a manager, which NumberCount takes as a reason not to show the badge.
    return manager ? static_cast<int>(manager->ActiveQwests.size()) : 0;
}

void UpgradeCount::Describe(Description<UpgradeCount>& type) {
    type.Extends<CountScriptable>().Field("InfoType", &UpgradeCount::InfoType);
}

int UpgradeCount::Count() {
    if (!manager) manager = PlayerInfoManager::instance;
    return manager ? manager->GetInfoValue(InfoType) : 0;
}

void SimpleCountView::Describe(Description<SimpleCountView>& type) {
    type.Field("m_Counter", &SimpleCountView::m_Counter)
        .Field("m_CountLabel", &SimpleCountView::m_CountLabel)
        .Field("m_CanvasGroup", &SimpleCountView::m_CanvasGroup)
        .Field("m_ViewHolder", &SimpleCountView::m_ViewHolder)
        .Field("m_AlphaCurve", &SimpleCountView::m_AlphaCurve)
        .Field("m_AnimationSpeed", &SimpleCountView::m_AnimationSpeed);
}

void SimpleCountView::OnEnable() {
    m_AnimaitonProgress = 0;
    // The first poll comes one full delay after enabling, and until then the badge stays at the
    // hidden end.
    lastUpdate = Time::RealNow() + m_Counter->updateDelay;
    visible = false;
    Place();
}

void SimpleCountView::OnFrame() {
    if (lastUpdate < Time::RealNow()) Poll();
    const float step = m_AnimationSpeed * Time::RealDelta();
    // At a speed of 2, a frame of 0.1 seconds moves the progress by 0.2, so the whole way takes
    // half a second. A change of mind midway turns back from where the badge is.
    m_AnimaitonProgress = std::clamp(m_AnimaitonProgress + (visible ? step : -step), 0.f, 1.f);
    Place();
}

void SimpleCountView::Poll() {
    lastUpdate = Time::RealNow() + m_Counter->updateDelay;
    visible = m_Counter->NeedShow();
    // Set even when the badge is to hide, so a number that fell to 0 reads 0 while it slides out.
    m_CountLabel->Text = m_Counter->GetValue();
}

void SimpleCountView::Place() {
    const float shown = m_AlphaCurve.Evaluate(m_AnimaitonProgress);
    m_CanvasGroup->Alpha = shown;
    // At a curve value of 0.25 the badge stands 0.75 * 50 = 37.5 units to the right; at 1 it is in
    // place.
    m_ViewHolder->SetOffset({(1 - shown) * kSlide, 0});
}

}  // namespace game
