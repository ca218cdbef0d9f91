#pragma once

#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/math/geometry.h"

namespace engine {

enum class AdFormat { Interstitial, Rewarded, Banner };

/// One showing of an ad.
struct AdImpression {
    std::string Network;
    std::string Unit;
    std::string Format;
    std::string Placement;
    double Revenue = 0;  ///< dollars
};

/// What becomes of the ads of one format. A failure comes with its reason.
struct AdEvents {
    Event<> Loaded;
    Event<const std::string&> LoadFailed;
    Event<> Displayed;
    Event<const std::string&> DisplayFailed;
    Event<const AdImpression&> RevenuePaid;
    Event<> Clicked;
    Event<> Rewarded;
    Event<> Hidden;
};

/// A full-screen placeholder, as it is to be drawn.
struct AdOnScreen {
    AdFormat Format;
    float Progress;  ///< 0..1
    Rect CloseBox;   ///< screen pixels
};

/// The ad service, played by local placeholders. It answers later, on real time, and never inside a call.
/// A full-screen ad pauses the app, and resumes it after its Hidden event.
class Ads {
public:
    static constexpr std::string_view kPlatformName = "local";

    static void Start(Action started);
    static bool IsStarted();
    static AdEvents& Events(AdFormat format);

    static void Load(AdFormat format);
    static bool IsReady(AdFormat format);
    /// Uses up a loaded full-screen ad. A banner shows at the bottom centre whenever one is loaded, until HideBanner.
    static void Show(AdFormat format);
    static void HideBanner();

    /// Whether a full-screen ad covers the game, or is about to.
    static bool CoversGame();
    /// The full-screen ad on show. Escape or a tap on its close box ends it early, without a reward.
    static std::optional<AdOnScreen> OnScreen();
    static bool IsBannerVisible();
};

}  // namespace engine
