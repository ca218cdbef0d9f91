#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/base/event.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
struct Contact;

/// The hooks that the engine stops calling on a component once it finds that they are not overridden.
enum class Hook : uint8_t {
    Step,
    Frame,
    LateFrame,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    ContactEnter,
    ContactStay,
    ContactExit,
};

/// A piece of data and behaviour on an object.
class Component : public Entity {
public:
    using DescribedRoot = Component;

    /// The object that it is on.
    Object& Host() const { return *host_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Whether it is between its enable and its disable hook: enabled, on an active object, in a running scene.
    bool IsLive() const { return live_; }

    std::string Label() const override;
    /// Destroys the component alone. `Host().Destroy()` takes the object.
    void DestroyNow() override;

    /// Runs the routine to its first wait. Deactivating or destroying the object ends it; disabling the component
    /// does not. On an inactive object nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines() { ++routineEpoch_; }

    /// Listens with a method of this component, or a callable, until the disable hook has run: nothing removes it by
    /// hand, and an event that is gone by then needs no visit. A method listens once, however often it is added.
    template <class... Args, class Function>
    void ListenWhileEnabled(Event<Args...>& event, Function function) {
        event.AddDuring(enabledSpan_, OwnerFor<Function>(this), std::move(function));
    }

    /// Delayed calls run on game time. They stack, and only cancelling or destruction ends them.
    template <class T>
    void CallAfter(float seconds, void (T::*method)()) {
        Schedule(Action(static_cast<T*>(this), method), seconds, 0);
    }
    void CallAfter(float seconds, std::function<void()> function);
    template <class T>
    void CallRepeatedly(float firstDelay, float period, void (T::*method)()) {
        Schedule(Action(static_cast<T*>(this), method), firstDelay, period);
    }
    void CancelCalls();
    void CancelCalls(MethodKey method);
    bool IsCallPending(MethodKey method) const;

    static void Describe(Description<Component>& type);

protected:
    /// At the object's first activation, enabled or not.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first step or frame hook.
    virtual void OnStart() {}
    /// `Host().IsActive()` tells "component off" from "object off".
    virtual void OnDisable() {}
    /// Only after OnCreate has run.
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

    /// After the object or an ancestor got a new parent; for created components.
    virtual void OnReparented() {}
    virtual void OnLayerChanged() {}
    /// While watching, OnMoved is called at the writes to the transform of the object or an ancestor that it covers.
    void WatchPose(PoseWatch watch);
    PoseWatch WatchedPose() const { return poseWatch_; }
    /// Must only take note: it may neither read nor change the hierarchy or a pose.
    virtual void OnMoved() {}

private:
    friend class Hooks;
    friend class Lifecycle;
    friend class Object;
    friend class RoutineTask;

    // Private, because a call of these defaults is how the engine learns that a hook is not overridden.
    virtual void OnStep() { Skip(Hook::Step); }
    virtual void OnFrame() { Skip(Hook::Frame); }
    virtual void OnLateFrame() { Skip(Hook::LateFrame); }
    virtual void OnTriggerEnter(Collider&) { Skip(Hook::TriggerEnter); }
    virtual void OnTriggerStay(Collider&) { Skip(Hook::TriggerStay); }
    virtual void OnTriggerExit(Collider&) { Skip(Hook::TriggerExit); }
    virtual void OnContactEnter(const Contact&) { Skip(Hook::ContactEnter); }
    virtual void OnContactStay(const Contact&) { Skip(Hook::ContactStay); }
    virtual void OnContactExit(const Contact&) { Skip(Hook::ContactExit); }

    void Skip(Hook hook);
    bool Wants(Hook hook) const { return (skippedHooks_ >> static_cast<int>(hook) & 1) == 0; }
    void Schedule(Action action, float delay, float period);

    Object* host_ = nullptr;
    Span enabledSpan_;
    std::array<int32_t, 3> hookSlots_{-1, -1, -1};  ///< its places in the step, frame and late-frame lists
    uint32_t routineEpoch_ = 0;
    uint16_t skippedHooks_ = 0;
    bool enabled_ = true;
    bool live_ = false;
    bool created_ = false;
    bool started_ = false;
    bool dying_ = false;
    PoseWatch poseWatch_ = PoseWatch::Off;
};

/// Clones the object that a component is on, and gives the clone's first component of that type.
template <std::derived_from<Component> T, class... Placement>
T& CloneWith(const T& original, Placement&&... placement) {
    return original.Host().Clone(std::forward<Placement>(placement)...).template Get<T>();
}

}  // namespace engine
