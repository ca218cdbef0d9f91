/*
 * Asks for a privacy confirmation over the menu while the music is muted. The panel starts hidden,
 * and OnStart either shows it or switches the object off. Confirm stores the answer, hides the
 * panel and starts a routine that plays the accept sound, then brings the music back and switches
 * the object off.
 */
#include "game/core/shell/privacy_view_controller.h"

#include "engine/audio/sound_clip.h"
#include "engine/reflect/description.h"
#include "engine/ui/groups.h"
#include "game/core/globals/sound_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/core/shell/privacy_policy.h"

namespace game {

ENGINE_TYPE(PrivacyViewController);

void PrivacyViewController::Describe(Description<PrivacyViewController>& type) {
    type.Field("m_Link", &PrivacyViewController::m_Link)
        .Field("m_CanvasGroup", &PrivacyViewController::m_CanvasGroup)
        .Field("m_AcceptSound", &PrivacyViewController::m_AcceptSound)
        .Field("m_PolicyPage", &PrivacyViewController::m_PolicyPage)
        .Method("Confirm", &PrivacyViewController::Confirm)
        .Method("OpenLink", &PrivacyViewController::OpenLink);
}

void PrivacyViewController::OnStart() {
    // Both flags count as false when absent. A fresh profile is therefore not asked yet; the panel
    // shows once PerformanceDetected is true and the confirmation is still missing.
    if (BaseProfile::ResolveValue(kConfirmedKey, false) ||
        !BaseProfile::ResolveValue(engine::EnumName(SystemSettingsList::PerformanceDetected), false)) {
        return Host().SetActive(false);
    }
    MuteMusic();
    ShowPanel(true);
}

void PrivacyViewController::OnDestroy() {
    // Brings the music back when the object goes before the routine has done so, for example when
    // the scene changes during the accept sound.
    if (SoundManager::Instance()->MusicMuted()) UnmuteMusic();
}

void PrivacyViewController::ShowPanel(bool show) {
    // A hidden panel lets the menu under it be used, also while the sound of a confirmation plays out.
    m_CanvasGroup->Alpha = show ? 1 : 0;
    // Only the group is changed and the object stays active, because the routine that Confirm
    // starts still has to run on it.
    m_CanvasGroup->Interactable = m_CanvasGroup->StopsPointers = show;
}

void PrivacyViewController::Confirm() {
    BaseProfile::StoreValue(true, kConfirmedKey);
    ShowPanel(false);
    StartRoutine(BehaviorOnAccept());
}

Routine PrivacyViewController::BehaviorOnAccept() {
    SoundManager::PlaySoundAtPosition(m_AcceptSound, Host().Position(), SoundManager::SoundType::Sound);
    // Waits in real time, so the length of the wait does not depend on the game's time scale.
    co_await engine::RealSeconds(m_AcceptSound->Length());
    UnmuteMusic();
    Host().SetActive(false);
}

void PrivacyViewController::OpenLink() {
    privacy_policy::Open(m_Link, m_PolicyPage);
}

void PrivacyViewController::MuteMusic() {
    SoundManager::Instance()->SetMusicMuted(true);
}

void PrivacyViewController::UnmuteMusic() {
    SoundManager::Instance()->SetMusicMuted(false);
}

}  // namespace game
