#pragma once

#include "game/prelude.h"

namespace game {

class StuffHelper;

/// What an action may ask of the player model that it sits on.
class IPlayerContext {
public:
    virtual Ref<StuffHelper> GetStuffHelper() = 0;

protected:
    ~IPlayerContext() = default;
};

/// The context of an ordinary player model.
class PlayerContext : public Component, public IPlayerContext {
public:
    Ref<StuffHelper> GetStuffHelper() override;
};

/// Something that designers have a player model do at a moment such as entering a vehicle.
class BasePlayerAction : public Component {
public:
    virtual void Init(Ref<IPlayerContext> playerContext) { context = playerContext; }
    /// `subject` is what the moment is about, such as the vehicle. The same moment may come many times in a row.
    virtual void Act(Ref<Component> subject) = 0;

protected:
    Ref<IPlayerContext> context;
};

}  // namespace game
