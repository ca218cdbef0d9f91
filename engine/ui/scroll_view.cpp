/*
 * Slides the content by changing its offset, which is itself the scroll position, so there is no
 * second copy to keep in step. A drag moves it directly and records a speed. OnLateFrame lets that
 * speed fade, takes in the wheel and the keys, and then either glides on or, with a PageLength,
 * eases towards the current page. TurnToPage only sets the page and tells the markers and
 * listeners; the movement follows in OnLateFrame.
 */
#include "engine/ui/scroll_view.h"

#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"

namespace engine {

namespace {

constexpr float kFriction = 4;          ///< a second
constexpr float kSnapRate = 12;         ///< a second
constexpr float kFlickSeconds = 0.15f;  ///< how far ahead a released page looks
constexpr float kWheelSpeed = 600;      ///< units a second, for each notch
constexpr float kKeySpeed = 900;        ///< units a second, while an arrow key is held

}  // namespace

ENGINE_TYPE(ScrollView);

void ScrollView::Describe(Description<ScrollView>& type) {
    type.Field("Content", &ScrollView::Content)
        .Field("Vertical", &ScrollView::Vertical)
        .Field("PageLength", &ScrollView::PageLength)
        .Field("Inertia", &ScrollView::Inertia)
        .Field("Markers", &ScrollView::Markers)
        .Field("PageChanged", &ScrollView::PageChanged)
        .Field("DragChanged", &ScrollView::DragChanged)
        .Method("TurnToPage", &ScrollView::TurnToPage)
        .Method("NextPage", &ScrollView::NextPage);
}

void ScrollView::OnCreate() {
    // Rows are often plain pictures that let pointers through, to the page behind: the view takes them itself.
    Ref<Graphic> catcher = Host().Find<Graphic>();
    if (!catcher) {
        Image& clear = Host().Add<Image>();
        clear.Color = Color::Clear();
        catcher = clear;
    }
    catcher->StopsPointers = true;
}

float ScrollView::MaxScroll() const {
    const Vec2 overhang = Content->Size() - Host().Get<Widget>().Size();
    return std::max(0.f, Vertical ? overhang.y : overhang.x);
}

void ScrollView::SetScroll(float scroll) {
    scroll = Clamp(scroll, 0, MaxScroll());
    // Sliding on moves the content up or to the left, hence the minus for x.
    Content->SetOffset(Vertical ? Content->Offset().WithY(scroll) : Content->Offset().WithX(-scroll));
}

void ScrollView::TurnToPage(int page) {
    // Rounded up so that the end can be reached: with 900 to scroll and pages of 400 the last page
    // is 3, whose 1200 SetScroll cuts to 900.
    page = PageLength > 0 ? Clamp(page, 0, CeilToInt(MaxScroll() / PageLength)) : 0;
    if (std::exchange(page_, page) == page) return;
    MarkPage();
    PageChanged.Raise(page);
}

void ScrollView::MarkPage() {
    if (!Markers) return;
    int index = 0;
    for (const Ref<Object>& marker : Markers->Children()) {
        // Children without a toggle still count as a page.
        if (const Ref<Toggle> toggle = marker->Find<Toggle>()) toggle->SetOn(index == page_);
        ++index;
    }
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const float step = (Vertical ? pointer.Delta.y : -pointer.Delta.x) / Canvas::ScaleFactor();
    if (!std::exchange(dragging_, true)) DragChanged.Raise(true);
    // A frame of no length gives no speed, where the division would have no sensible result.
    speed_ = Time::RealDelta() > 0 ? step / Time::RealDelta() : 0;
    SetScroll(Scroll() + step);
}

void ScrollView::OnDragEnd(const Pointer&) {
    EndDrag();
    // At 150 with a speed of 600 and pages of 400 it looks ahead to 240, which rounds to page 1.
    // Without the flick it would go back to page 0.
    if (PageLength > 0) TurnToPage(RoundToInt((Scroll() + speed_ * kFlickSeconds) / PageLength));
}

// Pointer events reach live components only, so a view that is disabled in mid-drag would not hear
// of the end and would stay in its dragging state.
void ScrollView::OnDisable() {
    EndDrag();
}

void ScrollView::EndDrag() {
    // Listeners hear of each drag twice, at its start and at its end, however it ends.
    if (std::exchange(dragging_, false)) DragChanged.Raise(false);
}

void ScrollView::FollowWheel() {
    const float notches = Input::WheelDelta();
    if (notches == 0 || !Host().Get<Widget>().Contains(Input::MousePosition())) return;
    speed_ -= notches * kWheelSpeed;
    TurnToPage(page_ - RoundToInt(notches));
}

bool ScrollView::IsInFront() const {
    const Ref<Graphic> top = Canvas::TopHit(Host().Get<Widget>().ScreenRect().Center());
    return top && (&top->Host() == &Host() || top->Host().IsUnder(Host()));
}

void ScrollView::FollowKeys() {
    const Key back = Vertical ? Key::Up : Key::Left;
    const Key on = Vertical ? Key::Down : Key::Right;
    // Pages turn once for each press, while free scrolling runs as long as the key is held.
    // Opposite keys cancel out.
    const int turn = (Input::WasPressed(on) ? 1 : 0) - (Input::WasPressed(back) ? 1 : 0);
    const int held = (Input::IsHeld(on) ? 1 : 0) - (Input::IsHeld(back) ? 1 : 0);
    if ((turn == 0 && held == 0) || !IsInFront()) return;
    if (PageLength > 0) {
        TurnToPage(page_ + turn);
    } else {
        speed_ = static_cast<float>(held) * kKeySpeed;
    }
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::RealDelta();
    // Runs during a drag too. A pointer at rest sends no drag events, so this is what makes the
    // speed fade when a finger stops before it lifts.
    speed_ *= std::exp(-kFriction * seconds);
    if (dragging_) return;
    // Cleared before the wheel and keys are read, so that these still move the content without
    // inertia.
    if (!Inertia) speed_ = 0;
    FollowWheel();
    FollowKeys();
    SetScroll(PageLength > 0 ? Lerp(Scroll(), page_ * PageLength, kSnapRate * seconds) : Scroll() + speed_ * seconds);
}

}  // namespace engine
