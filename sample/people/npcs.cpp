/*
 * Assembles whole NPCs as pooled templates. A role selects a row of traits and a range of looks,
 * and the look's index then selects the weapon kit. From these one builder makes the capsule,
 * model, status, health bar, body, animator, voice and links, and ties them together in the NPC
 * component. Its steps depend on each other, as later ones look up the collider and the bones that
 * earlier ones made. The robot and the tutorial's opponent get one more component or form on top.
 */
#include "sample/people/npcs.h"

#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "game/camera_input/collision/collision_markers.h"
#include "game/npc/body/humanoid_npc.h"
#include "game/npc/body/specific_npc_links.h"
#include "game/npc/ragdoll/ragdoll_wake_uper.h"
#include "game/npc/status/humanoid_status_npc.h"
#include "game/quests/tutorial/tutorial_manager.h"
#include "sample/characters/humanoid.h"
#include "sample/characters/machines.h"
#include "sample/characters/ragdoll.h"
#include "sample/hero/robot.h"
#include "sample/kit/layers.h"
#include "sample/people/health_bar.h"
#include "sample/people/npc_controllers.h"
#include "sample/people/npc_kits.h"
#include "sample/people/stand_ins.h"
#include "sample/sounds/world_sounds.h"

namespace sample {
namespace {

constexpr float kHeight = 1.9f;        // metres
constexpr float kRadius = 0.35f;       // metres
constexpr float kChestHeight = 1.35f;  // metres
constexpr float kMass = 75;            // kg
constexpr float kCorpseSeconds = 20;

// What sets one role apart from another. Rows are found by the role's number, so they must keep
// the order of NpcRole: Gangster is 1 and gets the gang's row.
struct Traits {
    game::Faction Faction;
    ActionType Temper;
    float Health;
    /// The role's people take turns at these.
    std::array<NpcKit, 2> Kits;
};

/// By role.
constexpr Traits kTraits[] = {
    {Faction::Civilian, ActionType::Coward, 50, {NpcKit::Fists, NpcKit::Fists}},
    {Faction::Gang, ActionType::Agressive, 100, {NpcKit::Pistol, NpcKit::Bat}},
    {Faction::Police, ActionType::Agressive, 120, {NpcKit::Pistol, NpcKit::Pistol}},
    {Faction::Transformer, ActionType::Agressive, 300, {NpcKit::EyeLasers, NpcKit::EyeLasers}},
};

// The pivot is at the feet, so the centre goes up by half the height, to 0.95 m. Left at zero,
// half the capsule would be below the ground.
CapsuleCollider& AddCapsule(Object& root) {
    auto& capsule = root.Add<CapsuleCollider>();
    capsule.SetRadius(kRadius);
    capsule.SetHeight(kHeight);
    capsule.SetCenter({0, kHeight / 2, 0});
    capsule.SetSurface(WalkingSurface());
    return capsule;
}

// With rotation locked on all axes, a knock can push the upright capsule but can't tip it over.
Body& AddBody(Object& root) {
    auto& body = root.Add<Body>();
    body.SetMass(kMass);
    body.SetRotationLock(RotationLock::All);
    return body;
}

// Root motion lets the animation move the NPC. As the NPC has a physics body, the animator keeps
// time with the physics step.
Animator& AddWalkingAnimator(Object& root) {
    Animator& animator = AddAnimator(root, QuietNpcMachine());
    animator.Clock = AnimatorClock::PhysicsStep;
    animator.UseRootMotion = true;
    return animator;
}

// The voice comes from a child at the top of the body, 1.9 m up. Cowards can greet and scream, and
// the other tempers also get phrases for alarm and attack.
TalkingObject& AddVoice(Object& root, ActionType temper) {
    using Type = TalkingObject::PhraseType;
    Object& mouth = root.CreateChild("Voice", {0, kHeight, 0});
    AddWorldSource(mouth, 0.7f);

    auto& voice = mouth.Add<TalkingObject>();
    voice.Phrases = {{Type::Greeting, TakesOf(Sound::Chatter), 0.7f}, {Type::RunOut, TakesOf(Sound::Scream), 0.8f}};
    if (temper != ActionType::Coward) {
        voice.Phrases.push_back({Type::Alarm, TakesOf(Sound::Chatter), 0.15f});
        voice.Phrases.push_back({Type::Attack, TakesOf(Sound::Grunt), 0.15f});
    }
    return voice;
}

// Needs the finished model for its bones and grips, and the capsule already on the root, where the
// collider is looked up.
SpecificNPCLinks& AddLinks(Object& root, Object& model, ActionType temper, NpcKit kit) {
    auto& links = root.Add<SpecificNPCLinks>();
    links.Hips = BoneOf(model, Bone::Hips);
    links.Head = BoneOf(model, Bone::Head);
    links.LeftHand = AddGrip(model, Side::Left, "LeftGrip");
    links.RightHand = AddGrip(model, Side::Right, "RightGrip");
    links.ModelColliders = {root.Get<Collider>()};
    links.UsingWeapons = KitTemplate(kit);
    links.SmartActionType = temper;
    return links;
}

// The ragdoll is made from the NPC's own look, so the body that falls matches the one that stood.
// The capsule must be on the root by now, as it becomes the main collider.
HumanoidStatusNPC& AddStatus(Object& root, const Traits& traits, const Look& look) {
    auto& status = root.Add<HumanoidStatusNPC>();
    status.Faction = traits.Faction;
    status.Health.Max = traits.Health;
    status.MainCollider = root.Get<Collider>();
    status.NpcShootVectorOffset = {0, kChestHeight, 0};
    status.WaterSensor = AddDrowningSensor(root);
    status.Ragdoll = RagdollTemplate(look);
    status.RagdollDestroyTime = kCorpseSeconds;
    status.RagdollWakeUper = WakeUpTemplate().Get<RagdollWakeUper>();
    return status;
}

// Keep the capsule ahead of the status and the links, the model ahead of the links, and the status
// ahead of the health bar, which is tied to its Health.
void BuildNpc(Object& root, const Traits& traits, const Look& look, NpcKit kit) {
    root.SetLayer(layers::kCharacter);
    root.Add<IgnoreCollision>();  // somebody passing behind the hero must not pull the camera in
    AddCapsule(root);
    Object& model = root.CreateChild("Model");
    AddHumanoid(model, look);

    HumanoidStatusNPC& status = AddStatus(root, traits, look);
    AddHealthBar(root, status.Health);
    auto& npc = root.Add<HumanoidNPC>();
    npc.StatusNpc = status;
    npc.RootModel = model;
    npc.NPCRigidbody = AddBody(root);
    npc.NPCAnimator = AddWalkingAnimator(root);
    npc.NPCPhrases = AddVoice(root, traits.Temper);
    npc.SpecificNpcLinks = AddLinks(root, model, traits.Temper, kit);
    npc.Controllers = NpcControllers();
}

}  // namespace

// A role without a branch of its own ends up with the police looks, so a new role needs a line
// here. The robot's single look is wrapped as a span of one, which points to the look and doesn't
// keep it alive.
std::span<const Look> LooksOf(NpcRole role) {
    if (role == NpcRole::Civilian) return CivilianLooks();
    if (role == NpcRole::Robot) return {&RobotLook(), 1};
    return role == NpcRole::Gangster ? GangsterLooks() : PoliceLooks();
}

// The template is named after the look alone, so look names must differ across roles as well. Kits
// alternate by index: gangsters 0 and 2 get the pistol, since 2 % 2 is 0, and gangster 1 gets the
// bat.
Object& NpcTemplate(NpcRole role, int lookIndex) {
    const Traits& traits = At(kTraits, static_cast<int>(role));
    const Look& look = At(LooksOf(role), lookIndex);
    return SharedTemplate(fmt::format("People/{}Npc", look.Name), [&](Object& root) {
        BuildNpc(root, traits, look, traits.Kits[lookIndex % traits.Kits.size()]);
        if (role == NpcRole::Robot) AddRobotNpcForm(root);
    });
}

// A name of its own keeps the tutorial component off the ordinary gangsters who share this look.
// The front kit is the pistol.
Object& PracticeNpcTemplate() {
    constexpr NpcRole kRole = NpcRole::Gangster;
    const Traits& traits = At(kTraits, static_cast<int>(kRole));
    const Look& look = LooksOf(kRole).front();
    return SharedTemplate("People/PracticeNpc", [&](Object& root) {
        BuildNpc(root, traits, look, traits.Kits.front());
        root.Add<IsNpcTutorial>();
    });
}

}  // namespace sample
