/*
 * Delays a settings change until a panel covers the screen, then hides the panel after a pause.
 * Callers enter through StartWaitingOrApply, which falls back to an immediate change when no
 * controller is found.
 */
#include "game/services/quality/waiting_panel_controller.h"

#include "engine/reflect/description.h"
#include "engine/scene/scene.h"

namespace game {

ENGINE_TYPE(WaitingPanelController);

void WaitingPanelController::Describe(Description<WaitingPanelController>& type) {
    type.Field("PanelWaiting", &WaitingPanelController::PanelWaiting);
}

Ref<WaitingPanelController> WaitingPanelController::Instance() {
    if (instance) return instance;
    return engine::FindInScenes<WaitingPanelController>();
}

void WaitingPanelController::StartWaitingOrApply(std::function<void()> change) {
    if (const Ref<WaitingPanelController> panel = Instance()) {
        return panel->StartWaiting(engine::Action(panel.Get(), std::move(change)));
    }
    change();
}

void WaitingPanelController::OnCreate() {
    Register();
}

void WaitingPanelController::OnDestroy() {
    if (instance == this) instance = {};
}

void WaitingPanelController::StartWaiting(engine::Action callback) {
    // Stops the earlier wait first; otherwise its end would hide the panel while the new change is
    // still pending.
    StopRoutines();
    StartRoutine(Wait(std::move(callback)));
}

// The panel shows at once, the change runs after 2 seconds, and the panel goes after 3. Real
// seconds keep this going even if game time is stopped.
Routine WaitingPanelController::Wait(engine::Action callback) {
    waiting_ = true;
    PanelWaiting->SetActive(true);
    co_await engine::RealSeconds(SecondsBeforeChange);
    callback();
    co_await engine::RealSeconds(SecondsAfterChange);
    PanelWaiting->SetActive(false);
    waiting_ = false;
}

}  // namespace game
