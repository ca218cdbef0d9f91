#include "engine/ui/control.h"

#include "engine/reflect/description.h"
#include "engine/ui/groups.h"

namespace engine {

namespace {

constexpr Color kHighlighted{1.14f, 1.14f, 1.14f};
constexpr Color kPressed{0.75f, 0.75f, 0.75f};
constexpr Color kUnusable{0.8f, 0.8f, 0.8f, 0.5f};

}  // namespace

void Control::Describe(Description<Control>& type) {
    type.Field("Interactable", &Control::Interactable).Field("Face", &Control::Face);
}

bool Control::IsUsable() const {
    const auto groups = Host().FindAllInParents<FadeGroup>();
    return IsLive() && Interactable && std::none_of(groups.begin(), groups.end(), [](auto group) {
               return group->IsEnabled() && !group->Interactable;
           });
}

void Control::OnLateFrame() {
    if (!Face) return;
    Face->Shade = !Interactable ? kUnusable : pressed_ ? kPressed : highlighted_ ? kHighlighted : Color::White();
}

}  // namespace engine
