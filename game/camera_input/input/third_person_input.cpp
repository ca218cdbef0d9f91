#include "game/camera_input/input/third_person_input.h"

#include "engine/reflect/description.h"
#include "game/camera_input/controls/controls.h"
#include "game/core/tools/cursor_locking.h"

namespace game {
namespace {

constexpr std::pair<InputType, std::string_view> kButtons[] = {
    {InputType::Reset, "Reset"},         {InputType::Aim, "Aim"},      {InputType::Fire, "Fire"},
    {InputType::Crouch, "Crouch"},       {InputType::Walk, "Walk"},    {InputType::Jump, "Jump"},
    {InputType::Sprint, "Sprint"},       {InputType::MeleeArm, "Jab"}, {InputType::MeleeFoot, "Cross"},
    {InputType::ShootRope, "ShootRope"}, {InputType::Fly, "Fly"},      {InputType::Action, "Action"},
};

Vec2 Axes(std::string_view x, std::string_view y) {
    return {Controls::GetAxis(x), Controls::GetAxis(y)};
}

}  // namespace

ENGINE_TYPE(ThirdPersonInput);

void ThirdPersonInput::UpdateInput() {
    const Vec2 look = Axes("Horizontal_R", "Vertical_R");
    const bool mouseLooks = look.LengthSquared() == 0 && CursorLocking::IsLocked();
    SetInput(InputType::Rotate, mouseLooks ? Axes("Mouse X", "Mouse Y") : look);
    SetMove(Axes("Horizontal", "Vertical"));
    for (const auto& [slot, button] : kButtons) SetInput(slot, Controls::GetButton(button));
}

}  // namespace game
