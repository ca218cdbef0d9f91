#pragma once

#include "engine/scene/wire.h"
#include "engine/ui/control.h"

namespace engine {

/// A switch that flips when clicked.
class Toggle : public Control, public PointerClickHandler {
public:
    /// Shown while it is on.
    Ref<Object> Mark;
    /// Raised at once by every change, also one from code.
    WiredEvent<bool> Changed;

    bool IsOn() const { return on_; }
    void SetOn(bool on);

    void OnPointerClick(const Pointer&) override;

    static void Describe(Description<Toggle>& type);

private:
    void OnEnable() override { ShowState(); }
    void ShowState();

    bool on_ = false;
};

}  // namespace engine
