/*
 * Builds the two sides of a boss fight for tests without loading a scene: a player as the target
 * and a boss wired from its components. Both are put on objects that are switched off first, so
 * the links between the parts can be set before any hook runs. The player registers itself through
 * static instances, and bosses' shots find it only after Show. A test keeps both structs to reach
 * the parts and read the damage.
 */
#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "engine/audio/sound_source.h"
#include "engine/navigation/nav_agent.h"
#include "game/bosses/ai/ai_graph.h"
#include "game/bosses/ai/enemy_stats.h"
#include "game/bosses/ai/state_controller.h"
#include "game/bosses/body/boss_animation_controller.h"
#include "game/bosses/body/boss_hit_entity.h"
#include "game/bosses/body/boss_manager.h"
#include "game/bosses/body/boss_movment.h"
#include "game/bosses/body/boss_shooting.h"
#include "game/bosses/body/hit_entity_config.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"

namespace test {

/// A player that stands where it is put, never dies, and adds up the damage done to it. Its object is off, so that
/// it needs none of the scene that its hooks would ask for; teleports wait for it for ever.
struct IdlePlayer {
    IdlePlayer() {
        engine::Object& hero = engine::Object::Create("Hero");
        // This must come before the components are added, or their hooks would run at once.
        hero.SetActive(false);
        hero.SetTag("Player");
        body = hero.Add<game::Player>();
        // The player has no other protection than this large health, so the damage of a whole test
        // has to stay well below a million.
        body->Health.Setup(1e6f, 1e6f);
        // The listener holds the address of this struct, so the struct must neither move nor go
        // away while the player can still be hurt. The sound source is there only to own the
        // listener.
        body->DamageEvent.Add(&hero.Add<engine::SoundSource>(),
                              [this](float damage, engine::Ref<game::HitEntity>) { taken += damage; });
        engine::Object& managers = engine::Object::Create("PlayerManagers");
        managers.SetActive(false);
        // The instance is set by hand because the object is off. Its Player stays unset until
        // Show.
        game::PlayerManager::instance = managers.Add<game::PlayerManager>();
        game::PlayerInteractionsManager::instance = managers.Add<game::PlayerInteractionsManager>();
    }

    /// Lets the bosses' shots find it.
    void Show() { game::PlayerManager::instance->Player = body; }

    engine::Ref<game::Player> body;
    // The sum of the damage told by the player's event since construction.
    float taken = 0;
};

/// The parts of a boss put together as the sample does, on one object, with a machine whose action state plays a
/// placeholder. The object is left off.
struct BossParts {
    explicit BossParts(engine::Object& body);

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::NavAgent> agent;
    engine::Ref<game::BossAnimationController> animation;
    engine::Ref<game::BossHitEntity> hit;
    engine::Ref<game::BossShooting> shooting;
    engine::Ref<game::StateController> controller;
    engine::Ref<game::BossManager> manager;
};

inline BossParts::BossParts(engine::Object& body) {
    using namespace game;
    // Stays off to the end, so the caller can change any part before switching the boss on.
    body.SetActive(false);
    auto& placeholder = Asset::Create<engine::AnimationClip>();
    auto& machine = Asset::Create<engine::StateMachine>();
    machine.Parameters = {
        {"Velocity"}, {"DoAction", engine::ParameterKind::Bool}, {"Die", engine::ParameterKind::Bool}};
    auto& layer = machine.Layers.emplace_back();
    engine::AnimationState& walk = layer.States.emplace_back();
    walk.Name = "Locomotion";
    // This state must be filled in before the next one is added, since growing the list may move
    // it and leave the reference dangling.
    walk.Transitions = {{.To = "Action", .Conditions = {{.Parameter = "DoAction", .Test = engine::Comparison::IsSet}}}};
    engine::AnimationState& action = layer.States.emplace_back();
    action.Name = "Action";
    action.Clips = {{placeholder}};
    // No condition is set on the way back: the action ends by its exit time alone.
    action.Transitions = {{.To = "Locomotion", .ExitTime = 1}};

    animator = body.Add<engine::Animator>();
    animator->SetMachine(machine);
    agent = body.Add<engine::NavAgent>();
    animation = body.Add<BossAnimationController>();
    animation->m_MainAnimator = animator;
    // The movement has no field of its own in the struct; tests reach it through the controller.
    auto& movement = body.Add<BossMovment>();
    movement.m_BossAnimationController = animation;
    movement.m_NavMeshAgent = agent;
    hit = body.Add<BossHitEntity>();
    shooting = body.Add<BossShooting>();
    shooting->m_AnimationController = animation;
    shooting->m_ShootingAudio = body.Add<engine::SoundSource>();
    controller = body.Add<StateController>();
    controller->eyes = body.CreateChild("Eyes", {0, 2, 0});
    controller->m_EnemyStats = Asset::Create<EnemyStats>();
    controller->m_HitEntity = hit;
    controller->m_Movment = movement;
    controller->m_Shooting = shooting;
    controller->m_AiGragh = Asset::Create<AIGraph>();
    // A bare state is enough for the graph to have somewhere to start; a test adds behaviour of
    // its own.
    controller->m_AiGragh->m_StartState = Asset::Create<State>();
    manager = body.Add<BossManager>();
    manager->m_HitEntity = hit;
    manager->m_Shooting = shooting;
    manager->m_StateController = controller;
    auto& config = Asset::Create<HitEntityConfig>();
    config.m_BaseHp = 1000;
    manager->m_HitEntityConfig = config;
    // Shooting and manager point at each other, so this link has to wait until the manager exists.
    shooting->manager = manager;
}

}  // namespace test
