#pragma once

#include "engine/input/key.h"
#include "game/core/bases/scene_instance.h"

namespace game {

/// Locks and frees the mouse cursor by key, on a desktop.
class CursorLocking : public Component, public SceneInstance<CursorLocking> {
public:
    bool LockCursor = false;
    engine::Key LockKey = engine::Key::None;
    engine::Key UnlockKey = engine::Key::None;

    /// False in a scene without this component.
    static bool IsLocked();

    static void Describe(Description<CursorLocking>& type);

private:
    void OnCreate() override { Register(); }
    void OnFrame() override;
};

}  // namespace game
