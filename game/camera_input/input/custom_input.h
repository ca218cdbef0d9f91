#pragma once

#include "game/camera_input/input/game_input.h"

namespace game {

/// A preset that other code drives. What it writes stays valid until the slots are reset, and ignores their groups.
class CustomInput : public GameInput {
public:
    InputPreset PresetType() const override { return InputPreset::Custom; }
    bool ResetInputArray() const override { return false; }
    void UpdateInput() override {}

    void OnPan(Vec2 screenPosition) { Write(InputType::Pan, screenPosition); }
    void OnZoom(float amount) { Write(InputType::Zoom, amount); }
    void OnRotate(Vec2 amount) { Write(InputType::Rotate, amount); }
    void OnMove(Vec2 direction) { Write(InputType::Move, direction); }
    void OnAim(bool held) { Write(InputType::Aim, held); }
    void OnFire(bool held) { Write(InputType::Fire, held); }
    void OnCrouch(bool held) { Write(InputType::Crouch, held); }
    void OnWalk(bool held) { Write(InputType::Walk, held); }
    void OnSprint(bool held) { Write(InputType::Sprint, held); }
    void OnJump(bool held) { Write(InputType::Jump, held); }
    void OnDie(bool held) { Write(InputType::Die, held); }
    /// Picks the point under the mouse.
    void OnWaypoint();

private:
    static void Write(InputType type, InputSlot::AnyValue value);
};

}  // namespace game
