/*
 * Shows a request for a rating at start if it has not been answered before and enough hours have
 * passed since the first game; otherwise it switches its own object off. Both OpenLink and
 * HidePanel end in Answered, which stores the flag that the next OnStart reads.
 */
#include "game/ui/daily/rate_game_panel.h"

#include "engine/reflect/description.h"
#include "engine/services/device.h"
#include "engine/ui/groups.h"
#include "game/core/globals/time_manager.h"
#include "game/core/profile/base_profile.h"

namespace game {

ENGINE_TYPE(RateGamePanel);

void RateGamePanel::Describe(Description<RateGamePanel>& type) {
    type.Field("hoursAfterWhichShowPanel", &RateGamePanel::hoursAfterWhichShowPanel)
        .Field("canvasGroup", &RateGamePanel::canvasGroup)
        .Method("OpenLink", &RateGamePanel::OpenLink)
        .Method("HidePanel", &RateGamePanel::HidePanel);
}

bool RateGamePanel::IsItRightTime() const {
    // The comparison is strict: with the default of 24, hour 24 is still too early and hour 25
    // passes.
    return TimeManager::GetHoursFromFirstGame() > hoursAfterWhichShowPanel;
}

// No store address is built in, so the settings file gives it; the device opens it only as a web address.
void RateGamePanel::OnStart() {
    if (!BaseProfile::ResolveValue(StringKey, false) && IsItRightTime()) {
        Show(true);
    } else {
        Host().SetActive(false);
    }
    link = engine::Device::Link(kStoreLink);
}

void RateGamePanel::Show(bool shown) const {
    if (!canvasGroup) return;
    canvasGroup->Alpha = shown ? 1 : 0;
    canvasGroup->Interactable = shown;
    canvasGroup->StopsPointers = shown;
}

void RateGamePanel::OpenLink() {
    // An empty link opens nothing, yet the tap still counts as an answer.
    if (!link.empty()) engine::Device::OpenLink(link);
    Answered();
}

void RateGamePanel::HidePanel() {
    Answered();
}

void RateGamePanel::Answered() {
    Host().SetActive(false);
    BaseProfile::StoreValue(true, StringKey);
}

}  // namespace game
