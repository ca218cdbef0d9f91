/*
 * Drives the alpha of UI groups. UIPanelHide moves it a little each frame, depending on whether a
 * watched object is active, while UIHiderComponent sets it in one step.
 */
#include "game/ui/hud/ui_panel_hide.h"

#include "engine/math/scalar.h"
#include "engine/reflect/description.h"
#include "engine/ui/groups.h"

namespace game {

ENGINE_TYPE(UIPanelHide);
ENGINE_TYPE(UIHiderComponent);

void UIPanelHide::Describe(Description<UIPanelHide>& type) {
    type.Field("m_AnimationTarget", &UIPanelHide::m_AnimationTarget)
        .Field("m_ObservObjects", &UIPanelHide::m_ObservObjects);
}

void UIPanelHide::OnEnable() {
    // OnFrame uses the target unchecked, so one must be set or found here.
    if (!m_AnimationTarget) m_AnimationTarget = Host().Find<engine::FadeGroup>();
}

void UIPanelHide::OnFrame() {
    engine::FadeGroup& group = *m_AnimationTarget;
    const float step = Time::RealDelta();
    // A full fade out takes 0.2 seconds, the way back 0.5, and alpha stays within 0 and 1.
    group.Alpha = hide ? std::max(0.f, group.Alpha - HideSpeed * step) : std::min(1.f, group.Alpha + ShowSpeed * step);
    // Pointers pass through from the start of the fade, not only at alpha 0.
    group.StopsPointers = !hide;
    // Read last, so a change shows from the next frame. Unset entries count as hidden.
    hide =
        std::ranges::any_of(m_ObservObjects, [](const Ref<Object>& watched) { return watched && watched->IsActive(); });
}

void UIHiderComponent::Describe(Description<UIHiderComponent>& type) {
    type.Field("m_CanvasGroup", &UIHiderComponent::m_CanvasGroup).Method("SetVisible", &UIHiderComponent::SetVisible);
}

void UIHiderComponent::SetVisible(bool value) {
    m_CanvasGroup->Alpha = value ? 1 : 0;
    m_CanvasGroup->Interactable = value;
}

}  // namespace game
