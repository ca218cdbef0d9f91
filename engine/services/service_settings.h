#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/reflect/type_fwd.h"

namespace engine {

/// How the local ad service answers.
enum class AdOutcome { Ready, NoFill, DisplayFailure, ClosedEarly };

struct AdSettings {
    AdOutcome Outcome = AdOutcome::Ready;
    float InterstitialSeconds = 1.5f;
    float RewardedSeconds = 3;
    double Revenue = 0.001;  ///< dollars an impression

    // The local service only hands these back, with each impression.
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string BannerAdUnitId;
    /// Ad networks whose impressions the analytics service counts by itself.
    std::vector<std::string> SelfReportingNetworks;

    static void Describe(Description<AdSettings>& type);
};

/// The optional file "settings.json" in the data folder.
struct ServiceSettings {
    AdSettings Ads;
    bool Analytics = true;
    /// Whether the remote values' service passes its check; without it the game keeps its own defaults.
    bool RemoteValues = true;
    bool Online = true;
    std::string Language;  ///< two letters; empty asks the system
    int SdkLevel = 33;
    bool ImageEffects = true;  ///< whether the graphics can draw them
    float Dpi = 160;
    int MemoryMb = 0;     ///< of the whole system; 0 asks the system
    std::string Version;  ///< of the app; empty gives the build's own
    /// Web addresses by name.
    std::map<std::string, std::string> Links;
    /// The address of the service that tells the time; empty answers here, from the engine's clock.
    std::string TimeServer;

    /// Read on first use. A malformed file is reported, and the defaults hold.
    static ServiceSettings& Current();

    static void Describe(Description<ServiceSettings>& type);
};

}  // namespace engine
