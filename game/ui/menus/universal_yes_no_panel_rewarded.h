#pragma once

#include "game/kit/universal_yes_no_panel.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

/// The yes-or-no dialog whose Yes is paid for with a rewarded video, and whose No first passes the interstitial gate.
class UniversalYesNoPanelRewarded : public YesNoPanelBase, public SceneInstance<UniversalYesNoPanelRewarded> {
public:
    static constexpr char kYesPlacement[] = "RW_UnlockSlot_Yes";
    static constexpr char kNoPlacement[] = "FA_UlockSlot_No";

    Ref<engine::Button> YesButton;

    /// A disabled Yes cannot be pressed.
    void DisplayOffer(Offer offer) override;
    /// The offer stays open, its actions kept, unless the video is watched to its end.
    void YesClick();
    void NoClick();

    static void Describe(Description<UniversalYesNoPanelRewarded>& type);

private:
    void OnCreate() override { Register(); }
};

}  // namespace game
