#pragma once

#include "game/weapons/areas/effect_area.h"
#include "game/weapons/buffs/growing_radius.h"

namespace game {

/// An area whose spherical trigger changes its radius while it is active.
class EffectGrowingArea : public EffectArea {
public:
    GrowingRadius Radius;

    static void Describe(Description<EffectGrowingArea>& type);

protected:
    void OnStep() override;

private:
    void PrepareEffect() override;
    void SetAreaRadius() const;
};

}  // namespace game
