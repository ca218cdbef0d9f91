#include "game/camera_input/widgets/button_handler.h"

#include "engine/input/virtual_input.h"
#include "engine/reflect/description.h"
#include "game/services/analytics/app_event_tracker.h"

namespace game {

ENGINE_TYPE(ButtonHandler);

void ButtonHandler::Describe(Description<ButtonHandler>& type) {
    type.Method("SetDownState", &ButtonHandler::SetDownState).Method("SetUpState", &ButtonHandler::SetUpState);
}

void ButtonHandler::SetDownState(std::string name) {
    engine::VirtualInput::Press(name);
    if (name == "SuperKick") AppEventTracker::Push_FightingEvent(Feature_FIGHT::ACTION_NAME::_kick);
    if (name == "Aim" || name == "Fire") AppEventTracker::Push_FightingEvent(Feature_FIGHT::ACTION_NAME::_shoot);
    heldName_ = std::move(name);
}

void ButtonHandler::SetUpState(const std::string& name) {
    engine::VirtualInput::Release(name);
    heldName_.clear();
}

void ButtonHandler::OnDisable() {
    if (!heldName_.empty()) SetUpState(heldName_);
}

}  // namespace game
