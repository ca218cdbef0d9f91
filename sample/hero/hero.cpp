/*
 * Builds the playable characters. The scene's hero and the templates of the second hero and the
 * robot all go through BuildHero with a different Look, so a change there reaches all three. Its
 * steps depend on their order, as later ones fetch components that earlier ones added. AddHero
 * then adds what only the scene's first hero gets: the flight trail, the links to the on-screen
 * controls and the starting pose.
 */
#include "sample/hero/hero.h"

#include "engine/animation/animator.h"
#include "engine/animation/cloth.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "game/camera_input/events/camera_event.h"
#include "game/core/globals/tags.h"
#include "game/economy/outfit/accessory_actions.h"
#include "game/economy/outfit/stuff_helper.h"
#include "game/player/actions/player_action_controller.h"
#include "game/player/body/cloak_resetter.h"
#include "game/player/body/hand_ik.h"
#include "game/player/effects/on_level_up_effect_enabler.h"
#include "game/player/effects/vfx_triggerable_on_fly.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/models/player_initializer.h"
#include "game/player/movement/tweener.h"
#include "game/player/player.h"
#include "game/player/player_setuper_helper.h"
#include "game/player/skills/skill_controller.h"
#include "game/ui/effects/visibility_effects.h"
#include "game/vehicles/dont_go_through_things.h"
#include "game/weapons/holding/weapon_controller.h"
#include "sample/arsenal/arsenal.h"
#include "sample/characters/hero_locomotion.h"
#include "sample/characters/outfit.h"
#include "sample/characters/ragdoll.h"
#include "sample/characters/skeleton.h"
#include "sample/city/places.h"
#include "sample/hero/hero_ui.h"
#include "sample/hero/robot.h"
#include "sample/hero/upgrades.h"
#include "sample/kit/clip_builder.h"
#include "sample/kit/effects.h"
#include "sample/kit/layers.h"
#include "sample/kit/machine_builder.h"
#include "sample/kit/palette.h"
#include "sample/people/explosions.h"
#include "sample/people/stand_ins.h"
#include "sample/sounds/world_sounds.h"

