/*
 * Passes a component's requests on to what carries them out: the lifecycle for hooks and
 * destruction, the delayed-call queue for timed calls, the object for pose watching. The component
 * itself keeps little more than flags.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/reflect/description.h"
#include "engine/scene/delayed_calls.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/routine_task.h"

namespace engine {

ENGINE_TYPE(Component);

void Component::Describe(Description<Component>& type) {
    type.Field("IsEnabled", &Component::enabled_).Method("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled) {
    // Before creation the flag alone changes, as there are no hooks to bring up to date yet.
    if (std::exchange(enabled_, enabled) != enabled && created_) Lifecycle::RefreshHooks(*this);
}

std::string Component::Label() const {
    return fmt::format("{} ({})", host_ ? host_->Path() : "", ShortName(typeid(*this)));
}

void Component::DestroyNow() {
    Lifecycle::Destroy(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (host_->IsActive()) return RoutineTask::Start(*this, std::move(routine));
    Log::Warning("{}: no routine starts on an inactive object", Label());
    return {};
}

void Component::CallAfter(float seconds, std::function<void()> function) {
    Schedule({this, std::move(function)}, seconds, 0);
}

void Component::Schedule(Action action, float delay, float period) {
    // The component is also the canceller, which is how the cancel methods find its calls,
    // whatever function they run.
    DelayedCalls::Add({.Call = std::move(action), .Period = period, .Canceller = this}, delay);
}

void Component::CancelCalls() {
    DelayedCalls::Cancel(*this, std::nullopt);
}

void Component::CancelCalls(MethodKey method) {
    DelayedCalls::Cancel(*this, method);
}

bool Component::IsCallPending(MethodKey method) const {
    return DelayedCalls::IsPending(*this, method);
}

void Component::WatchPose(PoseWatch watch) {
    // The exchange hands the object the old watch along with the new one.
    if (watch != poseWatch_) host_->CountPoseWatch(std::exchange(poseWatch_, watch), watch);
}

void Component::Skip(Hook hook) {
    // One bit for each hook: LateFrame is 2, so its mask is 1 << 2, or 4.
    skippedHooks_ |= 1 << static_cast<int>(hook);
    host_->RefreshUnwantedHooks();
    Lifecycle::Unlist(*this, hook);
}

}  // namespace engine
