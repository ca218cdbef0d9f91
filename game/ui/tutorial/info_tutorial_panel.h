#pragma once

#include "game/ui/tutorial/tutorial_view.h"

namespace game {

/// A pop-up of tutorial pictures to page through, which holds the game still while it is open.
class InfoTutorialPanel : public Component {
public:
    static constexpr char PageChangePlacement[] = "FA_Change_Page_Tutorial";

    Tutorial tutorialView;

    /// Turns a page, after the interstitial that a turn may bring.
    void OnClickPageChange(bool increase);
    void CloseBtnOnClick();

    static void Describe(Description<InfoTutorialPanel>& type);

private:
    void OnEnable() override;
};

}  // namespace game
