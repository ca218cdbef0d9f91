/*
 * Supplies the rectangles that the tutorial's darkening leaves clear, and raises RectChanged when
 * one differs from the last. Holes that follow something take each new measure through Store,
 * while a fixed one changes through SetWorldRect.
 */
#include "game/quests/tutorial/tutorial_hole.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "game/quests/tutorial/tutorial_fade_image.h"

namespace game::Ulq {

void TutorialHole::Store(engine::Rect& stored, engine::Rect measured) {
    // A hole that stays put raises nothing, which spares the fade image a rebuild on every frame.
    if (measured == stored) return;
    // Stored before the event, so a listener that calls GetWorldRect sees the new rectangle.
    stored = measured;
    InvokeRectChanged();
}

RectTransformTutorialHole::RectTransformTutorialHole(Ref<engine::Widget> rectTransform, bool isAutoUpdate)
    : TutorialHole(isAutoUpdate), rectTransform_(rectTransform) {
    if (rectTransform_) worldRect_ = rectTransform_->ScreenRect();
}

void RectTransformTutorialHole::UpdateRect() {
    // Without its widget the hole becomes an empty rectangle instead of staying at its last place.
    Store(worldRect_, rectTransform_ ? rectTransform_->ScreenRect() : engine::Rect{});
}

void RectTutorialHole::SetWorldRect(engine::Rect worldRect) {
    if (worldRect == worldRect_) return;
    worldRect_ = worldRect;
    InvokeRectChanged();
}

RendererTutorialHole::RendererTutorialHole(Ref<engine::Renderer> renderer, Ref<TutorialFadeImage> fadeImage,
                                           bool isAutoUpdate)
    : TutorialHole(isAutoUpdate), renderer_(renderer), fadeImage_(fadeImage) {
    worldRect_ = CalculateRendererRect();
}

void RendererTutorialHole::UpdateRect() {
    Store(worldRect_, CalculateRendererRect());
}

// Every canvas is drawn over the screen, so the scene's main camera does the projecting.
engine::Rect RendererTutorialHole::CalculateRendererRect() const {
    if (!renderer_ || !fadeImage_ || !fadeImage_->Host().FindInParents<engine::Canvas>()) return {};
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) return {};
    const engine::Bounds bounds = renderer_->WorldBounds();
    const Vec2 a = camera->WorldToScreen(bounds.Min()).XY();
    const Vec2 b = camera->WorldToScreen(bounds.Max()).XY();
    // The box's minimum corner need not project to the lower left, so the corners are sorted per
    // axis: (300, 50) and (100, 200) give (100, 50) to (300, 200).
    return engine::Rect::FromMinMax(engine::Min(a, b), engine::Max(a, b));
}

}  // namespace game::Ulq
