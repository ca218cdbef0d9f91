// The presets that go with the first-person, orbit, RPG and RTS cameras. They read through InputWrapper.
#pragma once

#include "game/camera_input/input/game_input.h"

namespace game {

/// Which way the mouse turns the camera while "RotatePan" is held.
enum class MousePanRotDirection { Horizontal_R = 1, Horizontal_L = -1, Vertical_U = 2, Vertical_D = -2 };

enum class MoveMethod { Waypoint, Stick };

/// The gestures of the touch layer that the presets read.
namespace gesture_names {
inline constexpr char kPan[] = "Pan";
inline constexpr char kZoom[] = "Zoom";
inline constexpr char kRotate[] = "Rotate";
}  // namespace gesture_names

/// The steps that the demo presets share. Those that give a bool tell whether there was any input.
class DemoInput : public GameInput {
protected:
    static bool SetIfAny(InputType type, float value);
    static bool SetIfAny(InputType type, Vec2 value);
    static void SetFromButton(InputType type, std::string_view button);
    static void SetWaypointUnderMouse();
    static void ZoomByWheelOrKeys();
    static void RotateByMouse(MousePanRotDirection direction);
    static void RotateByStickOrKeys();
    static bool RotateByGesture();
    void MoveByStick();
    void PanByMouse();

private:
    InputFilter mouseFilter_{10, 0.5f};
};

/// Looks with the stick or the locked mouse, and moves, aims and fires.
class FPSInput : public DemoInput {
public:
    bool AlwaysAim = false;

    InputPreset PresetType() const override { return InputPreset::FPS; }
    void UpdateInput() override;

    static void Describe(Description<FPSInput>& type);
};

/// Pans, zooms and turns; R or a double middle click picks a new centre.
class OrbitInput : public DemoInput {
public:
    InputPreset PresetType() const override { return InputPreset::Orbit; }
    void UpdateInput() override;

private:
    void UpdateFromTouches();
    void UpdateFromDesktop();

    float sinceMiddleClick_ = engine::kInfinity;  ///< seconds
};

/// Zooms and turns, and moves by stick or to a picked point.
class RPGInput : public DemoInput {
public:
    MousePanRotDirection MouseRotateDirection = MousePanRotDirection::Horizontal_R;
    MoveMethod MoveOption = MoveMethod::Waypoint;

    InputPreset PresetType() const override { return InputPreset::RPG; }
    void UpdateInput() override;

    static void Describe(Description<RPGInput>& type);
};

/// Drags, zooms and turns a map, and picks points on it.
class RTSInput : public DemoInput {
public:
    MousePanRotDirection MouseRotateDirection = MousePanRotDirection::Horizontal_R;

    InputPreset PresetType() const override { return InputPreset::RTS; }
    void UpdateInput() override;

    static void Describe(Description<RTSInput>& type);

private:
    float panSeconds_ = 0;
};

}  // namespace game
