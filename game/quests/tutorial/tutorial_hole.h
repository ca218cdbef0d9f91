#pragma once

#include "engine/math/geometry.h"
#include "game/prelude.h"

namespace engine {
class Renderer;
class Widget;
}  // namespace engine

namespace game::Ulq {

class TutorialFadeImage;

/// A clear rectangle cut out of the tutorial's darkening, in screen pixels from the bottom left.
class TutorialHole {
public:
    explicit TutorialHole(bool isAutoUpdate) : isAutoUpdate_(isAutoUpdate) {}
    virtual ~TutorialHole() = default;

    /// Whether the fade image measures this hole again after every frame.
    bool IsAutoUpdateEnabled() const { return isAutoUpdate_; }
    /// Raised when the rectangle has changed.
    engine::Event<> RectChanged;

    virtual void UpdateRect() {}
    virtual engine::Rect GetWorldRect() const = 0;

    void InvokeRectChanged() { RectChanged.Raise(); }

protected:
    /// Stores a new measure, and tells the fade image when it differs.
    void Store(engine::Rect& stored, engine::Rect measured);

private:
    bool isAutoUpdate_;
};

/// The hole over a UI element, which follows its rectangle.
class RectTransformTutorialHole : public TutorialHole {
public:
    RectTransformTutorialHole(Ref<engine::Widget> rectTransform, bool isAutoUpdate);

    Ref<engine::Widget> RectTransform() const { return rectTransform_; }
    engine::Rect WorldRect() const { return worldRect_; }

    void UpdateRect() override;
    engine::Rect GetWorldRect() const override { return worldRect_; }

private:
    Ref<engine::Widget> rectTransform_;
    engine::Rect worldRect_;
};

/// A hole of a fixed rectangle, which only its owner moves.
class RectTutorialHole : public TutorialHole {
public:
    RectTutorialHole(engine::Rect worldRect, bool isAutoUpdate) : TutorialHole(isAutoUpdate), worldRect_(worldRect) {}

    void SetWorldRect(engine::Rect worldRect);
    engine::Rect GetWorldRect() const override { return worldRect_; }

private:
    engine::Rect worldRect_;
};

/// The hole over a thing in the world, which follows the screen rectangle of its renderer's bounds.
class RendererTutorialHole : public TutorialHole {
public:
    RendererTutorialHole(Ref<engine::Renderer> renderer, Ref<TutorialFadeImage> fadeImage, bool isAutoUpdate);

    Ref<engine::Renderer> Renderer() const { return renderer_; }
    Ref<TutorialFadeImage> FadeImage() const { return fadeImage_; }
    engine::Rect WorldRect() const { return worldRect_; }

    void UpdateRect() override;
    engine::Rect GetWorldRect() const override { return worldRect_; }

    /// Zero without a renderer, a fade image on a canvas, or a camera to project through.
    engine::Rect CalculateRendererRect() const;

private:
    Ref<engine::Renderer> renderer_;
    Ref<TutorialFadeImage> fadeImage_;
    engine::Rect worldRect_;
};

}  // namespace game::Ulq
