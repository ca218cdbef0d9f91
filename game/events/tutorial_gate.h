#pragma once

#include "game/core/bases/scene_instance.h"

namespace game {

/// What play below the quests asks of the tutorial: the rope, crimes, the car buttons and the ad timer wait for it,
/// and a dead hero goes back to the start point that it set. The tutorial manager fills it.
class TutorialGate : public SceneInstance<TutorialGate> {
public:
    virtual bool TutorialFinished() const = 0;
    /// Whether the player may open cars yet.
    virtual bool CarsOpen() const = 0;
    virtual bool ShowedShopPanel() const = 0;
    /// Where the game starts, and where the hero returns after a death.
    virtual const Object& StartPoint() const = 0;

protected:
    ~TutorialGate() = default;
};

/// Marks the NPC that the tutorial has the player fight.
class IsNpcTutorial : public Component {};

}  // namespace game
