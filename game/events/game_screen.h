#pragma once

#include "game/core/bases/scene_instance.h"

namespace game {

/// The game scene's HUD as play below it meets it: a panel pauses play and resumes it, the pause panel and the way
/// back to the menu are moments to save, and the HUD's widgets lie under one object. The HUD's root fills it.
class GameScreen : public SceneInstance<GameScreen> {
public:
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    /// Raised as the pause panel opens.
    virtual engine::Event<>& PausePanelOpening() = 0;
    /// Raised before the menu loads, so that what the round gathered is kept.
    virtual engine::Event<>& MenuLeaving() = 0;
    /// The object under which the HUD's widgets are.
    virtual Object& Widgets() = 0;

protected:
    ~GameScreen() = default;
};

}  // namespace game
