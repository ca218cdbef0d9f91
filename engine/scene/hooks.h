#pragma once

#include "engine/scene/component.h"

namespace engine {

/// How engine systems deliver notices to the components of an object. Disabled components get them too; an object
/// that is deactivated meanwhile gets nothing more.
class Hooks {
public:
    /// False once every component of the object is known not to override the hook.
    static bool IsWanted(const Object& object, Hook hook);

    static void SendTrigger(Object& object, Hook hook, Collider& other);
    static void SendContact(Object& object, Hook hook, const Contact& contact);

    /// Calls `function` with each component that implements the interface.
    template <class Interface, class Function>
    static void Send(Object& object, Function function) {
        for (const Ref<Interface>& receiver : object.FindAll<Interface>()) {
            if (receiver && object.IsActive()) Guarded(&object, [&] { function(*receiver); });
        }
    }

private:
    template <class Function>
    static void SendHook(Object& object, Hook hook, Function function);
};

}  // namespace engine
