#pragma once

#include "game/prelude.h"

namespace game {

/// What the stash switches on and off with its sector wherever in the scenes it stands, besides the city's own
/// objects. The traffic lights fill it.
class ISwitchedWithSector {
public:
    virtual Object& SwitchedObject() = 0;

protected:
    ~ISwitchedWithSector() = default;
};

}  // namespace game
