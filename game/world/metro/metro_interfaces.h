// What the metro needs of the map on which its stations are chosen.
#pragma once

#include "game/prelude.h"

namespace game {

/// A station's mark on the map, on which the player chooses where to go.
class IMetroMark {
public:
    virtual float MarkScale() const = 0;
    virtual void SetMarkScale(float scale) = 0;
    virtual Color MarkColor() const = 0;
    virtual void SetMarkColor(Color color) = 0;
    /// Where the player is.
    virtual void SetCurrent() = 0;
    /// Where the player goes.
    virtual void Select() = 0;
    virtual void DisableSelected() = 0;

protected:
    ~IMetroMark() = default;
};

/// The panel on which the stations are shown while a ride waits for its destination.
class IMetroPanel {
public:
    virtual void Open() = 0;
    /// Shows each mark as current, chosen or neither.
    virtual void CheckSelected() = 0;

protected:
    ~IMetroPanel() = default;
};

/// The map, which shows the whole city while a ride waits for its destination.
class IMetroMap {
public:
    virtual void ChangeMapSize(bool fullScreen) = 0;

protected:
    ~IMetroMap() = default;
};

}  // namespace game
