#pragma once

#include "game/economy/items/preview_variables.h"

namespace engine {
class Animator;
}

namespace game {

/// Switches the preview dummy's pose by the kind of item it shows.
class PrevewAnimationController : public Component {
public:
    /// Set by the designers; the controller itself does not read it.
    PreviewAnimType animationToPlay = PreviewAnimType::Rifle;

    PreviewAnimType CurrentAnimType() const { return currenAnimType; }
    /// A pose asked for again is left alone, but a skill's is played from its start.
    void SetPreviewAnimation(PreviewAnimType type);

    static void Describe(Description<PrevewAnimationController>& type);

private:
    void OnCreate() override;
    void Play(PreviewAnimType type);

    Ref<engine::Animator> animator;
    PreviewAnimType currenAnimType = PreviewAnimType::None;
};

}  // namespace game
