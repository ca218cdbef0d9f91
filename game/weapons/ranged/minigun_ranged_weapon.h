#pragma once

#include "game/weapons/ranged/ranged_weapon.h"

namespace game {

/// A gun whose barrels must spin up before it fires.
class MinigunRangedWeapon : public RangedWeapon {
public:
    Ref<Object> RotatedObject;
    Ref<Object> RotationAxisY;    ///< the barrels turn about its up axis; without one, about their own x
    float RotateToShooting = 10;  ///< degrees a step
    float CrankingCounter = 1;    ///< degrees a step, gained or lost each second

    void Init() override;
    RangedAttackState GetRangedAttackState() override;

    static void Describe(Description<MinigunRangedWeapon>& type);

private:
    void OnStep() override;

    /// What one time in hand holds, and none passes on to the next.
    struct Spin {
        float RotateSpeed = 0;  ///< degrees a step
    };

    Spin spin_;
};

}  // namespace game
