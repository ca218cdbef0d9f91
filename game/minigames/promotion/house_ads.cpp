/*
 * Shows house advertising and reports how it ended. ShowAd stores the caller's callback, switches
 * the page on and hides its close button, OnFrame brings the button back once the delay has run
 * out, and CloseButtonClick hides the pages and reports Skipped. One callback slot is shared by
 * all pages. The banner and the device check at the end work on their own.
 */
#include "game/minigames/promotion/house_ads.h"

#include "engine/reflect/description.h"
#include "engine/services/device.h"
#include "engine/ui/image.h"

namespace game {
namespace {

engine::RunState<OfflineAdsFullscreen::Callback> heldCallback;

}  // namespace

ENGINE_TYPE(OfflineAdsFullscreen);
ENGINE_TYPE(ExternalLinkFullscreen);
ENGINE_TYPE(OfflineAdsBanner);
ENGINE_TYPE(DevicesRestrictor);

OfflineAdsFullscreen::Callback& OfflineAdsFullscreen::callback() {
    return *heldCallback;
}

void OfflineAdsFullscreen::Describe(Description<OfflineAdsFullscreen>& type) {
    type.Field("CloseButton", &OfflineAdsFullscreen::CloseButton)
        .Method("CloseButtonClick", &OfflineAdsFullscreen::CloseButtonClick)
        .Method("Click", &OfflineAdsFullscreen::Click);
}

// Without a close button the page stays hidden and the caller hears Failed at once, before
// anything is stored. Otherwise the button's time is set from the real clock: shown at 100 s, it
// appears on the first frame after 105 s.
void OfflineAdsFullscreen::ShowAd(Callback adsCallback) {
    if (!HasCloseButton()) {
        if (adsCallback) adsCallback(AdsResult::Failed);
        return;
    }
    callback() = std::move(adsCallback);
    if (const Ref<Object> parent = Host().Parent()) parent->SetActive(true);
    Host().SetActive(true);
    CloseButton->SetActive(false);
    timeToEnableCoseButton = Time::RealNow() + kCloseDelay;
}

void OfflineAdsFullscreen::OnCreate() {
    HasCloseButton();
}

bool OfflineAdsFullscreen::HasCloseButton() {
    if (CloseButton) return true;
    Log::Error("{} has no close button, so it is not shown", Host().Path());
    SetEnabled(false);
    return false;
}

void OfflineAdsFullscreen::OnFrame() {
    if (Time::RealNow() > timeToEnableCoseButton && !CloseButton->IsActive()) CloseButton->SetActive(true);
}

// The pages are hidden before the callback runs, so a callback that shows another page does not
// see it hidden again by this loop. The parent itself stays active.
void OfflineAdsFullscreen::CloseButtonClick() {
    CloseButton->SetActive(false);
    const Ref<Object> parent = Host().Parent();
    for (const Ref<OfflineAdsFullscreen>& page :
         parent ? parent->FindAllInChildren<OfflineAdsFullscreen>() : std::vector<Ref<OfflineAdsFullscreen>>{this}) {
        page->Host().SetActive(false);
    }
    // Emptying the slot before the call means that a second click reports nothing, and that a
    // callback stored by a nested ShowAd is kept.
    if (const Callback held = std::exchange(callback(), nullptr)) held(AdsResult::Skipped);
}

void ExternalLinkFullscreen::Describe(Description<ExternalLinkFullscreen>& type) {
    type.Extends<OfflineAdsFullscreen>().Field("ExternalLink", &ExternalLinkFullscreen::ExternalLink);
}

void ExternalLinkFullscreen::Click() {
    engine::Device::OpenLink(ExternalLink);
}

void OfflineAdsBanner::Describe(Description<OfflineAdsBanner>& type) {
    type.Field("Land", &OfflineAdsBanner::Land).Field("Port", &OfflineAdsBanner::Port);
}

void OfflineAdsBanner::SetOrientation(ScreenOrientation orientation) {
    const Ref<engine::Image> image = Host().Find<engine::Image>();
    if (!image) return;
    switch (orientation) {
        case ScreenOrientation::LandscapeLeft:
        case ScreenOrientation::LandscapeRight: image->Sprite = Land; break;
        case ScreenOrientation::Portrait:
        case ScreenOrientation::PortraitUpsideDown: image->Sprite = Port; break;
        // With no known orientation the banner keeps the picture it has.
        case ScreenOrientation::Unknown: break;
    }
}

void DevicesRestrictor::Describe(Description<DevicesRestrictor>& type) {
    type.Field("adObject", &DevicesRestrictor::adObject);
}

// Both limits are inclusive and both must hold: 2048 MB with 4 processors passes, 4096 MB with 2
// does not.
bool DevicesRestrictor::IsCapable(int memoryMb, int processors) {
    return memoryMb >= kMinMemoryMb && processors >= kMinProcessors;
}

// This only ever switches the object on, so it has to start inactive to be held back on a weak
// device.
void DevicesRestrictor::OnStart() {
    if (adObject && IsCapable(engine::Device::MemoryMb(), engine::Device::ProcessorCount())) adObject->SetActive(true);
}

}  // namespace game
