#pragma once

#include <functional>

#include "game/core/bases/scene_instance.h"
#include "game/prelude.h"

namespace game {

/// Covers a change of the graphics settings with a panel, and makes the change while it is shown.
class WaitingPanelController : public Component, public SceneInstance<WaitingPanelController> {
public:
    static constexpr float SecondsBeforeChange = 2;  ///< real seconds
    static constexpr float SecondsAfterChange = 1;

    Ref<Object> PanelWaiting;

    /// The registered one, else the first in the scenes; empty in a scene without one.
    static Ref<WaitingPanelController> Instance();
    /// Runs the change under the panel, or at once in a scene without one.
    static void StartWaitingOrApply(std::function<void()> change);

    /// A second call while the panel is shown cancels the first change, which then never runs.
    void StartWaiting(engine::Action callback);
    bool IsWaiting() const { return waiting_; }

    static void Describe(Description<WaitingPanelController>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;

    Routine Wait(engine::Action callback);

    bool waiting_ = false;
};

}  // namespace game
