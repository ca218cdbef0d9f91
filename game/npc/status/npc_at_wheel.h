#pragma once

#include "game/prelude.h"

namespace game {

/// What a driver's status asks of the seat that an NPC drives from: who sits there, and to tell it of the NPC's
/// death. The vehicles' dummy driver fills it.
class INpcAtWheel {
public:
    /// The template of the NPC at the wheel.
    virtual Ref<Object> SeatedNpc() const = 0;
    virtual void DriverDie() = 0;

protected:
    ~INpcAtWheel() = default;
};

}  // namespace game
