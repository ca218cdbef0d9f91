#pragma once

namespace sample::ui {

/// The pop-up that stops play now and then to offer gems for a video. It comes only on a device that can carry it.
void AddAdsPopup();

}  // namespace sample::ui
