#pragma once

#include <string>

#include "engine/math/geometry.h"
#include "engine/reflect/dynamic_value.h"
#include "game/camera_input/input/input_type.h"
#include "game/camera_input/touch/touch_processor.h"
#include "game/prelude.h"

namespace engine {
class Texture;
}

namespace game::touch {

enum class ControlType { None, Stick, CameraPanel, Button, Zoom, Rotate, Pan };
enum class ControlSide { Left, Right, Arbitrary };

/// A control of the touch layer, on the object of MobileControls. It answers to its two keys.
class BaseControl : public Component {
public:
    static constexpr int kNoFinger = -1;

    Vec2 Position;  ///< shares of the screen, from its top left
    Vec2 Size;
    bool PreserveTextureRatio = true;
    ControlSide Side = ControlSide::Left;
    InputGroup DisableInputGroup = InputGroup::None;  ///< switched off while a finger holds the control
    std::string InputKey0;
    std::string InputKey1;
    bool HideGUI = false;
    int Priority = 1;  ///< lower ones are updated and asked first

    virtual ControlType Kind() const = 0;
    virtual void GameUpdate(const TouchProcessor& fingers) = 0;
    virtual void Draw(const TouchProcessor& /*fingers*/) const {}
    virtual Vec2 GetInputAxis() const { return {}; }

    virtual engine::DynamicValue::Map SerializeJSON() const;
    /// Throws Error on a missing or unfitting member.
    virtual void DeserializeJSON(const engine::DynamicValue& control);

    static void Describe(Description<BaseControl>& type);

protected:
    /// In pixels from the top left, as the immediate-mode layer takes it.
    engine::Rect Area() const;
    bool Contains(Vec2 touchPosition) const;
    static Vec2 FromTop(Vec2 touchPosition);

    /// Keeps the held finger while it lasts, or takes one that started on this control's side. Null without one.
    const SimTouch* DetectTouches(const TouchProcessor& fingers);
    void OnTouchDown() const;
    void OnTouchUp() const;

    static void WriteTexture(engine::DynamicValue::Map& control, std::string key, Ref<engine::Texture> texture);
    static Ref<engine::Texture> ReadTexture(const engine::DynamicValue& control, std::string_view key);

    int touchIndex_ = kNoFinger;
    int touchIndexAux_ = kNoFinger;
};

}  // namespace game::touch
