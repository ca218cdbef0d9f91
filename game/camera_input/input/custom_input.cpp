/*
 * Puts what outside callers pass straight into the manager's slots and marks it valid.
 */
#include "game/camera_input/input/custom_input.h"

#include "engine/input/input.h"
#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(CustomInput);

void CustomInput::OnWaypoint() {
    // With no hit the slot is left alone, so an earlier point stays valid.
    if (const auto point = FindWaypointPosition(engine::Input::MousePosition())) Write(InputType::WaypointPos, *point);
}

void CustomInput::Write(InputType type, InputSlot::AnyValue value) {
    InputSlot& slot = InputManager::Instance()->GetInput(type);
    slot.Value = value;
    slot.Valid = true;
}

}  // namespace game