namespace sample {
namespace {

// Adds the Player with its stats and templates, but leaves it unfinished: BuildHero sets the main
// collider once locomotion is in place, and AddSounds fills in the sources and clips.
Player& AddPlayer(Object& hero, const Look& look) {
    auto& player = hero.Add<Player>();
    player.Faction = Faction::Player;
    player.NpcShootVectorOffset = {0, 1.2f, 0};
    player.stats.upgradeValues = UpgradeTable();
    player.stats.TimeForFullStaminaRegeneration = 12;
    player.StaminaPerSwim = 2.5f;
    Object& ragdoll = RagdollTemplate(look);
    // The hero's ragdoll wears what the hero wears; those of other people share no outfit.
    if (!ragdoll.Find<StuffHelper>()) DressModel(ragdoll.Add<StuffHelper>(), ragdoll);
    player.Ragdoll = ragdoll;
    player.RagdollWakeUper = WakeUpTemplate();
    player.DriverStatusPrefab = DriverStatusTemplate();
    // Bought in the shop: a superhero landing throws whoever stands around.
    player.LandingExplosionPrefab =
        ExplosionTemplate("Explosions/LandingBlast", {.Range = 6, .Damage = 80, .Force = 120, .Fiery = false});
    player.BlockedLayerMask = LayerMask::Of({layers::kSimpleStatic, layers::kComplexStatic, layers::kBigDynamic});
    player.skillController = hero.Add<SkillController>();
    player.agent = hero.Add<NavAgent>();
    // The agent exists from the start, so that the player can hold it, but is switched off and
    // steers nothing until it is enabled.
    player.agent->SetEnabled(false);
    return player;
}

// Steps and breath get a source each, on separate children, so that one can sound over the other.
// The breath has a single clip set here, while steps, swimming and flight hand over their takes
// for the player to use.
void AddSounds(Player& player) {
    player.AudioSource = AddWorldSource(player.Host().CreateChild("Steps"), 0.6f);
    player.footsteps = TakesOf(Sound::Footstep);
    player.SwimSplashes = TakesOf(Sound::Swim);
    player.FlySounds = TakesOf(Sound::WindLoop);
    player.StaminaAduioSource = AddWorldSource(player.Host().CreateChild("Breath"), 0.5f);
    player.StaminaAduioSource->SetClip(ClipOf(Sound::Grunt));
}

void AddHandIk(Object& hero) {
    auto& hand = hero.Add<ShootinIKHandler>();
    hand.leftIKHandTarget = hero.CreateChild("LeftHandTarget");
    // Out to the left of the body and a little in front, at about elbow height, so that the arm
    // bends outwards and not through the chest.
    hand.leftIKHandHint = hero.CreateChild("LeftElbowHint", {-0.6f, 0.9f, 0.2f});
}

constexpr float kLevelUpSeconds = 2;
constexpr float kLevelUpGlow = 4;  ///< the light's intensity as the fade starts

/// A fountain of sparks, a fanfare and a golden glow about the hero that fades; the end of the fade puts them away.
void AddLevelUpEffect(Object& hero) {
    // Turns the effect's forward axis upwards, so that the sparks rise as a fountain.
    Object& effect = hero.CreateChild("LevelUp", {0, 0.2f, 0}, Quat::LookRotation(Vec3::Up(), Vec3::Back()));
    Object& sparksObject = effect.CreateChild("Sparks");
    ParticleEmitter& sparks = effects::AddSparks(sparksObject, 2);
    sparks.Burst = 80;
    sparks.Lifetime = {0.7f, 1.3f};
    SoundSource& fanfare = AddWorldSource(effect);
    fanfare.SetClip(ClipOf(Sound::LevelUp));
    // Switching the effect on is enough to start the fanfare, so nothing has to play it by hand.
    fanfare.PlayOnEnable = true;
    auto& glow = effect.Add<Light>();
    glow.Color = palette::kGold;
    glow.Range = 5;

    // The sparks are switched off with the glow, so the fade brings them back each time.
    auto& clip = SharedAsset<AnimationClip>("Hero/Animation/LevelUpGlow", [&](AnimationClip& fade) {
        // The light falls from 4 to 0 over two seconds, and the FadeOut event comes at that same
        // moment, so the effect is put away only when it is dark. Changing kLevelUpSeconds moves
        // both together.
        ClipBuilder(fade, kLevelUpSeconds)
            .Active("Sparks", {{0, true}})
            .Field("", "Intensity", {{0, kLevelUpGlow}, {kLevelUpSeconds, 0}})
            .Event(kLevelUpSeconds, "FadeOut");
    });
    // The clip and the machine are shared by all heroes under their asset names, while the
    // animator, light and sparks belong to each hero.
    effect.Add<Animator>().SetMachine(SharedAsset<StateMachine>(
        "Hero/LevelUpGlow", [&](StateMachine& machine) { MachineBuilder(machine).State("Fade", clip); }));
    effect.Add<FadeOutDeactive>().fadeOutEffect = sparksObject;
    effect.SetActive(false);
    // The enabler sits on the hero and not on the effect, since the effect is inactive until it is
    // wanted.
    hero.Add<OnLevelUpEffectEnabler>().Effect = effect;
}

/// Glints that stay behind in flight.
void AddFlightTrail(Object& hero) {
    ParticleEmitter& glints = effects::AddSparks(hero.CreateChild("FlightTrail", {0, 1.1f, 0}), 0.6f);
    // Waits to be started by the flight component, or the glints would also follow the hero on the
    // ground.
    glints.PlaysOnEnable = false;
    glints.Loops = true;
    glints.Burst = 0;
    glints.Rate = 40;
    glints.Radius = 0.7f;
    // Hardly any speed, and no acceleration below, so that the glints hang where they were let go
    // and the flight draws them out into a trail.
    glints.Speed = {0, 0.3f};
    glints.Acceleration = {};
    hero.Add<VFXTriggerableOnFly>().ParticleSystems = {glints};
}

/// The cape swings behind the hero as it moves, and starts still each time the hero appears.
void AddCapeCloth(const Object& model) {
    Object& cape = BoneOf(model, Bone::Cape);
    auto& cloth = cape.Add<Cloth>();
    // The tip hangs straight down from the bone, by the same constant that measures the cape, so a
    // longer cape keeps its cloth in step.
    cloth.TipOffset = {0, -kCapeHalfLength, 0};
    cape.Add<CloakResetter>().cloak = cloth;
}

/// What sits on the head comes off as the hero sits down under a car's roof, and goes back on as the hero gets out.
void AddAccessoryActions(Object& hero) {
    auto& context = hero.Add<SimplePlayerContext>();
    context.StuffHelper = hero.Get<StuffHelper>();
    auto& hide = hero.Add<HideAccessorys>();
    hide.slots = {SkinSlot::Hat, SkinSlot::Glass, SkinSlot::Mask};
    auto& show = hero.Add<ShowAccessorys>();
    // Copied from the other action, so that whatever comes off also goes back on.
    show.slots = hide.slots;
    // The action controller must be on the hero already; BuildHero adds it before it calls this.
    auto& triggers = hero.Get<PlayerActionController>().triggers;
    triggers.push_back({.triggerType = PlayerActionTriggerTypes::OnVehicleEnterEnd, .actions = {hide}});
    triggers.push_back({.triggerType = PlayerActionTriggerTypes::OnVehicleExitStart, .actions = {show}});
}

// Gathers the hero's main components in one helper. It comes last in BuildHero because the player,
// the weapon controller and the animation controller must all be there to be fetched.
void DescribeModel(Object& hero) {
    auto& model = hero.Add<PlayerSetuperHelper>();
    model.PlayerScript = hero.Get<Player>();
    model.WeaponController = hero.Get<WeaponController>();
    model.AnimationController = hero.Get<AnimationController>();
    model.Initializer = hero.Add<PlayerInitializer>();
    model.Rope = model.SuperFly = true;
}

// Makes a complete hero out of an empty object. Locomotion comes after the Player, and arming
// after locomotion, because the steps from ArmHero on need rootModel, which AddPlayer does not
// set.
void BuildHero(Object& hero, const Look& look) {
    hero.SetTag(std::string(game::tags::kPlayer));
    hero.SetLayer(layers::kCharacter);
    Player& player = AddPlayer(hero, look);
    SetUpLocomotion(hero, look);
    // Fetched only now, because AddPlayer adds no collider.
    player.MainCollider = hero.Get<Collider>();
    hero.Add<DontGoThroughThings>().layerMask = layers::kScenery;
    hero.Add<PlayerActionController>();
    hero.Add<CameraTrigger>();

    AddSounds(player);
    AddHandIk(hero);
    AddLevelUpEffect(hero);
    ArmHero(hero, *player.rootModel);
    AddAccessoryActions(hero);
    // Only a caped look is asked for its cape bone.
    if (look.Caped) AddCapeCloth(*player.rootModel);
    DescribeModel(hero);
}

}  // namespace

// Makes the one hero that stands in the scene from the beginning. The links to the controls come
// after BuildHero, since they are written into its AnimationController.
Object& AddHero() {
    Object& hero = Object::Create("Player");
    BuildHero(hero, HeroLook());
    AddFlightTrail(hero);
    LinkControls(hero);
    // The pose is set on the finished hero, and the children made before, such as streaks and
    // sources, move along with it.
    hero.SetPose(places::kStart.Position, places::kStart.Rotation());
    // The vault and the wall climb turn and lift the hero through it.
    Object::Create("Tweener").Add<Tweener>();
    return hero;
}

// The template has no flight trail and no links to the on-screen controls, since AddHero alone
// adds those.
Object& SecondHeroTemplate() {
    return SharedTemplate("Hero/SecondHero", [](Object& hero) { BuildHero(hero, SecondHeroLook()); });
}

Object& RobotHeroTemplate() {
    return SharedTemplate("Hero/Robot", [](Object& hero) {
        BuildHero(hero, RobotLook());
        // Added on top of a finished hero, so the robot form can count on everything BuildHero
        // adds.
        AddRobotForm(hero);
    });
}

}  // namespace sample
