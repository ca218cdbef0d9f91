/*
 * Works out the distance and direction of a view from above, but leaves placing the camera to its
 * caller. Start must run first to set both from the current configuration. Update zooms before it
 * tilts, because the tilt depends on how far out the zoom ended.
 */
#include "game/camera_input/modes/overhead_view.h"

#include "game/camera_input/camera/multi_camera.h"
#include "game/camera_input/config/config.h"
#include "game/camera_input/input/input_manager.h"
#include "game/camera_input/modes/camera_mode.h"

namespace game {

using engine::ToRadians;

namespace {

constexpr float kLookScale = 0.01f;

}  // namespace

void OverheadView::Start(const CameraMode& mode) {
    const camera::Config& config = *mode.Configuration();
    Distance = config.GetFloat(config.GetCurrentMode(), "Distance");
    yaw_ = ToRadians(config.GetFloat(config.GetCurrentMode(), "DefaultAngleX"));
}

Vec3 OverheadView::Update(const CameraMode& mode, const InputManager& input, MultiCamera& rig) {
    const camera::Config& config = *mode.Configuration();
    const float zoomInput = config.GetBool("EnableZoom") ? input.GetInput(InputType::Zoom, 0.0f) : 0;
    const float zoomedOut = Zoom(mode, zoomInput * config.GetFloat("ZoomSpeed") * mode.GetZoomFactor(), rig);

    if (config.GetBool("EnableRotation")) {
        yaw_ += input.GetInput(InputType::Rotate, Vec2{}).x * config.GetFloat("RotationSpeed") * kLookScale;
    } else {
        // With rotation off, the yaw returns to the configured one every frame, dropping any
        // earlier turn.
        yaw_ = ToRadians(config.GetFloat("DefaultAngleX"));
    }
    // Fully in gives "AngleZoomMin" and fully out "AngleY": with 30 and 60, halfway gives 45
    // degrees. The sign is flipped below because configured angles count downward as positive.
    const float tilt = engine::Lerp(config.GetFloat("AngleZoomMin"), config.GetFloat("AngleY"), zoomedOut);
    return Math::ToCartesian({yaw_, -ToRadians(tilt)});
}

float OverheadView::Zoom(const CameraMode& mode, float closer, MultiCamera& rig) {
    const camera::Config& config = *mode.Configuration();
    const bool flat = rig.Orthographic();
    const float nearest = config.GetFloat(flat ? "OrthoMin" : "DistanceMin");
    const float furthest = config.GetFloat(flat ? "OrthoMax" : "DistanceMax");
    // From distance 10, moving 2 closer within 4..12 gives 8 and returns 0.5. The clamp also runs
    // without input, so new limits take hold at once.
    const float zoom = engine::Clamp((flat ? rig.OrthographicSize() : Distance) - closer, nearest, furthest);
    if (flat) {
        rig.SetOrthographicSize(zoom);
    } else {
        Distance = zoom;
    }
    return Math::NormalizeValueInRange(zoom, nearest, furthest);
}

}  // namespace game
