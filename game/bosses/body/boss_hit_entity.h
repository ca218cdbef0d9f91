#pragma once

#include "engine/scene/wire.h"
#include "game/actors/damage/hit_entity.h"

namespace game {

class HitEntityConfig;

/// A boss's health, which remembers where its last attacker stood and when it struck.
class BossHitEntity : public HitEntity {
public:
    engine::WiredEvent<> m_DieEvent;
    Vec3 m_ChaserPosition;
    float m_LastHitTime = -kInfinity;  ///< game seconds

    /// Takes its figures from the config and comes to life at full health.
    void Setup(const HitEntityConfig& config);
    float GetHpStatus() const { return Health.Current / Health.Max; }

    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction) override;

    static void Describe(Description<BossHitEntity>& type);

private:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    void OnDisable() override;
    void OnStep() override;
    void CaseDieEvent() { m_DieEvent.Raise(); }
};

}  // namespace game
