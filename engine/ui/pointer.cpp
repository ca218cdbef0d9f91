// Turns the frame's touches into pointer events.
#include "engine/ui/pointer.h"

#include <map>

#include "engine/base/run_state.h"
#include "engine/input/input.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/key_fingers.h"

namespace engine {
namespace {

/// How far, in canvas units, a press on a button may slip before the scroll view around it takes over.
constexpr float kDragThreshold = 14;

// The handlers are not components themselves, so the cast goes across from one base to another.
template <class Handler>
bool Handles(const Object& object) {
    for (const auto& component : object.OwnedComponents()) {
        if (component->IsLive() && dynamic_cast<Handler*>(component.get())) return true;
    }
    return false;
}

template <class... Handlers>
Ref<Object> NearestWith(Ref<Object> object) {
    while (object && !(Handles<Handlers>(*object) || ...)) object = object->Parent();
    return object;
}

// The three are looked for together: the nearest object with any one of them takes the whole
// press, and nothing is passed further up for the others.
Ref<Object> PressTarget(Ref<Object> hit) {
    return NearestWith<PointerDownHandler, PointerUpHandler, PointerClickHandler>(hit);
}

Ref<Object> ObjectAt(Vec2 point) {
    const Ref<Graphic> hit = Canvas::TopHit(point);
    return hit ? &hit->Host() : nullptr;
}

/// One pointer and the objects that it is dealing with.
class Gesture {
public:
    void Follow(const Touch& touch) {
        const bool began = touch.Phase == TouchPhase::Began;
        // Ends whatever this pointer had left open, while the record still holds the old position.
        if (began) Cancel();
        pointer_.Id = touch.Id;
        // A new press has no delta, since the last position belongs to an earlier gesture.
        pointer_.Delta = began ? Vec2{} : touch.Position - pointer_.Position;
        pointer_.Position = touch.Position;

        if (began) {
            Press();
        } else if (pointer_.IsDown && pointer_.Delta != Vec2{}) {
            Move();
        }
        if (touch.Lifted()) Release(touch.Phase == TouchPhase::Ended);
    }

    /// Ends the gesture without a click.
    void Cancel() { Release(false); }

private:
    void Press() {
        pointer_.IsDown = true;
        pointer_.PressPosition = pointer_.Position;
        const Ref<Object> hit = ObjectAt(pointer_.Position);
        Hover(hit);
        pressed_ = PressTarget(hit);
        dragged_ = NearestWith<DragHandler>(hit);
        Send(pressed_, &PointerDownHandler::OnPointerDown);
    }

    void Move() {
        Hover(ObjectAt(pointer_.Position));
        if (!dragged_) return;
        // When the press and the drag go to different objects, as with a button in a scroll view,
        // the pointer must first get 14 canvas units away, or 28 pixels at a scale of 2. The
        // button then gets its up event and is forgotten, so it is not clicked. Where one object
        // takes both, or nothing was pressed, dragging starts at once.
        if (!dragging_ && pressed_ && pressed_ != dragged_) {
            if (Distance(pointer_.Position, pointer_.PressPosition) < kDragThreshold * Canvas::ScaleFactor()) return;
            Send(std::exchange(pressed_, {}), &PointerUpHandler::OnPointerUp);
        }
        dragging_ = true;
        Send(dragged_, &DragHandler::OnDrag);
    }

    void Release(bool mayClick) {
        // A second release does nothing, so Cancel may be called on an idle gesture.
        if (!std::exchange(pointer_.IsDown, false)) return;
        // Decided before any handler runs, as one may change what lies under the pointer.
        const bool clicked = mayClick && pressed_ && PressTarget(ObjectAt(pointer_.Position)) == pressed_;
        Send(pressed_, &PointerUpHandler::OnPointerUp);
        if (clicked) Send(pressed_, &PointerClickHandler::OnPointerClick);
        if (std::exchange(dragging_, false)) Send(dragged_, &DragEndHandler::OnDragEnd);
        Hover(nullptr);
        pointer_.Delta = {};
    }

    void Hover(Ref<Object> hit) {
        const Ref<Object> left = std::exchange(hovered_, hit);
        // Climbs from the object that was left until it meets one that the new hit is under. When
        // a pointer slides from one button to its neighbour, the first button hears of it and
        // their common parent does not.
        for (Ref<Object> object = left; object && !(hit && hit->IsUnder(*object));) {
            // Read before sending, as a handler may destroy or move the object.
            const Ref<Object> parent = object->Parent();
            Send(object, &PointerExitHandler::OnPointerExit);
            object = parent;
        }
    }

    template <class Handler>
    void Send(Ref<Object> object, void (Handler::*event)(const Pointer&)) const {
        if (!object) return;
        // The listeners are collected first and each reference is checked again before its call,
        // since an earlier listener may have destroyed a later one. An object without this handler
        // is simply passed over.
        std::vector<Ref<Component>> listeners = object->FindAll<Component>();
        std::erase_if(listeners, [](Ref<Component> one) { return !one->IsLive() || !one.As<Handler>(); });
        for (const Ref<Component>& listener : listeners) {
            if (listener) Guarded(listener.Get(), [&] { (*listener.As<Handler>().*event)(pointer_); });
        }
    }

    Pointer pointer_;
    Ref<Object> pressed_;
    Ref<Object> dragged_;
    Ref<Object> hovered_;
    bool dragging_ = false;
};

struct Pointers {
    // Nothing here removes an entry, and a map does not move its entries when others are added, so
    // each Pointer keeps its address.
    std::map<int, Gesture> gestures;
    Ref<Control> underMouse;
};

RunState<Pointers> pointers;

void HighlightUnderMouse() {
    // A mouse at rest leaves the highlight as it is.
    if (Input::MouseDelta() == Vec2{}) return;
    const Ref<Object> hit = Input::IsCursorLocked() ? nullptr : ObjectAt(Input::MousePosition());
    if (pointers->underMouse) pointers->underMouse->SetHighlighted(false);
    pointers->underMouse = hit ? hit->FindInParents<Control>() : nullptr;
    if (pointers->underMouse) pointers->underMouse->SetHighlighted(true);
}

const FrameTask kSendEvents(Phase::Pointers, [] {
    std::vector<Touch> touches(Input::Touches().begin(), Input::Touches().end());
    AddKeyFingers(touches);
    // An id that vanished without a lift would otherwise stay pressed. This comes before the new
    // touches, so old presses end first.
    for (auto& [id, gesture] : pointers->gestures) {
        if (std::ranges::find(touches, id, &Touch::Id) == touches.end()) gesture.Cancel();
    }
    for (const Touch& touch : touches) pointers->gestures[touch.Id].Follow(touch);
    HighlightUnderMouse();
});

}  // namespace
}  // namespace engine
