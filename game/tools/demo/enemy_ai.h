// The camera demo's enemies: a zombie that shambles or runs at the player, and a cave worm.
#pragma once

#include "game/actors/damage/hit_entity.h"
#include "game/camera_input/input/sample_filter.h"

namespace engine {
class Animator;
class AnimationClip;
class NavAgent;
}  // namespace engine

namespace game {

/// A sample enemy that walks the nav mesh to the player and bites when it is close; a hit makes it run.
class EnemyAI : public HitEntity {
public:
    enum class AnimationState { Idle, Walk, Run, Attack, Dead };

    float AttackDistance = 2;  ///< metres
    float AttackTimeout = 1;   ///< seconds between bites
    bool Aggresive = false;

    /// The bodies that lie about, in every scene of the run.
    static int& CorpseCount();
    AnimationState State() const { return animState_; }

    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction) override;

    static void Describe(Description<EnemyAI>& type);

protected:
    static constexpr float kBite = 10;  ///< damage

    void OnStart() override;
    void OnDie() override;
    /// Plays the state, and sets `targetSpeed` and how the agent moves.
    virtual void UpdateAnimation() = 0;
    /// Brings the speed toward `targetSpeed`.
    void ApproachTargetSpeed();

    Ref<engine::NavAgent> agent_;
    float targetSpeed_ = 0;
    float speed_ = 0;
    float agentSpeed_ = 0;  ///< m/s

private:
    static constexpr int kFilterSamples = 10;

    void OnFrame() override;
    void OnStep() override;

    void FrameDead();
    void FrameAlive();
    bool PlayerAlive() const;

    Ref<HitEntity> player_;
    InputFilter velocityFilter_{kFilterSamples, 1};
    AnimationState animState_ = AnimationState::Idle;
    float attackTimer_ = 0;  ///< seconds
    float deadTimeout_ = 0;  ///< seconds
};

/// Walks, or limps when injured, and runs once hit; its animator takes "Speed", "Injured" and "Die".
class Zombie : public EnemyAI {
public:
    Ref<engine::Animator> animator;

    static void Describe(Description<Zombie>& type);

private:
    void OnStart() override;
    void OnDie() override;
    void UpdateAnimation() override;

    bool injured_ = false;
};

/// Plays one clip of four at a time: idle, move, attack and dead.
class CaveWorm : public EnemyAI {
public:
    Ref<engine::Animator> animator;
    Ref<engine::AnimationClip> ClipIdle;
    Ref<engine::AnimationClip> ClipMove;
    Ref<engine::AnimationClip> ClipAttack;
    Ref<engine::AnimationClip> ClipDead;

    static void Describe(Description<CaveWorm>& type);

private:
    void OnDie() override;
    void UpdateAnimation() override;
    void Play(const Ref<engine::AnimationClip>& clip);

    Ref<engine::AnimationClip> playing_;
};

}  // namespace game
