#pragma once

#include "game/prelude.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace game {

class DownloadBundleViewController;

/// Stands in for a content server on this device: offers the download on the panel, fills its progress bar in real
/// time, since play is paused meanwhile, and ends the way it is set to.
class LocalBundleDownload : public Component {
public:
    enum class Outcome { Succeed, Fail, Unavailable };

    Ref<DownloadBundleViewController> Panel;
    Outcome outcome = Outcome::Succeed;
    float Duration = 3;    ///< real seconds that a whole download takes
    float FailsAt = 0.6f;  ///< the share that a failing download gets to
    Ref<engine::Slider> Progress;
    Ref<engine::Label> ProgressText;  ///< the share done, in percent
    /// Shown for a while once the content has come; may be empty.
    Ref<Object> Delivered;
    float DeliveredSeconds = 3;  ///< real seconds

    /// Asks the player, or says that there is nothing to download.
    void Offer();

    static void Describe(Description<LocalBundleDownload>& type);

private:
    void Download();
    Routine Run();
    void ShowProgress(float share);
};

}  // namespace game
