/*
 * Assembles the two bosses as templates: body, animation, weapons, health and a graph of states
 * that decides what they do. The kinds differ in their BossTraits and in the weapon they use from
 * afar, and share the rest. In the graph, decisions lead from state to state, and an attack state
 * names a weapon by its index. The weapon brings its own clip, whose events mark when the blow
 * starts, lands and ends, and a template of the shot. BossTemplate creates the components in order
 * of need, since each is handed to those after it.
 */
#include "sample/bosses/bosses.h"

#include "engine/audio/sound_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "game/actors/damage/body_part_damage_reciever.h"
#include "game/bosses/ai/actions.h"
#include "game/bosses/ai/decisions.h"
#include "game/bosses/ai/enemy_stats.h"
#include "game/bosses/ai/state_controller.h"
#include "game/bosses/body/boss_animation_controller.h"
#include "game/bosses/body/boss_hit_entity.h"
#include "game/bosses/body/boss_manager.h"
#include "game/bosses/body/boss_movment.h"
#include "game/bosses/body/boss_shooting.h"
#include "game/bosses/body/hit_entity_config.h"
#include "game/bosses/weapons/boss_weapon.h"
#include "game/bosses/weapons/shot_weapon.h"
#include "sample/characters/clips/getting_up_clips.h"
#include "sample/characters/clips/ground_clips.h"
#include "sample/characters/clips/melee_clips.h"
#include "sample/characters/clips/skill_clips.h"
#include "sample/characters/humanoid.h"
#include "sample/kit/effects.h"
#include "sample/kit/layers.h"
#include "sample/kit/machine_builder.h"
#include "sample/kit/models.h"
#include "sample/sounds/sounds.h"
#include "sample/sounds/world_sounds.h"

