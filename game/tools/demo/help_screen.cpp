/*
 * Builds the help text for the camera mode in use and keeps the help box and its two toggles in
 * step with the state behind them. OnFrame reads the H key, copies show and the tuning window's
 * state to the toggles, then sizes and fills the box if it is shown. HelpText picks the words: the
 * hint alone when the camera's target is dead, otherwise the general lines followed by those that
 * kHelp holds for the mode. The mode and the target are read from CameraManager anew on each call,
 * so neither is remembered here.
 */
#include "game/tools/demo/help_screen.h"

#include <span>

#include "engine/input/input.h"
#include "engine/reflect/description.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget.h"
#include "game/actors/damage/hit_entity.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/localization/localization_manager.h"
#include "game/tools/cheats/camera_tuning_window.h"

namespace game {
namespace {

using Lines = std::span<const char* const>;

constexpr const char* kAll[] = {"Press Tab to lock mouse cursor\nPress Escape to unlock it\n",
                                "Press 'H' to show/hide this window\n\n"};
constexpr const char* kThirdPerson[] = {
    "WASD - move around the scene\n",
    "Right mouse button - Aim\n",
    "Left mouse button - Shoot\n",
    "Space - jump\n",
    "C - crouch\n",
    "LShift - Sprint\n",
    "CapsLock - Walk\n",
    "----------------------------\n",
    "You can use gamepad as well!\n",
};
constexpr const char* kRTS[] = {
    "Use Right mouse button to set waypoint position.\n",
    "Use Right mouse button to attack enemies.\n",
    "To move the camera move your mouse to screen.\nborder, use WSAD or drag the scene.\n",
    "Use Mouse scrollwheel to zoom the camera.\n",
    "Use '[' and ']' to rotate the camera.\n",
};
constexpr const char* kRPG[] = {
    "Use Right mouse button to set waypoint position.\n",
    "Use Right mouse button to attack enemies.\n",
    "Use Mouse scrollwheel to zoom the camera.\n",
    "Use '[' and ']' to rotate the camera.\n",
};
constexpr const char* kLookAt[] = {
    "Randomly choose camera position and target.\n",
    "You can click on LookAt button again to repeat\nthe process.\n",
};
constexpr const char* kOrbit[] = {
    "Use Right mouse button to rotate the camera.\n",
    "Use Left right mouse button to pan the camera.\n",
    "Use Mouse scrollwheel to zoom the camera.\n",
    "Use Middle mouse double-click button to reset camera target\n",
};
constexpr const char* kDead[] = {"Camera without controls, just rotating around\ncharacter.\n"};
constexpr char kResurrect[] = "Press 'R' to resurect player.";

struct ModeHelp {
    Modes::Type Mode;
    Lines Text;
};

// The spans only point at the arrays above, which live as long as the program. A mode without a
// row gets the general lines alone.
const ModeHelp kHelp[] = {
    {Modes::Type::ThirdPerson, kThirdPerson}, {Modes::Type::RTS, kRTS},     {Modes::Type::RPG, kRPG},
    {Modes::Type::LookAt, kLookAt},           {Modes::Type::Orbit, kOrbit}, {Modes::Type::Dead, kDead},
};

/// Translates line by line, so that each line is a text of its own in the table.
void AppendTranslated(std::string& out, std::string_view text) {
    // "Press 'H' to show/hide this window\n\n" gives one lookup and two line breaks: the second
    // pass finds an empty line, which skips the lookup but keeps its break.
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (!line.empty()) out += LocalizationManager::Translated(line);
        // Text without a closing break, such as kResurrect, ends here, and no break is added.
        if (end == std::string_view::npos) break;
        out += '\n';
        text.remove_prefix(end + 1);
    }
}

}  // namespace

ENGINE_TYPE(HelpScreen);

void HelpScreen::Describe(Description<HelpScreen>& type) {
    type.Field("Box", &HelpScreen::Box)
        .Field("Text", &HelpScreen::Text)
        .Field("HelpToggle", &HelpScreen::HelpToggle)
        .Field("LiveToggle", &HelpScreen::LiveToggle)
        .Field("LiveConfiguration", &HelpScreen::LiveConfiguration)
        .Field("show", &HelpScreen::show)
        .Field("showLiveGUI", &HelpScreen::showLiveGUI)
        .Method("ShowHelp", &HelpScreen::ShowHelp)
        .Method("ShowLiveGUI", &HelpScreen::ShowLiveGUI);
}

void HelpScreen::ShowHelp(bool on) {
    show = on;
}

void HelpScreen::ShowLiveGUI(bool on) {
    showLiveGUI = on;
    LiveConfiguration->SetEnabled(on);
}

// No manager, no target, or a target without a HitEntity counts as alive, so the normal help is
// shown.
bool HelpScreen::TargetIsDead() {
    const auto manager = CameraManager::Instance();
    if (!manager || !manager->CameraTarget) return false;
    const auto target = manager->CameraTarget->Find<HitEntity>();
    return target && target->IsDead();
}

std::string HelpScreen::HelpText() {
    std::string text;
    if (TargetIsDead()) {
        AppendTranslated(text, kResurrect);
        return text;
    }
    for (const char* line : kAll) AppendTranslated(text, line);
    const auto manager = CameraManager::Instance();
    const Ref<CameraMode> mode = manager ? manager->GetCurrentCameraMode() : Ref<CameraMode>{};
    // Without a manager or a mode the general lines are the whole help.
    if (!mode) return text;
    for (const ModeHelp& help : kHelp) {
        if (help.Mode != mode->Kind()) continue;
        for (const char* line : help.Text) AppendTranslated(text, line);
    }
    return text;
}

void HelpScreen::OnFrame() {
    if (engine::Input::WasPressed(engine::Key::H)) show = !show;
    if (HelpToggle->IsOn() != show) HelpToggle->SetOn(show);
    if (LiveToggle->IsOn() != LiveConfiguration->IsEnabled()) LiveToggle->SetOn(LiveConfiguration->IsEnabled());
    // The window's own state wins over this field: a value written to showLiveGUI alone is gone by
    // the next frame, so switch the window through ShowLiveGUI.
    showLiveGUI = LiveConfiguration->IsEnabled();

    Box->Host().SetActive(show);
    // The text of a hidden box is left as it was; the frame that shows the box builds it anew.
    if (!show) return;
    // The size follows the same test that HelpText makes, so the low box goes with the one-line
    // hint: 80 units high instead of 350.
    Box->SetSize(TargetIsDead() ? kDeathBox : kBox);
    Text->Text = HelpText();
}

}  // namespace game
