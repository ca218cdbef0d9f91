#include "sample/camera/touch_layer.h"

#include "game/camera_input/controls/input_names.h"
#include "game/camera_input/input/demo_presets.h"
#include "game/camera_input/touch/axis_controls.h"
#include "game/camera_input/touch/button.h"
#include "game/camera_input/touch/gestures.h"
#include "game/camera_input/touch/mobile_controls.h"
#include "sample/ui/icons.h"
#include "sample/ui/theme.h"

namespace sample {
namespace {

namespace input_names = game::input_names;
namespace gesture_names = game::gesture_names;
using game::touch::ControlSide;
using game::touch::ControlType;

// Shares of the screen, from its top left. The gestures share a patch of open sky and ground right of the middle,
// clear of the demo's panels and the HUD's buttons.
constexpr Vec2 kGestureCorner{0.5f, 0.52f};
constexpr Vec2 kGestureSize{0.2f, 0.16f};
constexpr Vec2 kButtonSize{0.07f, 0.12f};
constexpr Vec2 kJumpCorner{0.9f, 0.34f};
constexpr Vec2 kFireCorner{0.9f, 0.5f};

void AddButton(game::MobileControls& layer, std::string key, Vec2 corner, Icon icon) {
    game::touch::Button& button = layer.CreateButton(std::move(key));
    button.Position = corner;
    button.Size = kButtonSize;
    button.TextureDefault = ui::SpriteOf(icon).Texture;
    button.TexturePressed = ui::SpriteOf(ui::Plate::Glow).Texture;
}

template <class Gesture>
void Cover(Gesture& gesture) {
    gesture.Position = kGestureCorner;
    gesture.Size = kGestureSize;
}

}  // namespace

game::MobileControls& AddTouchLayer(CameraManager& camera) {
    Object& object = camera.Host().Parent()->CreateChild("MobileControls");
    object.SetActive(false);
    auto& layer = object.Add<game::MobileControls>();

    auto stick = layer
                     .CreateMasterControl(input_names::kHorizontal, input_names::kVertical, ControlType::Stick,
                                          ControlSide::Left)
                     .As<game::touch::Stick>();
    stick->MoveControlsCircle = ui::SpriteOf(ui::Plate::Ring).Texture;
    stick->MoveControlsHit = ui::SpriteOf(ui::Plate::Disc).Texture;
    layer.CreateMasterControl(input_names::kHorizontalR, input_names::kVerticalR, ControlType::CameraPanel,
                              ControlSide::Right);

    Cover(layer.CreatePan(gesture_names::kPan));
    // One box names the band; the pinch and the twist work in it unseen.
    auto& zoom = layer.CreateZoom(gesture_names::kZoom);
    Cover(zoom);
    zoom.HideGUI = true;
    auto& rotate = layer.CreateRotation(gesture_names::kRotate);
    Cover(rotate);
    rotate.HideGUI = true;

    AddButton(layer, input_names::kJump, kJumpCorner, Icon::Jump);
    AddButton(layer, input_names::kFire, kFireCorner, Icon::Crosshair);
    return layer;
}

}  // namespace sample
