#pragma once

#include "game/core/bases/found_instance.h"

namespace game {

/// The map as the hero moves it: it follows the hero's body, or the vehicle that the hero drives. The HUD's map fills
/// it.
class HeroMap : public FoundInstance<HeroMap> {
public:
    virtual void SetTarget(Ref<Object> newTarget) = 0;
    /// Follows the hero's body again.
    virtual void ResetTarget() = 0;

protected:
    ~HeroMap() = default;
};

}  // namespace game
