#pragma once

#include "game/prelude.h"

namespace game {

class HitEntity;

/// Hurts or fells a chosen character, the player unless another is set, to try out damage and ragdolls.
class TestsHelper : public Component {
public:
    Ref<HitEntity> CurrentHitEntity;
    float dmg = 100;
    bool CanWakeUp = true;

    /// Throws without a character.
    void SetDamage();
    /// Throws without a character, or one that is no human.
    void ChangeOnRagdoll();

    static void Describe(Description<TestsHelper>& type);

private:
    void OnCreate() override;
};

}  // namespace game
