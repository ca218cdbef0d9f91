// What the passage into and out of a place needs of the place's description, its door and its inside.
#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

class GameEvent;
class MapOfInterestPoints;

/// Describes a place that can be entered: the scene of its inside and what happens as one comes and goes.
class ILocationInfo {
public:
    virtual std::string GetLocationSceneName() const = 0;
    /// Either may be empty.
    virtual Ref<GameEvent> OnLocationEnterEvent() const = 0;
    virtual Ref<GameEvent> OnLocationExitEvent() const = 0;
    virtual Ref<MapOfInterestPoints> GetMap() const = 0;

protected:
    ~ILocationInfo() = default;
};

/// The door of a place, out in the city.
class ILocationExterior {
public:
    /// Where the hero stands after leaving.
    virtual Ref<Object> GetExitPoint() const = 0;

protected:
    ~ILocationExterior() = default;
};

/// The inside of a place, in a scene of its own.
class ILocationInterior {
public:
    /// Where the hero stands after entering.
    virtual Ref<Object> GetEnterPoint() const = 0;

protected:
    ~ILocationInterior() = default;
};

}  // namespace game
