#include "game/camera_input/widgets/auto_run_manager.h"

#include "engine/reflect/description.h"
#include "engine/ui/widget.h"
#include "game/camera_input/controls/input_names.h"
#include "game/camera_input/widgets/joystick.h"
#include "game/services/analytics/app_event_tracker.h"

namespace game {
namespace {

constexpr float kOfferDelaySeconds = 2;
constexpr Vec2 kFullForward{0, 100};
constexpr std::string_view kSprintButton = input_names::kSprint;

Ref<AutoRunManager> instance;

}  // namespace

ENGINE_TYPE(AutoRunManager);

void AutoRunManager::Describe(Description<AutoRunManager>& type) {
    type.Field("LockAutoRun", &AutoRunManager::LockAutoRun)
        .Field("sprintButton", &AutoRunManager::sprintButton)
        .Field("AutoRun", &AutoRunManager::AutoRun)
        .Field("joystick", &AutoRunManager::joystick)
        .Method("StopAutoRun", &AutoRunManager::StopAutoRun);
}

Ref<AutoRunManager> AutoRunManager::Instance() {
    return instance;
}

void AutoRunManager::OnCreate() {
    if (!instance) instance = this;
}

// A run must not keep "Sprint" held once its panel has closed.
void AutoRunManager::OnDisable() {
    if (joystick && sprintButton && LockAutoRun) StopAutoRun();
}

void AutoRunManager::SuggestAutoRun() {
    if (!confirmAutoRun_ && !offer_) offer_ = StartRoutine(OfferSoon());
}

Routine AutoRunManager::OfferSoon() {
    co_await engine::Seconds(kOfferDelaySeconds);
    confirmAutoRun_ = true;
    sprintButton->SetActive(true);
}

void AutoRunManager::StopSuggestAutoRun() {
    offer_.Stop();
    confirmAutoRun_ = false;
    sprintButton->SetActive(false);
}

void AutoRunManager::ActionAutoRun() {
    autoRun_ = true;
    engine::VirtualInput::Press(kSprintButton);
    offer_.Stop();
    sprintButton->SetActive(false);
    LockAutoRun->SetActive(true);
    joystick->UpdateVirtualAxes(kFullForward);
    joystick->ResetThumbAndBase();
    AutoRun->SetOffset({});
    AppEventTracker::Push_MovementEvent(Feature_MOVEMENT::ACTION_NAME::_run);
}

void AutoRunManager::StopAutoRun() {
    // Without a run, the stick may be under the player's other thumb.
    if (std::exchange(autoRun_, false)) joystick->ResetJoyStick();
    engine::VirtualInput::Release(kSprintButton);
    StopSuggestAutoRun();
    LockAutoRun->SetActive(false);
}

}  // namespace game
