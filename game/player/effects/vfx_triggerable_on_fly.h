#pragma once

#include "game/weapons/buffs/triggerable_vfx.h"

namespace game {

/// Particles that run while the default player is in super-flight.
class VFXTriggerableOnFly : public TriggerableVFX {
private:
    void OnStart() override;
    void SetTriggerEvent() override;
};

}  // namespace game
