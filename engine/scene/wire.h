#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/reflect/description.h"
#include "engine/scene/object.h"

namespace engine {

/// A call that content makes: a described method of an object, component or asset, with at most one constant.
struct Wire {
    Ref<Entity> Target;
    std::string Method;
    Argument Constant;

    /// For authoring. Throws when the target's description lacks the method.
    static Wire To(Entity& target, MethodKey method, Argument constant = {});

    /// Passes `value` when there is no constant. Does nothing once the target is gone.
    void Call(const Argument& value = {}) const;
    /// Throws unless the method exists and takes the constant, or without one a value like `value`.
    void CheckFor(const Argument& value) const;

    static void Describe(Description<Wire>& type);
};

/// Calls the described method of that name on each of the object's components that has one, disabled ones included.
/// Tells whether any had.
bool CallMethod(Object& object, std::string_view method, const Argument& argument = {});

/// An event with at most one value, which both code and content can listen to. The wires are called first.
template <class... Value>
class WiredEvent : public Event<Value...> {
public:
    std::vector<Wire> Wires;

    void Connect(Entity& target, MethodKey method, Argument constant = {}) {
        Wires.push_back(Wire::To(target, method, std::move(constant)));
    }

    void Raise(Value... value) const {
        for (const Wire& wire : std::vector(Wires)) wire.Call(value...);
        Event<Value...>::Raise(value...);
    }

    static void Describe(Description<WiredEvent>& type) {
        type.Field("Wires", &WiredEvent::Wires).Check(&WiredEvent::CheckWires);
    }

private:
    void CheckWires() const {
        for (const Wire& wire : Wires) wire.CheckFor(Argument(std::remove_cvref_t<Value>()...));
    }
};

}  // namespace engine
