#include "game/camera_input/touch/mobile_controls.h"

#include "engine/content/resources.h"
#include "engine/content/text_asset.h"
#include "engine/reflect/description.h"
#include "engine/ui/gui.h"
#include "game/camera_input/touch/axis_controls.h"
#include "game/camera_input/touch/button.h"
#include "game/camera_input/touch/gestures.h"
#include "game/core/bases/camera_instance.h"

namespace game {

using engine::DynamicValue;
using touch::BaseControl;
using touch::ControlType;

namespace {

Ref<MobileControls> instance;

}  // namespace

ENGINE_TYPE(MobileControls);

Ref<MobileControls> MobileControls::Instance() {
    if (!instance) instance = CameraInstance::CreateInstance<MobileControls>("MobileControls");
    return instance;
}

void MobileControls::OnCreate() {
    if (!instance) instance = this;
    engine::Gui::Pass().Add(this, &MobileControls::Draw);
}

void MobileControls::OnFrame() {
    touchProcessor_.ScanInput();
    for (const auto& control : GetControls()) control->GameUpdate(touchProcessor_);
}

void MobileControls::Draw() {
    if (!IsLive()) return;
    for (const auto& control : GetControls()) {
        if (!control->HideGUI) control->Draw(touchProcessor_);
    }
}

std::vector<Ref<BaseControl>> MobileControls::GetControls() const {
    auto controls = Host().FindAll<BaseControl>();
    std::ranges::stable_sort(controls, {}, [](const auto& control) { return control->Priority; });
    return controls;
}

template <class Control>
Ref<Control> MobileControls::Answering(std::string_view key) const {
    for (const Ref<BaseControl>& control : GetControls()) {
        if (control->InputKey0 == key || control->InputKey1 == key) return control.As<Control>();
    }
    return {};
}

bool MobileControls::GetButton(std::string_view key) const {
    const auto button = Answering<touch::Button>(key);
    return button && button->IsPressed();
}

bool MobileControls::GetButtonDown(std::string_view key) const {
    const auto button = Answering<touch::Button>(key);
    return button && button->State() == touch::Button::ButtonState::Begin;
}

bool MobileControls::GetButtonUp(std::string_view key) const {
    const auto button = Answering<touch::Button>(key);
    return button && button->State() == touch::Button::ButtonState::End;
}

float MobileControls::GetAxis(std::string_view key) const {
    const auto control = Answering<BaseControl>(key);
    return control ? control->GetInputAxis()[control->InputKey0 == key ? 0 : 1] : 0;
}

float MobileControls::GetZoom(std::string_view key) const {
    const auto zoom = Answering<touch::Zoom>(key);
    return zoom && !isPanning_ ? zoom->ZoomDelta() : 0;
}

float MobileControls::GetRotation(std::string_view key) const {
    const auto rotate = Answering<touch::Rotate>(key);
    return rotate && !isPanning_ ? rotate->RotateAngle() : 0;
}

Vec2 MobileControls::GetPan(std::string_view key) {
    const auto pan = Answering<touch::Pan>(key);
    const auto position = pan ? pan->PanPosition() : std::nullopt;
    isPanning_ = position.has_value();
    return position.value_or(Vec2{});
}

void MobileControls::LoadLayout(Layout layout) {
    const std::string path = fmt::format("Config/MobileLayouts/{}Layout", engine::EnumName(layout));
    const auto resource = engine::Resources::Find<engine::TextAsset>(path);
    if (!resource || resource->Text.empty()) return;
    try {
        Deserialize(DynamicValue::FromJson(resource->Text));
    } catch (const engine::Error& error) {
        throw engine::InputError("{}: {}", path, error.what());
    }
}

DynamicValue MobileControls::Serialize() const {
    DynamicValue::Map layout;
    for (const auto& control : Host().FindAll<BaseControl>())
        layout.emplace_back(std::to_string(layout.size()), control->SerializeJSON());
    return layout;
}

void MobileControls::Deserialize(const DynamicValue& layout) {
    for (const auto& control : GetControls()) RemoveControl(*control);
    for (const auto& [index, stored] : layout.AsMap()) {
        if (const auto control = Create(static_cast<ControlType>(stored.At("Type").AsInt())))
            control->DeserializeJSON(stored);
    }
}

template <class Control>
Control& MobileControls::Create(std::string key) {
    Control& control = Host().Add<Control>();
    control.InputKey0 = std::move(key);
    return control;
}

Ref<BaseControl> MobileControls::Create(ControlType type) {
    switch (type) {
        case ControlType::Stick: return Host().Add<touch::Stick>();
        case ControlType::CameraPanel: return Host().Add<touch::CameraPanel>();
        case ControlType::Button: return Host().Add<touch::Button>();
        case ControlType::Zoom: return Host().Add<touch::Zoom>();
        case ControlType::Rotate: return Host().Add<touch::Rotate>();
        case ControlType::Pan: return Host().Add<touch::Pan>();
        case ControlType::None: break;
    }
    return {};
}

Ref<BaseControl> MobileControls::CreateMasterControl(std::string key0, std::string key1, ControlType type,
                                                     touch::ControlSide side) {
    RemoveMasterControl(side);
    if (type != ControlType::Stick && type != ControlType::CameraPanel) return {};
    const Ref<BaseControl> control = Create(type);
    control->Side = side;
    control->InputKey0 = std::move(key0);
    control->InputKey1 = std::move(key1);
    return control;
}

void MobileControls::RemoveMasterControl(touch::ControlSide side) {
    for (const auto& control : GetControls()) {
        if (control->Side == side) RemoveControl(*control);
    }
}

touch::Button& MobileControls::CreateButton(std::string key) {
    return Create<touch::Button>(std::move(key));
}

touch::Zoom& MobileControls::CreateZoom(std::string key) {
    return Create<touch::Zoom>(std::move(key));
}

touch::Rotate& MobileControls::CreateRotation(std::string key) {
    return Create<touch::Rotate>(std::move(key));
}

touch::Pan& MobileControls::CreatePan(std::string key) {
    return Create<touch::Pan>(std::move(key));
}

void MobileControls::DuplicateBasicValues(BaseControl& to, const BaseControl& from) {
    to.Position = from.Position;
    to.Size = from.Size;
}

void MobileControls::DuplicateButtonValues(touch::Button& to, const touch::Button& from) {
    DuplicateBasicValues(to, from);
    to.PreserveTextureRatio = from.PreserveTextureRatio;
    to.Toggle = from.Toggle;
    to.TextureDefault = from.TextureDefault;
    to.TexturePressed = from.TexturePressed;
}

}  // namespace game
