/*
 * Holds what the touch controls share: their place on the screen, the finger that holds them, the
 * input group they switch off, and their saved form. Places are shares of the screen measured from
 * the top, while touches are measured from the bottom, so touches are flipped before the two are
 * compared. A derived control asks for its finger in each update, and adds its own members to the
 * map on saving and loading.
 */
#include "game/camera_input/touch/base_control.h"

#include "engine/content/resources.h"
#include "engine/reflect/description.h"
#include "engine/render/texture.h"
#include "engine/scene/screen.h"
#include "game/camera_input/input/input_manager.h"

namespace game::touch {

using engine::DynamicValue;
using engine::Screen;

namespace {

bool IsOnSide(Vec2 point, ControlSide side) {
    // On a screen 1000 wide, x = 499 is left and x = 500 is right.
    return side == ControlSide::Arbitrary || (point.x < Screen::Size().x / 2) == (side == ControlSide::Left);
}

}  // namespace

void BaseControl::Describe(Description<BaseControl>& type) {
    type.Field("Position", &BaseControl::Position)
        .Field("Size", &BaseControl::Size)
        .Field("PreserveTextureRatio", &BaseControl::PreserveTextureRatio)
        .Field("Side", &BaseControl::Side)
        .Field("DisableInputGroup", &BaseControl::DisableInputGroup)
        .Field("InputKey0", &BaseControl::InputKey0)
        .Field("InputKey1", &BaseControl::InputKey1)
        .Field("HideGUI", &BaseControl::HideGUI)
        .Field("Priority", &BaseControl::Priority);
}

engine::Rect BaseControl::Area() const {
    // Position (0.5, 0.5) and size (0.25, 0.25) on 800 by 400 pixels cover x 400 to 600 and y 200
    // to 300. Computed on each call, so a changed screen size takes effect at once.
    return engine::Rect::FromMinMax(Scale(Position, Screen::Size()), Scale(Position + Size, Screen::Size()));
}

bool BaseControl::Contains(Vec2 touchPosition) const {
    return Area().Contains(FromTop(touchPosition));
}

Vec2 BaseControl::FromTop(Vec2 touchPosition) {
    // On a screen 400 high, y = 100 becomes 300. Applying it twice gives the original point.
    return touchPosition.WithY(Screen::Size().y - touchPosition.y);
}

const SimTouch* BaseControl::DetectTouches(const TouchProcessor& fingers) {
    // An ended finger is dropped before the search, so a new one can be taken in the same call.
    if (touchIndex_ != kNoFinger && !fingers.GetTouch(touchIndex_).IsActive()) touchIndex_ = kNoFinger;
    for (int i = 0; i < fingers.GetTouchCount() && touchIndex_ == kNoFinger; ++i) {
        const SimTouch& finger = fingers.GetTouch(i);
        // Judged by where the finger came down: one that slides over from the other half is not
        // taken, and a held one may leave its half. The lowest index wins, and the loop ends
        // there.
        if (finger.IsActive() && IsOnSide(finger.StartPosition, Side)) touchIndex_ = i;
    }
    return touchIndex_ == kNoFinger ? nullptr : &fingers.GetTouch(touchIndex_);
}

void BaseControl::OnTouchDown() const {
    // Needs a matching OnTouchUp, or the group stays switched off after the finger is gone.
    InputManager::Instance()->EnableInputGroup(DisableInputGroup, false);
}

void BaseControl::OnTouchUp() const {
    InputManager::Instance()->EnableInputGroup(DisableInputGroup, true);
}

DynamicValue::Map BaseControl::SerializeJSON() const {
    // Enums are saved as numbers, so reordering their members changes what stored layouts mean.
    // The group is saved as InputGroup, without the field's "Disable".
    return {
        {"PositionX", Position.x},
        {"PositionY", Position.y},
        {"SizeX", Size.x},
        {"SizeY", Size.y},
        {"PreserveTextureRatio", PreserveTextureRatio},
        {"Side", static_cast<int>(Side)},
        {"Type", static_cast<int>(Kind())},
        {"InputGroup", static_cast<int>(DisableInputGroup)},
        {"TouchIndex", touchIndex_},
        {"TouchIndexAux", touchIndexAux_},
        {"InputKey0", InputKey0},
        {"InputKey1", InputKey1},
        {"HideGUI", HideGUI},
        {"Priority", Priority},
    };
}

// The two finger indices are not read back: a loaded control is held by nobody.
void BaseControl::DeserializeJSON(const DynamicValue& control) {
    // Members are filled one by one, so an error partway leaves the earlier ones already replaced.
    Position = {control.At("PositionX").AsFloat(), control.At("PositionY").AsFloat()};
    Size = {control.At("SizeX").AsFloat(), control.At("SizeY").AsFloat()};
    PreserveTextureRatio = control.At("PreserveTextureRatio").AsBool();
    Side = static_cast<ControlSide>(control.At("Side").AsInt());
    DisableInputGroup = static_cast<InputGroup>(control.At("InputGroup").AsInt());
    InputKey0 = control.At("InputKey0").AsText();
    InputKey1 = control.At("InputKey1").AsText();
    HideGUI = control.At("HideGUI").AsBool();
    Priority = control.At("Priority").AsInt();
}

void BaseControl::WriteTexture(DynamicValue::Map& control, std::string key, Ref<engine::Texture> texture) {
    // Without a texture no key is written, and ReadTexture turns the absent key back into null.
    if (texture) control.emplace_back(std::move(key), texture->Name());
}

Ref<engine::Texture> BaseControl::ReadTexture(const DynamicValue& control, std::string_view key) {
    const DynamicValue* name = control.Find(key);
    // Only the name is stored, so the texture has to be found under this folder when the layout is
    // loaded.
    return name ? engine::Resources::Find<engine::Texture>("MobileResources/" + name->AsText()) : nullptr;
}

}  // namespace game::touch
