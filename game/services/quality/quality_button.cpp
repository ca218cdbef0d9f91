/*
 * Ties a settings button to one quality level. A click goes to QualityManager, which stores the
 * new state and then raises UpdateQuality; that event and OnEnable both lead to UpdateButtonState,
 * so the mark is refreshed from the stored level and not from the click itself.
 */
#include "game/services/quality/quality_button.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(QualityButton);

void QualityButton::Describe(Description<QualityButton>& type) {
    type.Field("ApplyNow", &QualityButton::ApplyNow)
        .Field("QualityLvl", &QualityButton::QualityLvl)
        .Field("OnStateObject", &QualityButton::OnStateObject)
        .Method("SetQualityLvl", &QualityButton::SetQualityLvl);
}

void QualityButton::OnCreate() {
    QualityManager::UpdateQuality().AddOnce(this, &QualityButton::UpdateButtonState);
}

void QualityButton::UpdateButtonState() {
    // The mark compares with the level read back from the profile, so buttons for other levels
    // clear theirs on the same event. A button without OnStateObject still works, with no mark.
    if (OnStateObject) OnStateObject->SetActive(QualityLvl == QualityManager::QualityLvl());
}

void QualityButton::SetQualityLvl() {
    QualityManager::ChangeQuality(QualityLvl, ApplyNow);
    QualityManager::SetCustomQualitySettings(true);
}

}  // namespace game
