#pragma once

#include "engine/scene/wire.h"
#include "engine/ui/control.h"

namespace engine {

/// Raises its event when clicked.
class Button : public Control, public PointerClickHandler {
public:
    WiredEvent<> Clicked;

    /// Works even while the button is hidden or switched off.
    void Click() { Clicked.Raise(); }

    void OnPointerClick(const Pointer&) override;

    static void Describe(Description<Button>& type);
};

}  // namespace engine
