#include "game/camera_input/widgets/clickable_reverse.h"

#include "engine/base/checked.h"
#include "engine/reflect/description.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace game {

using engine::DragEndHandler;
using engine::Pointer;
using engine::PointerUpHandler;

namespace {

/// Removes the pointer's entries from a list, or all of them, and tells each of their handlers.
template <class List, class Method>
void Settle(List& pending, const Pointer* pointer, Method tell) {
    for (const auto& entry : List(pending)) {
        if (pointer && entry.first != pointer) continue;
        std::erase(pending, entry);
        if (entry.second) (*entry.second.*tell)(*entry.first);
    }
}

}  // namespace

ENGINE_TYPE(ClickableReverse);

void ClickableReverse::Describe(Description<ClickableReverse>& type) {
    type.Field("RootRaycaster", &ClickableReverse::RootRaycaster);
}

template <class Handler>
std::vector<Ref<Handler>> ClickableReverse::HandlersUnder(const Pointer& pointer) const {
    std::vector<Ref<Handler>> handlers;
    for (const auto& graphic : RootRaycaster->HitsAt(pointer.Position)) {
        if (&graphic->Host() == &Host()) continue;
        for (const Ref<Component>& component : graphic->Host().FindAll<Component>()) {
            if (const auto handler = component.As<Handler>(); handler && component->IsLive())
                handlers.push_back(handler);
        }
    }
    return handlers;
}

void ClickableReverse::OnPointerDown(const Pointer& pointer) {
    for (const auto& handler : HandlersUnder<PointerUpHandler>(pointer))
        engine::AddUnique(pressed_, {&pointer, handler});
    for (const auto& handler : HandlersUnder<engine::PointerDownHandler>(pointer)) {
        if (handler) handler->OnPointerDown(pointer);
    }
}

void ClickableReverse::OnPointerUp(const Pointer& pointer) {
    for (const auto& handler : HandlersUnder<PointerUpHandler>(pointer))
        engine::AddUnique(pressed_, {&pointer, handler});
    Release(&pointer);
}

void ClickableReverse::OnPointerClick(const Pointer& pointer) {
    for (const auto& handler : HandlersUnder<engine::PointerClickHandler>(pointer)) {
        if (handler) handler->OnPointerClick(pointer);
    }
}

void ClickableReverse::OnDrag(const Pointer& pointer) {
    for (const auto& handler : HandlersUnder<engine::DragHandler>(pointer)) {
        if (const auto ending = handler.As<DragEndHandler>()) engine::AddUnique(dragged_, {&pointer, ending});
        if (handler) handler->OnDrag(pointer);
    }
}

void ClickableReverse::OnDisable() {
    Release(nullptr);
    EndDrag(nullptr);
}

void ClickableReverse::Release(const Pointer* pointer) {
    Settle(pressed_, pointer, &PointerUpHandler::OnPointerUp);
}

void ClickableReverse::EndDrag(const Pointer* pointer) {
    Settle(dragged_, pointer, &DragEndHandler::OnDragEnd);
}

}  // namespace game
