#pragma once

#include "game/prelude.h"

namespace game {

/// The pop-up that stops play to offer gems for watching a video.
class AdsInGame : public Component {
public:
    bool ActivePopup = false;

    void OnClickClosePopup();
    void OnClickShowAds();

    static void Describe(Description<AdsInGame>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    void Close();
    void PayAndClose();
};

}  // namespace game
