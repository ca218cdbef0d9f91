#pragma once

#include "game/core/bases/scene_instance.h"

namespace game {

class QwestCompleteViewController;

/// Where the game scene's HUD shows what a finished quest paid. The HUD's root fills it, beside its GameScreen.
class QuestRewardScreen : public SceneInstance<QuestRewardScreen> {
public:
    /// Empty when the HUD has no such panel.
    virtual Ref<QwestCompleteViewController> CompletePanel() const = 0;

protected:
    ~QuestRewardScreen() = default;
};

}  // namespace game
