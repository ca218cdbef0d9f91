/*
 * Ties a view to the world object it points at. The containers dress the view from its preset
 * once, on construction, and keep the target beside it for the manager to read. Freeing one
 * destroys the view's object, while the container itself lasts as long as a shared pointer holds
 * it.
 */
#include "game/marks/screen/mark_container.h"

#include "engine/reflect/description.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/groups.h"
#include "engine/ui/image.h"

namespace game {

ENGINE_TYPE(UIMarkViewBase);

void UIMarkViewBase::Describe(Description<UIMarkViewBase>& type) {
    type.Field("m_Image", &UIMarkViewBase::m_Image).Field("m_CanvasGroup", &UIMarkViewBase::m_CanvasGroup);
}

// Only the opacity changes. The object stays active, so this is separate from switching the whole
// mark on or off.
void UIMarkViewBase::Hide(bool hide) {
    m_CanvasGroup->Alpha = hide ? 0 : 1;
}

void UIMarkViewBase::SetIconColor(Color color) {
    m_Image->Color = color;
}

void UIMarkViewBase::SetIconSprite(Ref<engine::Sprite> sprite) {
    m_Image->Sprite = sprite;
}

ENGINE_TYPE(SearchArrowVehicleBase);

void SearchArrowVehicleBase::Describe(Description<SearchArrowVehicleBase>& type) {
    type.Field("arrow", &SearchArrowVehicleBase::arrow).Field("particle", &SearchArrowVehicleBase::particle);
}

void SearchArrowVehicleBase::SetIconColor(Color color) {
    particle->StartColor = color;
}

void MarkContainer::Describe(Description<MarkContainer>& type) {
    type.Field("mark", &MarkContainer::mark)
        .Field("target", &MarkContainer::Target)
        .Field("MinDistanceView", &MarkContainer::MinDistanceView)
        .Field("offset", &MarkContainer::offset);
}

// The preset's distance replaces the default of 3 metres even when it is 0, and the offset gets a
// z of 0.
MarkContainer::MarkContainer(UIMarkViewBase& view, Ref<Object> target, const MarkDetails& details)
    : mark(view), Target(target), MinDistanceView(details.hideDistance), offset(Vec3::FromXY(details.offset)) {
    view.SetIconSprite(details.icon);
    view.SetIconColor(details.color);
    view.Host().SetLocalScale(details.scale);
}

void MarkContainer::FreeResources() {
    Target = nullptr;
    // A default-made container has no view, hence the check.
    if (mark) mark->Host().Destroy();
}

ArrowContainer::ArrowContainer(SearchArrowVehicleBase& view, Ref<Object> target, const ArrowDetails& details)
    : arrow(view), Target(target) {
    view.SetIconColor(details.color);
}

void ArrowContainer::FreeResources() {
    Target = nullptr;
    if (arrow) arrow->Host().Destroy();
}

}  // namespace game
