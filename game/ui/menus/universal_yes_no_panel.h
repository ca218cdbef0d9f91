#pragma once

#include <string>

#include "game/core/bases/scene_instance.h"
#include "game/ui/kit/palette_color.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

/// The game's one yes-or-no dialog. It pauses play while it is open, unless somebody else has.
class UniversalYesNoPanel : public Component, public SceneInstance<UniversalYesNoPanel> {
public:
    struct Offer {
        std::string header;  ///< none when empty
        std::string message;
        engine::Action onYesAction;
        engine::Action onNoAction;
        bool revertButtonsColor = false;
        /// Yes then shows `GemPanel` instead of acting.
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
    Ref<Object> GemPanel;

    /// Replaces an offer that is still open.
    void DisplayOffer(Offer offer);
    void YesClick();
    void NoClick();
    void HidePanel();

    static void Describe(Description<UniversalYesNoPanel>& type);

private:
    void OnCreate() override { Register(); }

    Offer offer_;
    bool timeWasFrozen = false;
};

}  // namespace game
