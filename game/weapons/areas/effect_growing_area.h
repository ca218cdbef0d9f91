#pragma once

#include "game/weapons/areas/effect_area.h"
#include "game/weapons/buffs/growing_radius.h"

namespace game {

/// An area whose spherical trigger changes its radius while it is active.
class EffectGrowingArea : public EffectArea {
public:
    GrowingRadius Radius;

    /// Ends the effect, and gives the trigger back the size that it has between uses.
    void DeInit() override;

    static void Describe(Description<EffectGrowingArea>& type);

protected:
    void OnCreate() override;
    void OnStep() override;

private:
    void PrepareEffect() override;
    void SetAreaRadius() const { SetTriggerRadius(Radius.currRadius); }
    void SetTriggerRadius(float radius) const;

    float restingRadius_ = 0;  ///< the trigger's, as its template has it
};

}  // namespace game
