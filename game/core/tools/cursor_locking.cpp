/*
 * Two key presses set a wanted lock state, and each frame the real cursor is brought into line
 * with it.
 */
#include "game/core/tools/cursor_locking.h"

#include "engine/input/input.h"
#include "engine/reflect/description.h"
#include "game/core/tools/debug.h"

namespace game {

ENGINE_TYPE(CursorLocking);

void CursorLocking::Describe(Description<CursorLocking>& type) {
    type.Field("LockCursor", &CursorLocking::LockCursor)
        .Field("LockKey", &CursorLocking::LockKey)
        .Field("UnlockKey", &CursorLocking::UnlockKey);
}

bool CursorLocking::IsLocked() {
    return instance && Compatibility::IsCursorLocked();
}

void CursorLocking::OnFrame() {
    if (engine::Input::WasPressed(LockKey)) LockCursor = true;
    // Read after the lock key, so unlocking wins when both are pressed in the same frame.
    if (engine::Input::WasPressed(UnlockKey)) LockCursor = false;
    if (LockCursor != Compatibility::IsCursorLocked()) Compatibility::LockCursor(LockCursor);
}

}  // namespace game
