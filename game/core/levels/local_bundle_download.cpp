/*
 * Plays out a download by the clock. Offer either reports that nothing is available or hands
 * Download to the panel as its yes action. Download starts Run, which moves the progress on each
 * frame, tells the panel the outcome and, on success, shows Delivered for a while.
 */
#include "game/core/levels/local_bundle_download.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/math/scalar.h"
#include "engine/reflect/description.h"
#include "engine/scene/routine.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/core/levels/download_bundle_view_controller.h"

namespace game {
namespace {

constexpr float kPercent = 100;

}  // namespace

ENGINE_TYPE(LocalBundleDownload);

void LocalBundleDownload::Describe(Description<LocalBundleDownload>& type) {
    type.Field("Panel", &LocalBundleDownload::Panel)
        .Field("outcome", &LocalBundleDownload::outcome)
        .Field("Duration", &LocalBundleDownload::Duration)
        .Field("FailsAt", &LocalBundleDownload::FailsAt)
        .Field("Progress", &LocalBundleDownload::Progress)
        .Field("ProgressText", &LocalBundleDownload::ProgressText)
        .Field("Delivered", &LocalBundleDownload::Delivered)
        .Field("DeliveredSeconds", &LocalBundleDownload::DeliveredSeconds)
        .Method("Offer", &LocalBundleDownload::Offer);
}

void LocalBundleDownload::Offer() {
    if (outcome == Outcome::Unavailable) return Panel->ContentNotAvailable();
    Panel->OpenQuestionPanel({this, &LocalBundleDownload::Download});
}

void LocalBundleDownload::Download() {
    // A second download ends the first, so two runs never write to the same bar or report two
    // outcomes.
    StopRoutines();
    StartRoutine(Run());
}

Routine LocalBundleDownload::Run() {
    const float end = outcome == Outcome::Fail ? FailsAt : 1;
    const float started = Time::RealNow();
    // The share comes from the clock, not from a count of frames: with a Duration of 3, it is 0.5
    // after 1.5 seconds at any frame rate.
    for (float share = 0; share < end; share = (Time::RealNow() - started) / Duration) {
        ShowProgress(share);
        co_await engine::NextFrame();
    }
    // The share that ended the loop may lie past the end, so the end itself is shown.
    ShowProgress(end);
    if (outcome == Outcome::Fail) {
        Panel->LoadingFailed();
        co_return;
    }
    Panel->LoadingSucessfull();
    if (!Delivered) co_return;
    Delivered->SetActive(true);
    co_await engine::RealSeconds(DeliveredSeconds);
    Delivered->SetActive(false);
}

void LocalBundleDownload::ShowProgress(float share) {
    if (Progress) Progress->SetValue(share);
    if (ProgressText) ProgressText->Text = fmt::format("{}%", engine::ToInt(std::floor(share * kPercent)));
}

}  // namespace game
