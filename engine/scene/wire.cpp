/*
 * Finds described methods by name and calls them, either through a wire that content stores or
 * across an object's components. A wire looks its method up afresh at each call. Call and CheckFor
 * share that lookup and its errors, except that a missing target is an error only for CheckFor.
 */
#include "engine/scene/wire.h"

#include "engine/base/error.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

const MethodInfo& MethodOf(const Wire& wire, const Argument& argument) {
    if (!wire.Target) throw Error("the wire to \"{}\" has no target", wire.Method);
    const TypeInfo& type = wire.Target->Type();
    const MethodInfo* method = type.FindMethod(std::string_view(wire.Method));
    if (!method) throw Error("{} has no method \"{}\"", type.Name(), wire.Method);
    if (!method->Accepts(argument)) throw Error("{}.{} does not take that argument", type.Name(), wire.Method);
    return *method;
}

}  // namespace

void Wire::Describe(Description<Wire>& type) {
    type.Field("Target", &Wire::Target).Field("Method", &Wire::Method).Field("Constant", &Wire::Constant);
}

Wire Wire::To(Entity& target, MethodKey method, Argument constant) {
    const MethodInfo* described = target.Type().FindMethod(method);
    if (!described) throw Error("{}: a wired method is missing from the description", target.Label());
    return {target, std::string(described->Name), std::move(constant)};
}

void Wire::Call(const Argument& value) const {
    if (!Target) return;
    // A stored constant wins over the event's value: with 5 stored and 7 raised, the method gets
    // 5.
    const Argument& argument = Constant.IsEmpty() ? value : Constant;
    MethodOf(*this, argument).Call(*Target, argument);
}

void Wire::CheckFor(const Argument& value) const {
    MethodOf(*this, Constant.IsEmpty() ? value : Constant);
}

bool CallMethod(Object& object, std::string_view name, const Argument& argument) {
    bool wasCalled = false;
    for (const Ref<Component>& component : object.FindAll<Component>()) {
        // An earlier call may have destroyed a later component, so each reference is tested at its
        // turn.
        const TypeInfo* type = component ? TypeInfo::Find(typeid(*component)) : nullptr;
        const MethodInfo* method = type ? type->FindMethod(name) : nullptr;
        if (!method || !method->Accepts(argument)) continue;
        // Set before the call, so a method that throws still counts as called.
        wasCalled = true;
        Guarded(component.Get(), [&] { method->Call(*component, argument); });
    }
    return wasCalled;
}

}  // namespace engine
