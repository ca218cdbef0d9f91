#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace engine {

/// What buttons, toggles, sliders and drop-downs share: they can be switched off, and show when they are pressed.
class Control : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    bool Interactable = true;
    /// The graphic that is shaded; may be empty.
    Ref<Graphic> Face;

    /// Whether a pointer can work it: it is live, interactable, and so are the fade groups above it.
    bool IsUsable() const;
    /// Whether it is usable and on top: a pointer put down at its centre would land on it, not on a page over it.
    bool IsReachable() const;
    void SetHighlighted(bool highlighted) { highlighted_ = highlighted; }

    void OnPointerDown(const Pointer&) override { pressed_ = true; }
    void OnPointerUp(const Pointer&) override { pressed_ = false; }

    static void Describe(Description<Control>& type);

protected:
    void OnDisable() override { pressed_ = highlighted_ = false; }

private:
    void OnLateFrame() override;

    bool pressed_ = false;
    bool highlighted_ = false;
};

}  // namespace engine
