#pragma once

#include <string>

#include "game/core/bases/scene_instance.h"
#include "game/kit/palette_color.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

/// What the game's yes-or-no dialogs share: how an offer looks, and that play stands still while one is open, unless
/// somebody else had already stopped it.
class YesNoPanelBase : public Component {
public:
    struct Offer {
        std::string header;  ///< none when empty
        std::string message;
        engine::Action onYesAction;
        engine::Action onNoAction;
        bool revertButtonsColor = false;
        /// Yes cannot be had for this offer.
        bool disableYesBitton = false;
    };

    Ref<PaletteColor> m_MasterColor;
    Ref<PaletteColor> m_SlaveColor;
    Ref<engine::Image> m_MasterBackground;
    Ref<engine::Image> m_SlaveBackground;
    Ref<Object> Content;
    Ref<Object> HeaderContent;
    Ref<engine::Label> HeaderText;
    Ref<engine::Label> MessageText;

    /// Replaces an offer that is still open.
    virtual void DisplayOffer(Offer offer);
    void HidePanel();

    static void Describe(Description<YesNoPanelBase>& type);

protected:
    /// Runs the chosen action while the dialog is still open and play still stopped, then closes.
    void Answer(bool yes);

    Offer offer_;

private:
    bool timeWasFrozen = false;
};

/// The game's one yes-or-no dialog.
class UniversalYesNoPanel : public YesNoPanelBase, public SceneInstance<UniversalYesNoPanel> {
public:
    /// Shown instead of acting when Yes is pressed for an offer that disables it.
    Ref<Object> GemPanel;

    void YesClick();
    void NoClick() { Answer(false); }

    static void Describe(Description<UniversalYesNoPanel>& type);

private:
    void OnCreate() override { Register(); }
};

}  // namespace game
