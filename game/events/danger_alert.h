#pragma once

#include "game/core/bases/found_instance.h"

namespace game {

/// What the hero's body and its vehicle tell the HUD while the hero flies too high or drowns. The HUD's danger
/// overlay fills it.
class DangerAlert : public FoundInstance<DangerAlert> {
public:
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;

protected:
    ~DangerAlert() = default;
};

}  // namespace game
