/*
 * Clears away components or whole objects on request. Both tools first collect references to what
 * must go and only then destroy it, testing each reference just before use, because destroying one
 * thing can take another with it.
 */
#include "game/tools/scene/remove.h"

#include <typeinfo>

#include "engine/reflect/description.h"
#include "engine/ui/widget.h"
#include "game/tools/scene/hierarchy.h"

namespace game {
namespace {

/// One component may need another that a later pass frees.
constexpr int kStrippingPasses = 6;

}  // namespace

ENGINE_TYPE(Remove);
ENGINE_TYPE(DeleteObject);

void Remove::Describe(Description<Remove>& type) {
    type.Field("rotations", &Remove::rotations)
        .Method("SetPositions", &Remove::SetPositions)
        .Method("RemoveComponet", &Remove::RemoveComponet);
}

void Remove::SetPositions() {
    for (const Ref<Object>& object : ActiveHierarchy(Host())) {
        // Entries are appended, this component among them, so a repeated call lists everything
        // twice.
        for (const auto& component : object->OwnedComponents()) rotations.push_back(*component);
    }
}

void Remove::RemoveComponet() {
    const auto isKept = [&](const Component& component) {
        // The exact type is compared, so a component of a class derived from Widget is stripped
        // like the rest.
        return &component == this || typeid(component) == typeid(engine::Widget);
    };
    for (int pass = 0; pass < kStrippingPasses; ++pass) {
        // The list is built afresh in each pass, which picks up whatever survived the one before,
        // and keeps the destruction from disturbing the walk over the host's components.
        std::vector<Ref<Component>> doomed;
        for (const auto& component : Host().OwnedComponents()) {
            if (!isKept(*component)) doomed.push_back(*component);
        }
        for (const Ref<Component>& component : doomed) {
            if (component) component->DestroyNow();
        }
    }
    const bool isBare = std::ranges::all_of(Host().OwnedComponents(), [&](const auto& left) { return isKept(*left); });
    if (isBare) {
        Log::Warning("Cleared components from object successfully: {}", Host().Name());
    } else {
        Log::Warning("Tried clearing object but could not finish: {}", Host().Name());
    }
    // This comes last because it ends the component itself; no member may be touched afterwards.
    DestroyNow();
}

void DeleteObject::Describe(Description<DeleteObject>& type) {
    type.Field("ID", &DeleteObject::ID).Method("deleteObject", &DeleteObject::deleteObject);
}

void DeleteObject::deleteObject() {
    // One destroyed with its parent is gone from the list by then.
    for (const Ref<Object>& object : NamedInHierarchy(Host(), ID)) {
        if (object) object->DestroyNow();
    }
}

}  // namespace game
