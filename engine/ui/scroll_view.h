#pragma once

#include "engine/scene/wire.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace engine {

/// Lets a pointer, the wheel or the arrow keys slide a larger child widget about inside its own, freely or a page at a
/// time. Its whole rectangle takes pointers, so that a drag between or over plain rows moves the list.
class ScrollView : public Component, public DragHandler, public DragEndHandler {
public:
    /// Anchored and pivoted at the top left.
    Ref<Widget> Content;
    bool Vertical = true;
    /// Above 0, it comes to rest on multiples of this length.
    float PageLength = 0;
    /// Whether the content glides on after a flick.
    bool Inertia = true;
    /// The row of page markers, may be empty: the toggle of the child at the current page is on, the others off.
    Ref<Object> Markers;
    WiredEvent<int> PageChanged;
    /// True when a drag begins, false when it ends.
    WiredEvent<bool> DragChanged;

    /// How far the content has been slid from its start.
    float Scroll() const { return Vertical ? Content->Offset().y : -Content->Offset().x; }
    void SetScroll(float scroll);

    /// The content's own speed, in units a second: rightwards or upwards.
    Vec2 Velocity() const { return Vertical ? Vec2{0, speed_} : Vec2{-speed_, 0}; }

    int Page() const { return page_; }
    void TurnToPage(int page);
    void NextPage() { TurnToPage(page_ + 1); }

    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer& pointer) override;

    static void Describe(Description<ScrollView>& type);

private:
    void OnCreate() override;
    void OnEnable() override { MarkPage(); }
    void OnDisable() override;
    void OnLateFrame() override;

    float MaxScroll() const;
    void EndDrag();
    void FollowWheel();
    void FollowKeys();
    /// Whether nothing covers the middle of the view, so that keys are meant for it.
    bool IsInFront() const;
    void MarkPage();

    float speed_ = 0;  ///< units a second
    int page_ = 0;
    bool dragging_ = false;
};

}  // namespace engine
