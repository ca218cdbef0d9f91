#pragma once

#include <string>
#include <string_view>

#include "game/prelude.h"

namespace engine {
class Label;
class Toggle;
class Widget;
}  // namespace engine

namespace game {

class CameraTuningWindow;

/// The camera demo's help: what the keys and the mouse do in the present camera mode, and the switch of the camera's
/// live tuning window. H shows and hides it.
class HelpScreen : public Component {
public:
    static constexpr Vec2 kBox{640, 350};      ///< canvas units
    static constexpr Vec2 kDeathBox{640, 80};  ///< the box of the hint on death
    static constexpr std::string_view kHelpTitle = "Help";
    static constexpr std::string_view kLiveTitle = "Live configuration";

    Ref<engine::Widget> Box;
    Ref<engine::Label> Text;
    Ref<engine::Toggle> HelpToggle;
    Ref<engine::Toggle> LiveToggle;
    Ref<CameraTuningWindow> LiveConfiguration;
    bool show = true;
    bool showLiveGUI = false;

    /// The help for the camera mode now in use, in the player's language.
    static std::string HelpText();
    void ShowHelp(bool on);
    void ShowLiveGUI(bool on);

    static void Describe(Description<HelpScreen>& type);

private:
    void OnFrame() override;
    static bool TargetIsDead();
};

}  // namespace game
