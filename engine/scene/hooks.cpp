/*
 * Carries one hook to the components of an object: the trigger and contact senders pick the
 * method, and a shared loop calls it on created components that still want it.
 */
#include "engine/scene/hooks.h"

#include <algorithm>

namespace engine {

bool Hooks::IsWanted(const Object& object, Hook hook) {
    // A set bit marks the hook as unwanted.
    return (object.unwantedHooks_ >> static_cast<int>(hook) & 1) == 0;
}

template <class Function>
void Hooks::SendHook(Object& object, Hook hook, Function function) {
    // By index, as a hook may add or remove components.
    const auto& components = object.OwnedComponents();
    // Activity is tested before each component, so the rest hear nothing once a hook has
    // deactivated the object.
    for (size_t index = 0; index < components.size() && object.IsActive();) {
        Component& component = *components[index];
        if (component.Wants(hook) && component.created_) Guarded(&component, [&] { function(component); });
        // When a component is removed, the next one slides into its place, so the index stays: if
        // A of A, B, C goes, B is now at 0.
        if (index < components.size() && components[index].get() == &component) ++index;
    }
}

void Hooks::SendTrigger(Object& object, Hook hook, Collider& other) {
    const auto method = hook == Hook::TriggerEnter  ? &Component::OnTriggerEnter
                        : hook == Hook::TriggerStay ? &Component::OnTriggerStay
                                                    : &Component::OnTriggerExit;
    SendHook(object, hook, [&](Component& component) { (component.*method)(other); });
}

void Hooks::SendContact(Object& object, Hook hook, const Contact& contact) {
    const auto method = hook == Hook::ContactEnter  ? &Component::OnContactEnter
                        : hook == Hook::ContactStay ? &Component::OnContactStay
                                                    : &Component::OnContactExit;
    SendHook(object, hook, [&](Component& component) { (component.*method)(contact); });
}

}  // namespace engine
