#pragma once

#include "game/prelude.h"

namespace engine {
class Image;
}

namespace game {

/// Hides a teleport behind a black screen, which stays a moment and then fades away.
class BlackScreenShow : public Component {
public:
    static constexpr float kOpaqueSeconds = 2;       ///< game time
    static constexpr float kFadeEachFrame = 0.006f;  ///< of the alpha

    Ref<engine::Image> BlackScreen;

    static void Describe(Description<BlackScreenShow>& type);

private:
    void OnFrame() override;
    Routine Fade();
};

}  // namespace game
