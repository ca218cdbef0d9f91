/*
 * Moves and turns the rig directly, without using the look-at point or the distance.
 */
#include "game/camera_input/modes/debug_camera_mode.h"

#include "engine/reflect/description.h"
#include "game/camera_input/input/desktop_input.h"
#include "game/core/tools/cursor_locking.h"

namespace game {

using engine::Key;

namespace {

constexpr float kLookScale = 0.01f;
constexpr float kMoveScale = 10;

}  // namespace

ENGINE_TYPE(DebugCameraMode);

void DebugCameraMode::PostUpdate() {
    UpdateFOV();
    const Vec3 keys{DesktopInput::KeyAxis(Key::A, Key::D), 0, DesktopInput::KeyAxis(Key::S, Key::W)};
    // Normalizing keeps diagonal flight from being faster than straight flight.
    Rig().Move(Rig().DirectionToWorld(keys.Normalized()) * Tuning("MoveSpeed") * kMoveScale * Time::Delta());

    // The return comes after the move, so the keys work with a free cursor too.
    if (!CursorLocking::IsLocked()) return;
    const Vec2 mouse{DesktopInput::GetAxis("Mouse X"), DesktopInput::GetAxis("Mouse Y")};
    Rig().SetForward(Math::ToCartesian(TurnedBy(mouse * kLookScale)));
}

}  // namespace game
