/*
 * Draws a tuning window for whichever camera mode is active while the component is enabled. Every
 * GUI pass asks the camera manager for the current mode, and Show moves the live flag from the old
 * mode to the new one.
 */
#include "game/tools/cheats/camera_tuning_window.h"

#include "engine/reflect/description.h"
#include "engine/ui/gui.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/config/config.h"

namespace game {

ENGINE_TYPE(CameraTuningWindow);

void CameraTuningWindow::Describe(Description<CameraTuningWindow>& type) {
    type.Field("Area", &CameraTuningWindow::Area).Method("Toggle", &CameraTuningWindow::Toggle);
}

void CameraTuningWindow::OnEnable() {
    ListenWhileEnabled(engine::Gui::Pass(), &CameraTuningWindow::Draw);
}

void CameraTuningWindow::OnDisable() {
    // An empty mode clears the flag on the last mode shown, which Draw no longer runs to do.
    Show({});
}

// A mode that is left keeps its window shut, so that only the active one is tuned.
void CameraTuningWindow::Show(Ref<CameraMode> mode) {
    // Draw calls this on each pass, so an unchanged mode must return early; otherwise the scroll
    // would jump back to the top every time.
    if (shown_ == mode) return;
    if (shown_) shown_->EnableLiveGUI = false;
    shown_ = mode;
    scroll_ = 0;
    if (shown_) shown_->EnableLiveGUI = true;
}

void CameraTuningWindow::Draw() {
    const auto manager = CameraManager::Instance();
    // Without a manager the empty mode shuts the window.
    Show(manager ? manager->GetCurrentCameraMode() : Ref<CameraMode>{});
    if (!shown_) return;
    const Ref<camera::Config> config = shown_->Configuration();
    engine::Gui::Window(Area, shown_->Host().Name(), scroll_, [&] {
        if (config) {
            config->EnableLiveGUI(true);
            config->GUIWindow();
        } else {
            engine::Gui::Label(engine::Gui::NextRow(), "This camera has nothing to tune.");
        }
    });
}

}  // namespace game
