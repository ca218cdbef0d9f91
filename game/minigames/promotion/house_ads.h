#pragma once

#include <string>

#include "game/prelude.h"

namespace engine {
class Sprite;
}

namespace game {

enum class AdsResult { Failed, Skipped, Finished };
enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// A full-screen page of our own advertising, which can be closed only after a few seconds.
class OfflineAdsFullscreen : public Component {
public:
    static constexpr float kCloseDelay = 5;  ///< seconds of real time

    using Callback = engine::Callback<AdsResult>;
    /// What the page last shown reports when it closes.
    static Callback& callback();

    Ref<Object> CloseButton;
    float timeToEnableCoseButton = 0;

    void ShowAd(Callback adsCallback);
    void CloseButtonClick();
    virtual void Click() {}

    static void Describe(Description<OfflineAdsFullscreen>& type);

private:
    void OnCreate() override;
    void OnFrame() override;
    /// A page without its close button could never be left: it is switched off, with one error, instead of failing
    /// at every frame.
    bool HasCloseButton();
};

/// A house-ad page that opens a link when tapped.
class ExternalLinkFullscreen : public OfflineAdsFullscreen {
public:
    std::string ExternalLink;

    void Click() override;

    static void Describe(Description<ExternalLinkFullscreen>& type);
};

/// A house banner with a picture for each way the screen is held.
class OfflineAdsBanner : public Component {
public:
    Ref<engine::Sprite> Land;
    Ref<engine::Sprite> Port;

    void SetOrientation(ScreenOrientation orientation);

    static void Describe(Description<OfflineAdsBanner>& type);
};

/// Switches an in-game ad object on only on a device that can carry it.
class DevicesRestrictor : public Component {
public:
    static constexpr int kMinMemoryMb = 2048;
    static constexpr int kMinProcessors = 4;

    Ref<Object> adObject;

    static bool IsCapable(int memoryMb, int processors);

    static void Describe(Description<DevicesRestrictor>& type);

private:
    void OnStart() override;
};

}  // namespace game
