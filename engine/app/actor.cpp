/*
 * Drives an app by running its frames until a span of time has passed or a tap has ended. Both
 * loops also stop once the app is over. Failures of a tap or a screenshot go to the log, and the
 * caller carries on.
 */
#include "engine/app/actor.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/render/graphics.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/services/ads.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widget_search.h"

namespace engine {
namespace {

std::string WhyUnreachable(std::string_view path) {
    const std::vector<Ref<Widget>> shown = ShownWidgets(path);
    if (shown.empty()) return "no such widget is shown";
    if (Ads::OnScreen()) return "an ad covers it";
    const Ref<Graphic> hit = Canvas::TopHit(shown.front()->ScreenRect().Center());
    return hit ? hit->Host().Path() + " is hit instead" : "nothing stops a pointer at its centre";
}

}  // namespace

// With frames of kFrameSeconds, a wait of three ends at 2.5 frames, so the third completes it even
// if the clock's sum falls slightly short.
void Actor::Wait(double seconds) {
    // Half a frame of slack keeps rounding from adding a frame.
    const double end = Time::Exact(Clock::Real) + seconds - Runtime::kFrameSeconds / 2;
    while (Time::Exact(Clock::Real) < end && !app_.IsOver()) app_.RunFrame();
}

void Actor::Tap(std::string_view path) {
    const Ref<Widget> widget = Ads::OnScreen() ? nullptr : ReachableWidget(path);
    if (!widget) return Log::Error("cannot tap {}: {}", path, WhyUnreachable(path));

    InputFeed::PutFinger(kTapFinger, widget->ScreenRect().Center());
    InputFeed::LiftFinger(kTapFinger);
    // A touch that Input does not know yet counts as not ended.
    const auto hasEnded = [&] { return Input::FindTouch(kTapFinger) && Input::FindTouch(kTapFinger)->Lifted(); };
    // A frame runs before the first test, so a lifted touch left from an earlier tap cannot end
    // the loop at once.
    do {
        app_.RunFrame();
    } while (!hasEnded() && !app_.IsOver());
}

void Actor::Screenshot(const std::string& file) {
    try {
        Graphics::CaptureApart(Screen::Width(), Screen::Height()).SavePng(file);
    } catch (const Error& failure) {
        Log::Error("no screenshot: {}", failure.what());
    }
}

}  // namespace engine
