/*
 * Decides whether a control can be worked and shades its face once a frame from the flags that the
 * pointer handlers set.
 */
#include "engine/ui/control.h"

#include "engine/reflect/description.h"
#include "engine/ui/canvas.h"
#include "engine/ui/groups.h"
#include "engine/ui/widget.h"

namespace engine {

namespace {

// These multiply the face's own colour, so values above 1 brighten it.
constexpr Color kHighlighted{1.14f, 1.14f, 1.14f};
constexpr Color kPressed{0.75f, 0.75f, 0.75f};
constexpr Color kUnusable{0.8f, 0.8f, 0.8f, 0.5f};

}  // namespace

void Control::Describe(Description<Control>& type) {
    type.Field("Interactable", &Control::Interactable).Field("Face", &Control::Face);
}

bool Control::IsUsable() const {
    const auto groups = Host().FindAllInParents<FadeGroup>();
    // A disabled fade group blocks nothing, whatever its own flag says.
    return IsLive() && Interactable && std::none_of(groups.begin(), groups.end(), [](auto group) {
               return group->IsEnabled() && !group->Interactable;
           });
}

bool Control::IsReachable() const {
    if (!IsUsable()) return false;
    const Ref<Widget> area = Host().Find<Widget>();
    const Ref<Graphic> hit = area ? Canvas::TopHit(area->ScreenRect().Center()) : Ref<Graphic>();
    // The hit may be a label or picture below the control, so hierarchy is compared, not the face.
    return hit && hit->Host().IsUnder(Host());
}

void Control::OnLateFrame() {
    if (!Face) return;
    // The first match wins: unusable hides pressed, and pressed hides highlighted.
    Face->Shade = !Interactable ? kUnusable : pressed_ ? kPressed : highlighted_ ? kHighlighted : Color::White();
}

}  // namespace engine
