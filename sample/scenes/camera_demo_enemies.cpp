/*
 * Builds the templates of a humanoid zombie and a segmented worm, each with a collider, a
 * navigation agent, an animator and an enemy component. The two are animated differently: the
 * zombie's machine picks its state from parameters, while the worm's machine holds one unconnected
 * state per clip and its enemy component also gets the clips themselves. Clips, machines and
 * meshes are requested by name through shared helpers, so different content needs different names.
 * In both templates the collider comes before SetUpEnemy, which looks it up.
 */
#include "sample/scenes/camera_demo_enemies.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/colliders.h"
#include "game/camera_input/collision/collision_markers.h"
#include "game/tools/demo/enemy_ai.h"
#include "sample/characters/clips/getting_up_clips.h"
#include "sample/characters/clips/ground_clips.h"
#include "sample/characters/humanoid.h"
#include "sample/characters/looks.h"
#include "sample/kit/clip_builder.h"
#include "sample/kit/layers.h"
#include "sample/kit/machine_builder.h"
#include "sample/kit/models.h"

namespace sample {
namespace {

constexpr float kZombieHealth = 60;
constexpr float kWormHealth = 40;
constexpr float kHeight = 1.8f;  ///< metres
constexpr float kRadius = 0.35f;
constexpr int kSegments = 4;
constexpr float kSegmentLength = 0.5f;  ///< metres
constexpr float kSegmentRadius = 0.3f;
// The lunge lifts the head's centre from 0.3 to 0.9, and its radius of 0.33 brings the top to
// 1.23, so this height covers it.
constexpr float kWormReach = 1.3f;  ///< metres up

const Look kZombieLook{"Zombie",
                       Outfit::TShirt,
                       Color::Hex(0x5A6B4A),
                       Color::Hex(0x3E3A33),
                       Color::Hex(0x6B2A22),
                       Color::Hex(0x9DB38A),
                       Color::Hex(0x2B2B22),
                       Hairstyle::Long};

// Walk and Limp place their clips at the same Speed values, so the injury can switch between them
// without rescaling Speed. Dead can be entered from any state and has no transition out.
StateMachine& ZombieMachine() {
    return SharedAsset<StateMachine>("Animation/Zombie", [](StateMachine& machine) {
        MachineBuilder builder(machine);
        builder.Floats({"Speed"}).Bools({"Injured", "Die"});
        builder.AnyTo("Dead", {On("Die")}, 0.3f);
        builder.Blend("Walk", "Speed", {{clips::Idle(), {0}}, {clips::Stroll(), {0.5f}}, {clips::Run(), {1}}})
            .To("Limp", {On("Injured")});
        builder.Blend("Limp", "Speed", {{clips::CrouchIdle(), {0}}, {clips::CrouchWalk(), {0.5f}}, {clips::Jog(), {1}}})
            .To("Walk", {Off("Injured")});
        builder.State("Dead", clips::LieOnBack());
    });
}

// Must match the names of the children that WormTemplate creates, as the clips find the segments
// by this path.
std::string SegmentPath(int index) {
    return "Body/Segment" + std::to_string(index);
}

/// Each segment's rest place along the worm's back.
Vec3 SegmentRest(int index) {
    // Segment 0 is the head at z = 0, and segment 3 lies at z = -1.5.
    return {0, kSegmentRadius, -index * kSegmentLength};
}

// Calls offset for each segment at the start, middle and end, and adds the result to the rest
// place; a clip of 1.6 seconds gets keys at 0, 0.8 and 1.6. A looping clip needs equal offsets at
// phases 0 and 1, or it jumps when it wraps.
AnimationClip& WormClip(const std::string& name, float seconds, bool looping,
                        const std::function<Vec3(int segment, float phase)>& offset) {
    return SharedAsset<AnimationClip>("Animation/Worm/" + name, [&](AnimationClip& clip) {
        ClipBuilder builder(clip, seconds);
        if (looping) builder.Looping();
        for (int segment = 0; segment < kSegments; ++segment) {
            ClipBuilder::Keys<Vec3> keys;
            for (const float phase : {0.0f, 0.5f, 1.0f}) {
                keys.emplace_back(phase * seconds, SegmentRest(segment) + offset(segment, phase));
            }
            builder.Position(SegmentPath(segment), keys);
        }
    });
}

// What each clip does to the segments: a breath, a crawl that ripples back along the body, a lunge of the head, and
// a slump flat on the ground that it keeps.
AnimationClip& WormIdle() {
    return WormClip("Idle", 1.6f, true, [](int segment, float phase) {
        // Lifts segments 1 and 3 in mid-clip. The exact comparison holds because WormClip passes
        // the literal 0.5f.
        return phase == 0.5f && segment % 2 ? Vec3{0, 0.05f, 0} : Vec3{};
    });
}
AnimationClip& WormMove() {
    return WormClip("Move", 0.6f, true, [](int segment, float phase) {
        // Neighbours swing to opposite sides and swap at half time: segment 0 goes 0.2, -0.2, 0.2
        // while segment 1 goes -0.2, 0.2, -0.2.
        const bool out = (segment % 2 == 0) != (phase == 0.5f);
        return Vec3{out ? 0.2f : -0.2f, 0, 0};
    });
}
AnimationClip& WormAttack() {
    return WormClip("Attack", 0.5f, true, [](int segment, float phase) {
        return segment == 0 && phase == 0.5f ? Vec3{0, 0.6f, 0.4f} : Vec3{};
    });
}
AnimationClip& WormDead() {
    return WormClip("Dead", 0.4f, false, [](int segment, float phase) {
        // The middle and last keys are equal, so the slump is complete after 0.2 seconds and then
        // holds.
        return phase == 0 ? Vec3{} : Vec3{segment % 2 ? 0.15f : -0.15f, -0.2f, 0};
    });
}

StateMachine& WormMachine() {
    return SharedAsset<StateMachine>("Animation/Worm", [](StateMachine& machine) {
        MachineBuilder builder(machine);
        for (AnimationClip* clip : {&WormIdle(), &WormMove(), &WormAttack(), &WormDead()}) {
            builder.State(clip->Name(), *clip);
        }
    });
}

NavAgent& AddAgent(Object& root) {
    auto& agent = root.Add<NavAgent>();
    agent.Radius = kRadius;
    return agent;
}

// Call it after the collider has been added to the enemy's object, since MainCollider is taken
// from there.
void SetUpEnemy(game::EnemyAI& enemy, float health) {
    enemy.Faction = game::Faction::Gang;
    enemy.Health.Max = health;
    enemy.MainCollider = enemy.Host().Get<Collider>();
}

}  // namespace

Object& ZombieTemplate() {
    return SharedTemplate("Demo/Zombie", [](Object& root) {
        root.SetLayer(layers::kCharacter);
        root.Add<game::IgnoreCollision>();
        auto& capsule = root.Add<CapsuleCollider>();
        capsule.SetRadius(kRadius);
        capsule.SetHeight(kHeight);
        // Half the height puts the foot of the capsule at the root's origin.
        capsule.SetCenter({0, kHeight / 2, 0});
        AddAgent(root);
        AddHumanoid(root.CreateChild("Model"), kZombieLook);
        auto& zombie = root.Add<game::Zombie>();
        zombie.animator = AddAnimator(root, ZombieMachine());
        SetUpEnemy(zombie, kZombieHealth);
    });
}

Object& WormTemplate() {
    return SharedTemplate("Demo/Worm", [](Object& root) {
        root.SetLayer(layers::kCharacter);
        root.Add<game::IgnoreCollision>();
        auto& body = root.Add<BoxCollider>();
        // As high as the head rears, so that blows and shots at a standing height find it.
        body.SetSize({2 * kSegmentRadius, kWormReach, kSegments * kSegmentLength});
        // The segment centres run from 0 to -1.5, so the box is centred at -0.75 and reaches 0.25
        // past both ends.
        body.SetCenter({0, kWormReach / 2, -(kSegments - 1) * kSegmentLength / 2});
        AddAgent(root);
        Object& model = root.CreateChild("Body");
        for (int segment = 0; segment < kSegments; ++segment) {
            // The head is the thickest at 0.33, and the body tapers through 0.264 and 0.228 to
            // 0.192. Each size needs a mesh of its own, hence the index in the mesh name.
            const float radius = kSegmentRadius * (segment == 0 ? 1.1f : 1 - 0.12f * segment);
            AddModel(model.CreateChild("Segment" + std::to_string(segment), SegmentRest(segment)),
                     SharedMesh("Demo/WormSegment" + std::to_string(segment), [&](MeshBuilder& mesh) {
                         mesh.Paint(Color::Hex(segment == 0 ? 0x8E4A5E : 0xB56A7A)).Sphere({}, radius, 10);
                     }));
        }
        auto& worm = root.Add<game::CaveWorm>();
        auto& animator = root.Add<Animator>();
        animator.SetMachine(WormMachine());
        worm.animator = animator;
        worm.ClipIdle = WormIdle();
        worm.ClipMove = WormMove();
        worm.ClipAttack = WormAttack();
        worm.ClipDead = WormDead();
        SetUpEnemy(worm, kWormHealth);
    });
}

}  // namespace sample
