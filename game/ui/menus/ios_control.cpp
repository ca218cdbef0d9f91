/*
 * Keeps a single message line alive across scene changes. The first instance made claims the
 * shared reference and a later one destroys itself; ShowMessage turns the label on and schedules
 * Hide.
 */
#include "game/ui/menus/ios_control.h"

#include "engine/reflect/description.h"
#include "engine/ui/label.h"

namespace game {
namespace {

engine::RunState<Ref<IOSControl>> instance;

}  // namespace

ENGINE_TYPE(IOSControl);

void IOSControl::Describe(Description<IOSControl>& type) {
    type.Field("textNoti", &IOSControl::textNoti).Method("Hide", &IOSControl::Hide);
}

Ref<IOSControl> IOSControl::Instance() {
    return *instance;
}

void IOSControl::OnCreate() {
    if (*instance) {
        Destroy();
        return;
    }
    *instance = this;
    Host().KeepAcrossScenes();
}

void IOSControl::OnDestroy() {
    // The check keeps a duplicate's destruction from clearing the reference to the registered
    // instance.
    if (*instance == this) *instance = nullptr;
}

void IOSControl::ShowMessage(std::string msg) {
    textNoti->Host().SetActive(true);
    textNoti->Text = std::move(msg);
    CallAfter(kShownSeconds, &IOSControl::Hide);
}

void IOSControl::Hide() {
    textNoti->Host().SetActive(false);
}

}  // namespace game
