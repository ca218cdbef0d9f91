/*
 * Fills the slots of the third-person preset from the named axes and buttons of Controls. Look and
 * button slots get the present reading, and movement goes through the stick filter. Zeros and
 * false are written too, so an enabled slot that it covers is valid after the update even with the
 * controls at rest.
 */
#include "game/camera_input/input/third_person_input.h"

#include "engine/base/content_gap.h"
#include "engine/reflect/description.h"
#include "game/camera_input/controls/controls.h"
#include "game/camera_input/controls/input_names.h"
#include "game/core/tools/cursor_locking.h"

namespace game {
namespace {

// The slots listed here hold a bool, as their readers expect. Die and WaypointPos have no entry,
// so this preset does not write them.
constexpr std::pair<InputType, std::string_view> kButtons[] = {
    {InputType::Reset, "Reset"},
    {InputType::Aim, "Aim"},
    {InputType::Fire, "Fire"},
    {InputType::Crouch, input_names::kCrouch},
    {InputType::Walk, "Walk"},
    {InputType::Jump, input_names::kJump},
    {InputType::Sprint, input_names::kSprint},
    {InputType::MeleeArm, "Jab"},
    {InputType::MeleeFoot, "Cross"},
    {InputType::ShootRope, input_names::kShootRope},
    {InputType::Fly, input_names::kFly},
    {InputType::Action, input_names::kAction},
};

constexpr std::string_view kAxes[] = {input_names::kHorizontal, input_names::kVertical, input_names::kHorizontalR,
                                      input_names::kVerticalR};

Vec2 Axes(std::string_view x, std::string_view y) {
    return {Controls::GetAxis(x), Controls::GetAxis(y)};
}

}  // namespace

ENGINE_TYPE(ThirdPersonInput);

void ThirdPersonInput::UpdateInput() {
    if (!axesChecked_) ReportUnwrittenAxes();
    const Vec2 look = Axes(input_names::kHorizontalR, input_names::kVerticalR);
    // The stick wins: the mouse is read only while both look axes are exactly 0 and the cursor is
    // locked.
    const bool mouseLooks = look.LengthSquared() == 0 && CursorLocking::IsLocked();
    SetInput(InputType::Rotate, mouseLooks ? Axes("Mouse X", "Mouse Y") : look);
    SetMove(Axes(input_names::kHorizontal, input_names::kVertical));
    for (const auto& [slot, button] : kButtons) SetInput(slot, Controls::GetButton(button));
}

// An axis that nothing writes reads 0 by design, which would leave the hero unable to move or look. A hidden control
// still counts: its axis comes back when it is shown.
void ThirdPersonInput::ReportUnwrittenAxes() {
    // Set whatever the outcome, so a missing axis is reported once and not in each frame.
    axesChecked_ = true;
    for (const std::string_view axis : kAxes) {
        if (!Controls::IsWritten(axis)) engine::ContentGap::Report(Host().Path(), "virtual axis", axis);
    }
}

}  // namespace game
