#pragma once

#include <vector>

#include "engine/ui/pointer.h"
#include "game/prelude.h"

namespace engine {
class Canvas;
}

namespace game {

/// An overlay, such as a tutorial's mask, that passes every pointer event on to the controls under it.
class ClickableReverse : public Component,
                         public engine::PointerDownHandler,
                         public engine::PointerUpHandler,
                         public engine::PointerClickHandler,
                         public engine::PointerExitHandler,
                         public engine::DragHandler,
                         public engine::DragEndHandler {
public:
    Ref<engine::Canvas> RootRaycaster;

    void OnPointerDown(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer& pointer) override;
    void OnPointerClick(const engine::Pointer& pointer) override;
    void OnPointerExit(const engine::Pointer& pointer) override { Release(&pointer); }
    void OnDrag(const engine::Pointer& pointer) override;
    void OnDragEnd(const engine::Pointer& pointer) override { EndDrag(&pointer); }

    static void Describe(Description<ClickableReverse>& type);

private:
    /// A handler that is owed the end of what a pointer began.
    template <class Handler>
    using Pending = std::vector<std::pair<const engine::Pointer*, Ref<Handler>>>;

    void OnDisable() override;

    template <class Handler>
    std::vector<Ref<Handler>> HandlersUnder(const engine::Pointer& pointer) const;
    /// Without a pointer, these end what any pointer began.
    void Release(const engine::Pointer* pointer);
    void EndDrag(const engine::Pointer* pointer);

    Pending<engine::PointerUpHandler> pressed_;
    Pending<engine::DragEndHandler> dragged_;
};

}  // namespace game