namespace sample {
namespace {

using namespace palette;

constexpr float kScale = 1.8f;  ///< of a person
// These are scaled already: a radius of 0.72, a height of 3.24 and eyes at 2.88 metres. They
// belong on objects that are not scaled themselves.
constexpr float kRadius = 0.4f * kScale;
constexpr float kHeight = 1.8f * kScale;
constexpr float kEyeHeight = 1.6f * kScale;
/// The body's capsule stops at the shoulders, so that a shot at the head meets the head's own sphere.
constexpr float kShoulderHeight = 1.45f * kScale;
// The head's centre is at 3.24 - 0.306 = 2.934, so the sphere begins at 2.628, just above the
// capsule's top at 2.61.
constexpr float kHeadRadius = 0.17f * kScale;
constexpr float kHeadshotMultiplier = 2;
constexpr float kWalkSpeed = 2.6f;   ///< m/s
constexpr float kWeakHealth = 0.5f;  ///< the share of its health below which a boss fires whenever it is free to

/// After a smash it turns to the hero for a moment before it runs on.
constexpr float kFacingSeconds = 0.6f;
constexpr float kFacingTurnSpeed = 6;  ///< radians a second
/// Long enough to reach the first point of its round from the far side of the arena.
constexpr float kWalkBackSeconds = 8;
constexpr AnimationName kVelocity = "Velocity";
constexpr AnimationName kDoAction = "DoAction";
constexpr AnimationName kDie = "Die";

/// What a boss does, and how far it lets the hero come.
struct BossTraits {
    const char* Name;
    Look Body;
    float Health;
    // Keep this within the reach of the smash shot, which WeaponsOf sets 2.4 metres ahead with a
    // radius of 4.
    float SmashRange;    ///< metres: closer than this it smashes
    float ChaseSeconds;  ///< of chasing before it attacks from afar
};

constexpr BossTraits kBrute{
    .Name = "Brute",
    .Body = {.Name = "Brute",
             .Outfit = Outfit::Costume,
             .Top = kPurple,
             .Bottom = kBlack,
             .Accent = kGold,
             .Skin = Color::Hex(0x8E5B3E),
             .Hair = kBlack,
             .Hairstyle = Hairstyle::Mohawk,
             .Eyewear = Eyewear::Visor,
             .Build = 1.5f,
             .Bearded = true,
             .Caped = true},
    .Health = 1200,
    .SmashRange = 4.5f,
    .ChaseSeconds = 3,
};

constexpr BossTraits kGunner{
    .Name = "Gunner",
    .Body = {.Name = "Gunner",
             .Outfit = Outfit::Uniform,
             .Top = kGunmetal,
             .Bottom = kDarkGrey,
             .Accent = kRed,
             .Skin = Color::Hex(0xD9A077),
             .Hair = kBrown,
             .Headgear = Headgear::Helmet,
             .Eyewear = Eyewear::Shades,
             .Build = 1.35f},
    .Health = 900,
    .SmashRange = 4,
    .ChaseSeconds = 2,
};

const BossTraits& TraitsOf(BossKind kind) {
    // A kind other than Brute counts as the gunner, here and in WeaponsOf, so a new kind needs a
    // case in both.
    return kind == BossKind::Brute ? kBrute : kGunner;
}

/// An action clip: the motion of another, with the moments at which the blow lands and the boss may act again.
AnimationClip& ActionClip(const std::string& name, const AnimationClip& motion, float actionAt, float endAt) {
    return SharedAsset<AnimationClip>("Bosses/Clips/" + name, [&](AnimationClip& clip) {
        // The motion is copied, so that the events stay off the clip it is borrowed from, which
        // others may play.
        clip.Length = motion.Length;
        clip.Tracks = motion.Tracks;
        // The moments are shares of the length and must rise from 0 to 1. In a motion of 2
        // seconds, 0.45 and 0.85 fall at 0.9 and 1.7 seconds. The methods are named by strings, so
        // the compiler will not catch a wrong one.
        clip.Events = {{.Time = 0, .Method = "StartAction"},
                       {.Time = actionAt * motion.Length, .Method = "Action"},
                       {.Time = endAt * motion.Length, .Method = "EndAction"}};
    });
}

AnimationClip& SmashClip() {
    return ActionClip("Smash", clips::GroundSmash(), 0.45f, 0.85f);
}
AnimationClip& LaunchClip() {
    return ActionClip("Launch", clips::KamejokoSkill(), 0.5f, 0.85f);
}
AnimationClip& RingClip() {
    return ActionClip("Ring", clips::GenkiSkill(), 0.55f, 0.85f);
}

StateMachine& BossMachine() {
    return SharedAsset<StateMachine>("Bosses/Machine", [](StateMachine& machine) {
        MachineBuilder builder(machine);
        builder.Floats({kVelocity}).Bools({kDoAction, kDie});
        // The speed blends the two clips: 0 is standing, 2.6 is the full walk, and 1.3 is half of
        // each. The walk's point is the agent's own speed, so a change to kWalkSpeed reaches both.
        builder.Blend("Locomotion", kVelocity, {{clips::Idle(), {0}}, {clips::Walk(), {kWalkSpeed}}})
            .To("Action", {On(kDoAction)}, 0.1f);
        // Its clip stands in for the action of whichever weapon attacks.
        auto& placeholder =
            SharedAsset<AnimationClip>("Bosses/Clips/DummyAction", [](AnimationClip& clip) { clip.Length = 1; });
        // No parameter is needed to come back from an action, so a boss cannot stay stuck in one.
        builder.State("Action", placeholder).Then("Locomotion", 1, 0.15f);
        builder.State("Dead", clips::LieOnBack());
        // Reached from any state, even in the middle of an action, and no transition leads out
        // again.
        builder.AnyTo("Dead", {On(kDie)}, 0.3f);
    });
}

// The shots. Each goes by itself once its time is over.

Object& SmashShotTemplate() {
    return SharedTemplate("Bosses/Shots/SmashShot", [](Object& root) {
        auto& shot = root.Add<SmashShot>();
        shot.m_Damage = 35;
        shot.m_ExplosionRadius = 4;
        shot.m_MaxLifeTime = 1.2f;
        effects::AddDust(root, 4);
        effects::AddFlash(root, 3, kOrange);
        // The ring lies 5 centimetres above the shot's origin, which is at the height of the
        // boss's feet, so that it does not flicker against the floor.
        AddModel(root.CreateChild("Ring", {0, 0.05f, 0}),
                 SharedMesh("Bosses/SmashRing",
                            [](MeshBuilder& mesh) {
                                mesh.Paint(kOrange).Tile({}, {7, 7});
                            }),
                 materials::Unlit());
    });
}

/// A rocket or a bolt: a body that flies, and a blast that shows when it lands.
Object& FlyingShotTemplate(const std::string& name, Color tint, float damage, float speed, float radius, bool arcs) {
    // The name is the key of both the template and the mesh, so each sort of shot needs its own.
    return SharedTemplate("Bosses/Shots/" + name, [&](Object& root) {
        auto& shot = root.Add<RocketShot>();
        shot.m_Damage = damage;
        shot.m_FlySpeed = speed;
        shot.m_ExplosionRadius = radius;
        // This bounds the flight: at 16 m/s a rocket covers 96 metres at most, and a bolt at 22
        // m/s covers 132.
        shot.m_MaxLifeTime = 6;
        // Adds height along the way: nothing at the start, 5 at the middle, nothing at the end,
        // and so 2.5 at a quarter. Without it the shot keeps the default curve.
        if (arcs) shot.m_Yoffset = Curve::Polyline({{0, 0}, {0.5f, 5}, {1, 0}});
        Object& model = root.CreateChild("Model");
        AddModel(
            model,
            SharedMesh(
                "Bosses/" + name,
                [&](MeshBuilder& mesh) {
                    // The white tip is centred 0.7 ahead and is 0.2 long, so it starts where the
                    // body ends, at 0.6.
                    mesh.Paint(tint).Box({}, {0.35f, 0.35f, 1.2f}).Paint(kWhite).Box({0, 0, 0.7f}, {0.2f, 0.2f, 0.2f});
                }),
            materials::Unlit());
        effects::AddFire(model, 0.4f);
        Object& blast = root.CreateChild("Explosion");
        // Hidden until the shot lands. The blast is a sibling of the model, so either can be shown
        // without the other.
        blast.SetActive(false);
        effects::AddBlast(blast, radius);
        shot.m_Model = model;
        shot.m_Explotion = blast;
    });
}

// This is the boss's own rocket and not the launcher's, which rounds.h declares under the same
// name. Being in the unnamed namespace, it is the one that calls from here find.
Object& RocketTemplate() {
    return FlyingShotTemplate("Rocket", kRed, 30, 16, 4, true);
}

Object& RingTemplate() {
    return SharedTemplate("Bosses/Shots/LaserRing", [](Object& root) {
        auto& ring = root.Add<LaserRingShot>();
        ring.countShot = 5;
        ring.m_MaxLifeTime = 4;
        // The ring has no damage or speed of its own here. Both belong to the bolt: 12 for damage
        // and 22 for speed.
        ring.m_ShotPrefab = FlyingShotTemplate("Bolt", kCyan, 12, 22, 2, false);
    });
}

struct WeaponRecipe {
    const char* Name;
    Ref<AnimationClip> Clip;
    Sound Shot;
    Ref<Object> ShotTemplate;
    float ReloadSeconds;
    Vec3 ShotOffset;  ///< from the boss's feet, in its own axes
};

BossWeapon& AddWeapon(Object& root, const WeaponRecipe& recipe) {
    Object& holder = root.CreateChild(recipe.Name, recipe.ShotOffset);
    // The same component serves for every weapon, the ones that fire from afar too. The clip, the
    // sound and the shot's template make the difference.
    auto& weapon = holder.Add<Smash>();
    weapon.weaponAnimationClip = recipe.Clip;
    weapon.weaponShotClip = ClipOf(recipe.Shot);
    weapon.reloadTime = recipe.ReloadSeconds;
    // The holder stands at the recipe's offset and is itself the point that the shot leaves from,
    // so it turns with the boss.
    weapon.m_ShotPosition = holder;
    weapon.m_ShotPrefab = recipe.ShotTemplate;
    return weapon;
}

// The order is a contract with GraphOf, whose attack actions name weapon 0 for the smash and
// weapon 1 for the attack from afar.
std::vector<WeaponRecipe> WeaponsOf(BossKind kind) {
    // The blast reaches 2.4 + 4 = 6.4 metres ahead, past the 4.5 and 4 metres at which the bosses
    // begin a smash. The hero therefore has some ground to cover to get clear.
    const WeaponRecipe smash{"Fists", SmashClip(), Sound::Slam, SmashShotTemplate(), 1.5f, {0, 0, 2.4f}};
    if (kind == BossKind::Brute) {
        return {smash, {"Emitter", RingClip(), Sound::LaserShot, RingTemplate(), 5, {0, kEyeHeight, 0.8f}}};
    }
    return {smash, {"Launcher", LaunchClip(), Sound::RocketLaunch, RocketTemplate(), 3, {0.6f, kEyeHeight, 0.8f}}};
}

// The graph's parts are shared by every boss.

template <class T>
T& Part(const std::string& name, const std::function<void(T&)>& fill = {}) {
    // The name is the same for every boss, so a value that depends on the kind must not be set
    // through here. GraphOf keeps such values in assets under the boss's own prefix.
    return SharedAsset<T>("Bosses/Graph/" + name, [&](T& part) {
        if (fill) fill(part);
    });
}

game::State& NewState(const std::string& path, std::vector<Ref<game::Action>> actions, Color gizmo) {
    auto& state = SharedAsset<game::State>(path, [](game::State&) {});
    state.actions = std::move(actions);
    state.sceneGizmoColor = gizmo;
    return state;
}

void Link(game::State& from, Decision& decision, const std::string& port, game::State& to, bool onTrue = true) {
    // The transition and the connection must carry the same port name, for that is what ties the
    // decision to its target. With onTrue false, the link is taken when the decision fails.
    game::Transition transition{.decision = decision};
    (onTrue ? transition.truePortName : transition.falsePortName) = port;
    from.transitions.push_back(transition);
    from.Connect(port, to);
}

/// Finds the hero first, then walks its rounds until it sees the hero, or is hurt and turns to look for whoever hurt
/// it; chases, smashes close up and turns to face the hero again, and after a while attacks from afar. When the hero
/// is gone it walks back to the start of its round, and once hurt it searches again from there.
AIGraph& GraphOf(BossKind kind) {
    const BossTraits& traits = TraitsOf(kind);
    return SharedAsset<AIGraph>(std::string("Bosses/Graph/") + traits.Name, [&](AIGraph& graph) {
        // Names the boss as well as the graph: the brute's state is "Bosses/Graph/BruteSmash",
        // while the action in it is the shared "Bosses/Graph/Smash".
        const std::string prefix = std::string("Bosses/Graph/") + traits.Name;
        // It has no action, so the boss stands still until a decision lets it out. The search
        // below is built the same way.
        game::State& find = NewState(prefix + "Find", {}, kWhite);
        game::State& patrol = NewState(prefix + "Patrol", {Part<PatrolAction>("Patrol")}, kGreen);
        game::State& chase = NewState(prefix + "Chase", {Part<ChaseAction>("Chase")}, kYellow);
        game::State& smash =
            NewState(prefix + "Smash",
                     {Part<AttackAction>("Smash", [](AttackAction& attack) { attack.indexWeapon = 0; })}, kRed);
        game::State& ranged =
            NewState(prefix + "Ranged",
                     {Part<AttackAction>("Ranged", [](AttackAction& attack) { attack.indexWeapon = 1; })}, kOrange);
        game::State& search = NewState(prefix + "Search", {}, kCyan);
        game::State& face = NewState(
            prefix + "Face",
            {Part<RotateToChaserAction>("Face", [](RotateToChaserAction& turn) { turn.turnSpeed = kFacingTurnSpeed; })},
            kCyan);
        game::State& back = NewState(prefix + "Back", {Part<WalkToPoint>("Back")}, kGreen);

        // One for each boss, since the range differs: 4.5 metres for the brute and 4 for the
        // gunner. The time of chasing is kept apart for the same reason.
        auto& close = SharedAsset<RangeDecision>(prefix + "Close",
                                                 [&](RangeDecision& range) { range.range = traits.SmashRange; });
        auto& chased = SharedAsset<TimeOverStateDesition>(
            prefix + "Chased", [&](TimeOverStateDesition& time) { time.time = traits.ChaseSeconds; });
        // Time alone ends an attack state, not the event at the end of the clip. Both attacks
        // share these 1.6 seconds, so a longer clip would need a longer time here.
        auto& attacked = Part<TimeOverStateDesition>("Attacked", [](TimeOverStateDesition& time) { time.time = 1.6f; });
        auto& faced =
            Part<TimeOverStateDesition>("Faced", [](TimeOverStateDesition& time) { time.time = kFacingSeconds; });
        auto& walkedBack = Part<TimeOverStateDesition>(
            "WalkedBack", [](TimeOverStateDesition& time) { time.time = kWalkBackSeconds; });
        // Static things are in the mask beside the characters, so that a wall between the two can
        // stop the look.
        auto& sees = Part<LookDecision>("Look", [](LookDecision& look) {
            look.LookMask = LayerMask::Of({layers::kCharacter, layers::kSimpleStatic});
        });

        Link(find, BossTargetDecision(), "found", patrol);
        Link(patrol, sees, "seen", chase);
        Link(patrol, Part<OnHitDecision>("Hit"), "hit", search);
        // Once hurt, by whatever, it does not settle back into its round but looks about for the hero.
        Link(patrol, Part<FullHealthDecision>("Hurt"), "hurt", search);
        Link(search, sees, "seen", chase);
        // A search ends in a chase even when it has seen nobody. If the hero is not active by
        // then, the next link leads from the chase to the way back.
        Link(search, Part<ScanDecision>("Scan"), "searched", chase);
        // The one link that is taken on false: the hero is no longer active.
        Link(chase, Part<ActiveStateDecision>("Active"), "lost", back, false);
        Link(chase, close, "close", smash);
        // Below half its health it no longer waits to fire from afar.
        Link(chase,
             Part<HealthLowerThanDecision>("Weak", [](HealthLowerThanDecision& weak) { weak.value = kWeakHealth; }),
             "weak", ranged);
        // A healthy boss that cannot get close goes round in a loop: the brute chases for 3
        // seconds and attacks for 1.6, the gunner for 2 and 1.6.
        Link(chase, chased, "far", ranged);
        Link(smash, attacked, "done", face);
        Link(face, faced, "faced", chase);
        Link(ranged, attacked, "done", chase);
        Link(back, sees, "seen", chase);
        // The round resumes when the time is up, not on arrival. At 2.6 m/s, 8 seconds are good
        // for about 20 metres.
        Link(back, walkedBack, "back", patrol);
        // Every state made above is listed here, and a new one must be added as well as linked.
        graph.nodes = {find, patrol, search, chase, smash, face, ranged, back};
        graph.m_StartState = find;
    });
}

EnemyStats& StatsOf(BossKind kind) {
    return SharedAsset<EnemyStats>(std::string("Bosses/Stats/") + TraitsOf(kind).Name, [](EnemyStats& stats) {
        stats.lookRange = 30;
        stats.lookSphereCastRadius = 1.5f;
        stats.searchingTurnSpeed = 3;
        stats.searchDuration = 2;
    });
}

HitEntityConfig& ConfigOf(BossKind kind) {
    const BossTraits& traits = TraitsOf(kind);
    // The health goes in through the manager's config, 1200 or 900, and is not set on the hit
    // entity in BossTemplate.
    return SharedAsset<HitEntityConfig>(std::string("Bosses/Health/") + traits.Name,
                                        [&](HitEntityConfig& config) { config.m_BaseHp = traits.Health; });
}

}  // namespace

SelectPlayerTransformDecision& BossTargetDecision() {
    // The same object that every graph uses to leave its first state, so whatever a caller sets on
    // it holds for both kinds of boss.
    return Part<SelectPlayerTransformDecision>("SelectPlayer");
}

Object& BossTemplate(BossKind kind) {
    const BossTraits& traits = TraitsOf(kind);
    return SharedTemplate(std::string("Bosses/") + traits.Name, [&](Object& root) {
        root.SetLayer(layers::kCharacter);
        auto& capsule = root.Add<CapsuleCollider>();
        capsule.SetRadius(kRadius);
        capsule.SetHeight(kShoulderHeight);
        // Half the height up, so that the capsule stands on the ground at the boss's feet.
        capsule.SetCenter({0, kShoulderHeight / 2, 0});
        // The agent moves the boss, so physics must not push it about.
        root.Add<Body>().SetKinematic(true);
        Object& head = root.CreateChild("Head", {0, kHeight - kHeadRadius, 0});
        head.SetLayer(layers::kCharacter);
        head.Add<SphereCollider>().SetRadius(kHeadRadius);

        Object& model = root.CreateChild("Model");
        // The model alone is scaled. The root stays at 1, which keeps the colliders and the
        // offsets of weapons and eyes in plain metres.
        model.SetLocalScale(Vec3::One() * kScale);
        AddHumanoid(model, traits.Body);
        Animator& animator = AddAnimator(root, BossMachine());

        auto& agent = root.Add<NavAgent>();
        agent.MovesItself = true;
        agent.Speed = kWalkSpeed;
        agent.Radius = kRadius;
        // Well inside the range for a smash, so that a chase comes close enough to smash before
        // the agent stops.
        agent.StoppingDistance = 1.5f;
        agent.AngularSpeed = 240;

        auto& animation = root.Add<BossAnimationController>();
        animation.m_MainAnimator = animator;
        auto& movement = root.Add<BossMovment>();
        movement.m_BossAnimationController = animation;
        movement.m_NavMeshAgent = agent;

        auto& health = root.Add<BossHitEntity>();
        health.Faction = Faction::Gang;
        health.MainCollider = capsule;
        // At 3.24 * 0.7 = 2.27 metres this is below the shoulders, so a shot aimed there meets the
        // capsule.
        health.NpcShootVectorOffset = {0, kHeight * 0.7f, 0};
        health.ExperienceForAKill = 500;
        auto& headshots = head.Add<BodyPartDamageReciever>();
        headshots.Faction = health.Faction;
        // The head has no health of its own: its hits go to the boss's, counted twice. It copies
        // the faction set above, so it has to come after that.
        headshots.RerouteEntity = health;
        headshots.DamageCounter = kHeadshotMultiplier;

        auto& shooting = root.Add<BossShooting>();
        shooting.m_AnimationController = animation;
        shooting.m_ShootingAudio = AddWorldSource(root.CreateChild("Voice", {0, kEyeHeight, 0}));
        // Keeps the order of WeaponsOf, on which the indices in the graph depend.
        for (const WeaponRecipe& recipe : WeaponsOf(kind)) shooting.weapons.emplace_back(AddWeapon(root, recipe));

        auto& controller = root.Add<StateController>();
        controller.m_AiGragh = GraphOf(kind);
        controller.eyes = root.CreateChild("Eyes", {0, kEyeHeight, 0.3f});
        controller.m_EnemyStats = StatsOf(kind);
        controller.m_HitEntity = health;
        controller.m_Movment = movement;
        controller.m_Shooting = shooting;

        auto& manager = root.Add<BossManager>();
        manager.m_Shooting = shooting;
        manager.m_HitEntity = health;
        manager.m_StateController = controller;
        manager.m_HitEntityConfig = ConfigOf(kind);
        // The two refer to each other, so this half waits until the manager exists.
        shooting.manager = manager;

        // Once dead it lies where it fell, and thinks no more.
        health.m_DieEvent.Connect(animation, &BossAnimationController::SetDie, true);
        health.m_DieEvent.Connect(controller, &StateController::SetEnabled, false);
        health.m_DieEvent.Connect(agent, &NavAgent::SetEnabled, false);
    });
}

}  // namespace sample
