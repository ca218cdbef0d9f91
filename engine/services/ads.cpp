/*
 * Plays an ad service with placeholders, driven by one frame task. Start and Load queue their
 * answers, which the task runs in the services phase. Show marks a full-screen ad as showing; the
 * task then begins it, advances it on real time and finishes it. Such an ad goes through
 * Displayed, revenue and pause, then Rewarded if earned, Hidden and resume. Each format's slot
 * holds its listeners and whether an ad is loaded.
 */
#include "engine/services/ads.h"

#include "engine/base/run_state.h"
#include "engine/input/input.h"
#include "engine/reflect/enum.h"
#include "engine/scene/entity.h"
#include "engine/scene/frame.h"
#include "engine/scene/runtime.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/services/service_settings.h"

namespace engine {
namespace {

constexpr float kCloseBoxShare = 0.09f;  ///< of the screen's height
constexpr float kEarlyCloseProgress = 0.5f;

struct Slot {
    AdEvents events;
    bool loaded = false;
};

struct Showing {
    AdFormat format;
    // False from Show until the task displays the ad, though CoversGame is already true in that
    // time.
    bool begun = false;
    float elapsed = 0;  ///< real seconds
};

struct Service {
    bool started = false;
    bool bannerWanted = false;
    std::map<AdFormat, Slot> slots;
    std::optional<Showing> showing;
    std::vector<std::function<void()>> answers;
};

RunState<Service> service;

const AdSettings& Settings() {
    return ServiceSettings::Current().Ads;
}

void AnswerLater(std::function<void()> answer) {
    service->answers.push_back(std::move(answer));
}

/// A listener that throws must not leave the app paused behind an ad.
template <class... Args, class... Values>
void Tell(const Event<Args...>& event, const Values&... values) {
    Guarded(nullptr, [&] { event.Raise(values...); });
}

void PayRevenue(AdFormat format) {
    // In the order of AdFormat, whose value is the index below.
    const std::array units{&AdSettings::InterstitialAdUnitId, &AdSettings::RewardedAdUnitId,
                           &AdSettings::BannerAdUnitId};
    Tell(Ads::Events(format).RevenuePaid, AdImpression{.Network = std::string(Ads::kPlatformName),
                                                       .Unit = Settings().*units[static_cast<size_t>(format)],
                                                       .Format = EnumName(format),
                                                       .Revenue = Settings().Revenue});
}

float ProgressOf(const Showing& showing) {
    const float length =
        showing.format == AdFormat::Rewarded ? Settings().RewardedSeconds : Settings().InterstitialSeconds;
    // A length of 0 counts as complete and is never divided by.
    return showing.elapsed < length ? showing.elapsed / length : 1;
}

Rect CloseBox() {
    const float side = Screen::Size().y * kCloseBoxShare;
    // Leaves half a side free at both edges: on a height of 1000 the side is 90 and the margin 45.
    return {Screen::Size().x - 1.5f * side, Screen::Size().y - 1.5f * side, side, side};
}

bool PlayerCloses() {
    return Input::WasPressed(Key::Escape) || std::ranges::any_of(Input::Touches(), [](const Touch& touch) {
               return touch.Phase == TouchPhase::Ended && CloseBox().Contains(touch.Position);
           });
}

void Begin(Showing& showing) {
    showing.begun = true;
    Tell(Ads::Events(showing.format).Displayed);
    PayRevenue(showing.format);
    Runtime::Pause();
}

void Finish(AdFormat format, bool watched) {
    // Cleared before the listeners run, so one of them may show the next loaded ad. That ad begins
    // in a later pass, after the Resume below, so its own pause holds.
    service->showing.reset();
    if (watched && format == AdFormat::Rewarded) Tell(Ads::Events(format).Rewarded);
    Tell(Ads::Events(format).Hidden);
    Runtime::Resume();
}

void Advance(Showing& showing) {
    // Real time, since the game clock stands still during the pause.
    showing.elapsed += Time::RealDelta();
    const float progress = ProgressOf(showing);
    // Closing is tested first, so a tap in the very frame of completion still forfeits the reward.
    if (PlayerCloses() || (Settings().Outcome == AdOutcome::ClosedEarly && progress >= kEarlyCloseProgress)) {
        Finish(showing.format, false);
    } else if (progress >= 1) {
        Finish(showing.format, true);
    }
}

const FrameTask kServe(Phase::Services, [] {
    // The queue is emptied before its answers run, so one that queues another leaves it for the
    // next pass.
    for (const auto& answer : std::exchange(service->answers, {})) Guarded(nullptr, answer);
    if (auto& showing = service->showing) showing->begun ? Advance(*showing) : Begin(*showing);
});

}  // namespace

void Ads::Start(Action started) {
    AnswerLater([started] {
        service->started = true;
        started();
    });
}

bool Ads::IsStarted() {
    return service->started;
}

AdEvents& Ads::Events(AdFormat format) {
    // Creates the slot on first use. A map keeps its entries in place, so the reference holds
    // while other formats are added.
    return service->slots[format].events;
}

void Ads::Load(AdFormat format) {
    AnswerLater([format] {
        if (Settings().Outcome == AdOutcome::NoFill) return Tell(Events(format).LoadFailed, std::string("no fill"));
        if (!ServiceSettings::Current().Online) return Tell(Events(format).LoadFailed, std::string("no network"));
        service->slots[format].loaded = true;
        Tell(Events(format).Loaded);
        // A banner never passes through Begin, so its revenue is told here.
        if (format == AdFormat::Banner) PayRevenue(format);
    });
}

bool Ads::IsReady(AdFormat format) {
    return service->slots[format].loaded && !CoversGame();
}

void Ads::Show(AdFormat format) {
    if (format == AdFormat::Banner) {
        service->bannerWanted = true;
        return;
    }
    // Read before the flag below is cleared. The loaded ad is used up even when the display fails,
    // as it also does while another ad covers the game.
    const bool displays = IsReady(format) && Settings().Outcome != AdOutcome::DisplayFailure;
    service->slots[format].loaded = false;
    if (displays) {
        service->showing = Showing{format};
    } else {
        AnswerLater([format] { Tell(Events(format).DisplayFailed, std::string("display failure")); });
    }
}

void Ads::HideBanner() {
    service->bannerWanted = false;
}

bool Ads::CoversGame() {
    return service->showing.has_value();
}

std::optional<AdOnScreen> Ads::OnScreen() {
    const auto& showing = service->showing;
    if (!showing || !showing->begun) return std::nullopt;
    return AdOnScreen{showing->format, ProgressOf(*showing), CloseBox()};
}

bool Ads::IsBannerVisible() {
    // Needs both the wish and a loaded banner, so Show and Load may come in either order.
    return service->bannerWanted && service->slots[AdFormat::Banner].loaded;
}

}  // namespace engine
