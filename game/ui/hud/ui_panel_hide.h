#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class FadeGroup;
}

namespace game {

/// Fades a HUD panel out while any of the objects it watches is shown, such as another panel over it, and back in
/// when none is.
class UIPanelHide : public Component {
public:
    static constexpr float HideSpeed = 5;  ///< alpha a real second
    static constexpr float ShowSpeed = 2;

    Ref<engine::FadeGroup> m_AnimationTarget;  ///< the one on its own object when not set
    std::vector<Ref<Object>> m_ObservObjects;

    static void Describe(Description<UIPanelHide>& type);

private:
    void OnEnable() override;
    void OnFrame() override;

    bool hide = false;
};

/// Shows or hides a group of the UI at once.
class UIHiderComponent : public Component {
public:
    Ref<engine::FadeGroup> m_CanvasGroup;

    void SetVisible(bool value);

    static void Describe(Description<UIHiderComponent>& type);
};

}  // namespace game
