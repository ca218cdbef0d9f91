/*
 * Runs enemies that chase the player over the nav mesh and bite within reach. EnemyAI chooses the
 * state from distance and path, and its subclasses turn that state into animation and a speed,
 * with which FrameAlive moves the body itself. While the player lives, UpdateAnimation runs before
 * the state is chosen, so a change shows one frame later. Deaths feed one shared corpse count,
 * which decides when old bodies are removed.
 */
#include "game/tools/demo/enemy_ai.h"

#include <algorithm>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/base/run_state.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/reflect/description.h"
#include "game/player/entity_manager.h"
#include "game/tools/demo/zombie_hud.h"

namespace game {
namespace {

constexpr float kCorpseSeconds = 5;
constexpr int kCorpsesKept = 10;
constexpr float kTurnRate = 10;      ///< the share of the way to the player turned in a second
constexpr float kSpeedApproach = 5;  ///< the share of the way to the target speed made up in a second
constexpr Vec3 kBiteOffset{0, 0.5f, 1};
constexpr float kShortest = 0.00001f;

// Shared by all enemies: OnDie raises it, and FrameDead lowers it as it destroys a body.
engine::RunState<int> corpseCounter;

/// The zombie's pace: slow up to a walk, then quickly faster toward a run.
constexpr float kWalkSpeed = 0.5f;
constexpr float kWalkPace = 2;  ///< agent speed per unit of speed up to a walk
constexpr float kRunPace = 7;   ///< and beyond it

/// What a worm plays and how fast it crawls, by state.
constexpr float kWormSpeeds[] = {0, 2, 2, 0.5f, 0.5f};

}  // namespace

ENGINE_TYPE(Zombie);
ENGINE_TYPE(CaveWorm);

void EnemyAI::Describe(Description<EnemyAI>& type) {
    type.Extends<HitEntity>()
        .Field("AttackDistance", &EnemyAI::AttackDistance)
        .Field("AttackTimeout", &EnemyAI::AttackTimeout)
        .Field("Aggresive", &EnemyAI::Aggresive);
}

int& EnemyAI::CorpseCount() {
    return *corpseCounter;
}

void EnemyAI::OnStart() {
    agent_ = Host().Get<engine::NavAgent>();
    animState_ = AnimationState::Idle;
    player_ = EntityManager::Instance()->Player();
    velocityFilter_.Reset({});
    Initialization(true, true);
}

void EnemyAI::OnFrame() {
    if (Dead) {
        FrameDead();
    } else {
        FrameAlive();
    }
}

void EnemyAI::FrameDead() {
    deadTimeout_ += Time::Delta();
    // Both conditions must hold. With 12 bodies older than five seconds, two are destroyed and ten
    // stay, because each removal lowers the count before the next body checks it.
    if (deadTimeout_ > kCorpseSeconds && CorpseCount() > kCorpsesKept) {
        --CorpseCount();
        Host().Destroy();
    }
}

bool EnemyAI::PlayerAlive() const {
    return player_ && !player_->IsDead();
}

void EnemyAI::FrameAlive() {
    if (!PlayerAlive()) {
        // Set before the update, so that the enemy stops in the same frame.
        animState_ = AnimationState::Idle;
        UpdateAnimation();
        return;
    }
    UpdateAnimation();
    const Vec3 toPlayer = player_->Host().Position() - Host().Position();
    if (toPlayer.Length() < AttackDistance) {
        animState_ = AnimationState::Attack;
        agent_->SetStopped(true);
        // Time counts only within reach, so the first bite comes after a full AttackTimeout. The
        // timer is not cleared when the player steps away, and a return resumes it.
        attackTimer_ += Time::Delta();
        if (attackTimer_ >= AttackTimeout) {
            attackTimer_ = 0;
            // The bite lands half a metre up and one metre ahead, turned with the body.
            player_->OnHit(DamageType::Bullet, this, kBite, Host().Position() + Host().DirectionToWorld(kBiteOffset),
                           Host().Forward(), 0);
        }
        return;
    }
    agent_->SetDestination(player_->Host().Position());
    if (!agent_->HasPath()) {
        animState_ = AnimationState::Idle;
        return;
    }
    animState_ = Aggresive ? AnimationState::Run : AnimationState::Walk;
    velocityFilter_.AddSample((agent_->SteeringTarget() - Host().Position()).XZ());
    const Vec3 direction = Vec3::FromXZ(velocityFilter_.GetValue()).Normalized();
    // A zero direction gives no heading to turn to, so the body keeps its place and rotation.
    if (direction == Vec3{}) return;
    Host().SetPosition(Host().Position() + direction * agentSpeed_ * Time::Delta());
    Host().SetRotation(Quat::LookRotation(direction));
}

void EnemyAI::OnStep() {
    // Only an attacker turns here; a walking enemy gets its rotation straight from FrameAlive.
    if (Dead || animState_ != AnimationState::Attack || !player_) return;
    const Vec3 toPlayer = (player_->Host().Position() - Host().Position()).Flat();
    // A player directly above or below leaves no flat direction to face.
    if (toPlayer.Length() <= kShortest) return;
    // A step of 0.02 seconds turns 0.2 of the angle that is left, so the turn slows as it closes.
    Host().SetRotation(Slerp(Host().Rotation(), Quat::LookRotation(toPlayer), kTurnRate * Time::Delta()));
}

void EnemyAI::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                    float defenceReduction) {
    // Any hit provokes, whatever its damage or owner, and nothing here calms the enemy again.
    Aggresive = true;
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

void EnemyAI::OnDie() {
    // A second death would count the same body twice.
    if (Dead) return;
    HitEntity::OnDie();
    animState_ = AnimationState::Dead;
    if (MainCollider) MainCollider->SetEnabled(false);
    agent_->SetEnabled(false);
    ++CorpseCount();
    deadTimeout_ = 0;
    // FrameDead does not update the animation, so the dead state has to be shown from here, after
    // the state is set and the agent is off.
    UpdateAnimation();
}

void EnemyAI::ApproachTargetSpeed() {
    // A frame of 0.02 seconds closes a tenth of the gap. The clamp makes frames longer than 0.2
    // seconds land on the target instead of overshooting.
    speed_ += (targetSpeed_ - speed_) * std::clamp(kSpeedApproach * Time::Delta(), 0.0f, 1.0f);
}

void Zombie::Describe(Description<Zombie>& type) {
    type.Extends<EnemyAI>().Field("animator", &Zombie::animator);
}

void Zombie::OnStart() {
    EnemyAI::OnStart();
    // FrameAlive sets the position itself, so the clips must not move the body as well.
    animator->UseRootMotion = false;
    injured_ = Random().Chance(0.5f);
}

void Zombie::UpdateAnimation() {
    switch (State()) {
        case AnimationState::Idle:
        case AnimationState::Dead:
            targetSpeed_ = 0;
            // OnDie has already switched the agent off when the state is Dead, hence the check.
            if (agent_->IsEnabled()) agent_->SetStopped(true);
            break;
        case AnimationState::Walk:
        case AnimationState::Attack: targetSpeed_ = kWalkSpeed; break;
        case AnimationState::Run: targetSpeed_ = 1; break;
    }
    // Attack is left out, so that the stop FrameAlive gave the agent holds.
    if (State() == AnimationState::Walk || State() == AnimationState::Run) agent_->SetStopped(false);
    ApproachTargetSpeed();
    agentSpeed_ = speed_ <= kWalkSpeed ? kWalkPace * speed_ : kWalkSpeed + kRunPace * (speed_ - kWalkSpeed);
    animator->SetFloat("Speed", speed_);
    animator->SetBool("Injured", injured_);
}

void Zombie::OnDie() {
    // Tested before the base call, so that a repeated death does not raise the HUD's tally again.
    if (Dead) return;
    EnemyAI::OnDie();
    animator->SetBool("Die", true);
    if (ZombieHUD::instance) ++ZombieHUD::instance->zombies;
}

void CaveWorm::Describe(Description<CaveWorm>& type) {
    type.Extends<EnemyAI>()
        .Field("animator", &CaveWorm::animator)
        .Field("ClipIdle", &CaveWorm::ClipIdle)
        .Field("ClipMove", &CaveWorm::ClipMove)
        .Field("ClipAttack", &CaveWorm::ClipAttack)
        .Field("ClipDead", &CaveWorm::ClipDead);
}

void CaveWorm::UpdateAnimation() {
    // The order follows AnimationState, which serves as the index here and for kWormSpeeds; Walk
    // and Run share a clip.
    const Ref<engine::AnimationClip> clips[] = {ClipIdle, ClipMove, ClipMove, ClipAttack, ClipDead};
    const auto state = static_cast<size_t>(State());
    Play(clips[state]);
    targetSpeed_ = kWormSpeeds[state];
    const bool still = State() == AnimationState::Idle || State() == AnimationState::Dead;
    // An attacking worm is released here, and FrameAlive stops it again later in the frame if the
    // player is still within reach.
    if (agent_->IsEnabled()) agent_->SetStopped(still);
    ApproachTargetSpeed();
    agentSpeed_ = speed_;
}

// The dead clip plays once: the worm's machine holds it at its end.
void CaveWorm::Play(const Ref<engine::AnimationClip>& clip) {
    // UpdateAnimation asks for the clip every frame, and playing it anew each time would keep
    // restarting it.
    if (playing_ == clip) return;
    playing_ = clip;
    animator->Play(clip->Name());
}

void CaveWorm::OnDie() {
    if (Dead) return;
    EnemyAI::OnDie();
    if (ZombieHUD::instance) ++ZombieHUD::instance->worms;
}

}  // namespace game
