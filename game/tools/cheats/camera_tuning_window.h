#pragma once

#include "engine/math/geometry.h"
#include "game/prelude.h"

namespace game {

class CameraMode;

/// The live tuning window of the camera: while it is on, the active camera mode's numbers can be changed as it runs.
class CameraTuningWindow : public Component {
public:
    /// Screen pixels from the top left; the title bar moves it.
    engine::Rect Area{10, 60, 440, 420};

    void Toggle() { SetEnabled(!IsEnabled()); }
    /// The mode whose numbers are shown, empty while the window is shut.
    Ref<CameraMode> Shown() const { return shown_; }

    static void Describe(Description<CameraTuningWindow>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Draw();
    void Show(Ref<CameraMode> mode);

    Ref<CameraMode> shown_;
    float scroll_ = 0;
};

}  // namespace game
