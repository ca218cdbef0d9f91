#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/camera_input/touch/base_control.h"

namespace game {

namespace touch {
class Button;
class Pan;
class Rotate;
class Zoom;
}  // namespace touch

/// The touch layer of the demo presets: runs and draws the controls on its object, and answers for them by key.
/// A key that no control has is at rest.
class MobileControls : public Component {
public:
    enum class Layout { Empty, FPS, Orbit, RPG, RTS, ThirdPerson };

    /// Made under the camera root when there is none.
    static Ref<MobileControls> Instance();

    bool GetButton(std::string_view key) const;
    bool GetButtonDown(std::string_view key) const;
    bool GetButtonUp(std::string_view key) const;
    float GetAxis(std::string_view key) const;
    /// These two are 0 while the last GetPan found a pan.
    float GetZoom(std::string_view key) const;
    float GetRotation(std::string_view key) const;
    Vec2 GetPan(std::string_view key);

    /// In order of priority.
    std::vector<Ref<touch::BaseControl>> GetControls() const;

    /// Does nothing when the content has no such layout.
    void LoadLayout(Layout layout);
    engine::DynamicValue Serialize() const;
    /// Replaces every control.
    void Deserialize(const engine::DynamicValue& layout);

    // Editing a layout

    /// Replaces the control of that side with a stick or a camera panel; empty for any other type.
    Ref<touch::BaseControl> CreateMasterControl(std::string key0, std::string key1, touch::ControlType type,
                                                touch::ControlSide side);
    void RemoveMasterControl(touch::ControlSide side);
    touch::Button& CreateButton(std::string key);
    touch::Zoom& CreateZoom(std::string key);
    touch::Rotate& CreateRotation(std::string key);
    touch::Pan& CreatePan(std::string key);
    static void RemoveControl(touch::BaseControl& control) { control.DestroyNow(); }
    static void DuplicateBasicValues(touch::BaseControl& to, const touch::BaseControl& from);
    static void DuplicateButtonValues(touch::Button& to, const touch::Button& from);

private:
    void OnCreate() override;
    void OnFrame() override;

    void Draw();
    template <class Control>
    Ref<Control> Answering(std::string_view key) const;
    template <class Control>
    Control& Create(std::string key);
    Ref<touch::BaseControl> Create(touch::ControlType type);

    touch::TouchProcessor touchProcessor_{2};
    bool isPanning_ = false;
};

}  // namespace game
