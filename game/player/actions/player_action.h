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

/// A context that content fills in.
class SimplePlayerContext : public Component, public IPlayerContext {
public:
    Ref<game::StuffHelper> StuffHelper;

    Ref<game::StuffHelper> GetStuffHelper() override { return StuffHelper; }

    static void Describe(Description<SimplePlayerContext>& type);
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
