/*
 * Equips the hero with its skills and makes what surrounds them: effects, camera poses, buttons,
 * the page that unlocks them, their shop items and their preview in the shop. Everything is
 * matched by the order of SkillType, which indexes the button table, the press handlers, the item
 * ids and the preview poses. The items have to be made first, because the unlock page and the
 * buttons look them up and an absent one throws. Effects are built hidden and handed to the
 * controller's records. Those that follow the hero are its children, while those that stay where
 * they are played hang under a separate object.
 */
#include "sample/hero/skills.h"

#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/reflect/enum.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/widgets/control_buttons.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/preview_variables.h"
#include "game/economy/items/simple_items.h"
#include "game/player/aiming/ray_shoot.h"
#include "game/player/aiming/target_manager.h"
#include "game/player/player_manager.h"
#include "game/player/skills/beam_kamejoko.h"
#include "game/player/skills/bullet_trace.h"
#include "game/player/skills/camera_shake.h"
#include "game/player/skills/genki_controller.h"
#include "game/player/skills/preview_skill.h"
#include "game/player/skills/skill_controller.h"
#include "game/player/skills/skill_names.h"
#include "game/player/skills/unlock_skill_panel.h"
#include "game/player/skills/vorn_pool_manager.h"
#include "game/ui/effects/particle_effects.h"
#include "game/world/sound/vorn_sound_manager.h"
#include "sample/arsenal/items.h"
#include "sample/controls/control_kit.h"
#include "sample/controls/control_panels.h"
#include "sample/controls/keys.h"
#include "sample/kit/effects.h"
#include "sample/kit/layers.h"
#include "sample/kit/materials.h"
#include "sample/kit/mesh_builder.h"
#include "sample/kit/models.h"
#include "sample/sounds/world_sounds.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/pages.h"

namespace sample {
namespace {

namespace names = game::skill_names;

// Saves name items by id, so these never change; the garage's start at 400.
constexpr int kFirstSkillId = 500;

/// The look and the key of each skill's button, in the order of SkillType.
struct SkillButton {
    // The name goes to the button's object, and with Offer after it to the lock that stands in for
    // it.
    const char* Name;
    Icon Picture;
    Key Shortcut;
    const char* Caption;
};

// The rows must keep the order of SkillType and cover each of its values, since ButtonOf uses the
// value as the index.
constexpr SkillButton kButtons[] = {
    {"Slam", Icon::Fist, Key::T, "T"},   {"GroundSlam", Icon::Down, Key::G, "G"}, {"Kamejoko", Icon::Bolt, Key::K, "K"},
    {"Genki", Icon::Blast, Key::J, "J"}, {"Laser", Icon::Aim, Key::L, "L"},
};

constexpr float kButtonSize = 104;
constexpr Vec2 kFirstButton{-110,
                            720};  ///< from the bottom right, above the door button; the others follow to the left
// The step exceeds the button's size of 104 by 18, which is the gap between neighbours.
constexpr float kButtonStep = 122;

constexpr float kSlamRadius = 7;  // metres
constexpr float kSlamDamage = 180;
constexpr float kGroundSlamRadius = 11;
constexpr float kGroundSlamDamage = 320;
constexpr float kThrowForce = 90;  // N·s
constexpr float kCameraMoveSeconds = 0.6f;
constexpr float kGenkiSpeed = 60 * 24;  // 24 m/s at 60 frames a second
// At 24 metres a second, 4 seconds take the ball about 96 metres, if it meets nothing.
constexpr float kGenkiLife = 4;         // seconds
constexpr int kGenkiDamage = 400;
constexpr float kGenkiRadius = 0.8f;  // metres
constexpr float kLaserDamage = 120;   // a second
constexpr float kLaserRange = 80;     // metres
constexpr float kPreviewRingRadius = 1.6f;
constexpr Vec3 kPreviewBeamEnd{3.5f, 1.3f, 0.3f};  ///< from the preview dummy, across the shop's window
constexpr float kPreviewBeamWidth = 0.2f;          // metres
// This comes to 100,000 seconds, nearly 28 hours.
constexpr float kPreviewBallLife = 1e5f;           ///< seconds shown, far more than anyone spends in the shop

const SkillButton& ButtonOf(SkillType type) {
    return kButtons[static_cast<int>(type)];
}

/// The preview dummy's poses follow the skills' order.
PreviewAnimType PreviewPoseOf(SkillType type) {
    // The pose is found by its distance from the Slam pose: Kamejoko is 2 in SkillType, so it gets
    // the pose two after Slam. The poses must stay next to each other and in the same order as the
    // skills.
    return static_cast<PreviewAnimType>(static_cast<int>(PreviewAnimType::Slam) + static_cast<int>(type));
}

Object& AddPose(Object& holder, std::string name, Vec3 position, Vec3 lookAt) {
    // Both points are in the holder's space, and they must differ, as the direction between them
    // sets the rotation. The slam's camera at (0, 5, -8) looks at (0, 0.5, 0), which tilts it
    // about 29 degrees down.
    return holder.CreateChild(std::move(name), position, Quat::LookRotation(lookAt - position));
}

Mesh& RingMesh() {
    // The ring has a radius of 1, so the scale it is given is its radius in metres and one mesh
    // serves rings of different sizes.
    return SharedMesh("Skills/ShockRing",
                      [](MeshBuilder& mesh) { mesh.Paint(palette::kCyan.WithAlpha(0.7f)).Disc({}, 1, 32, 0.82f); });
}

Mesh& BallMesh() {
    return SharedMesh("Skills/EnergyBall", [](MeshBuilder& mesh) { mesh.Paint(palette::kCyan).Sphere({}, 1, 14); });
}

/// A ring that lies on the ground, with dust and sparks thrown out of it.
Object& AddShockRing(Object& parent, std::string name, float radius) {
    Object& ring = parent.CreateChild(std::move(name));
    // The band floats 8 centimetres up so that it does not flicker against flat ground. It is a
    // child of its own so that its scale leaves the dust and sparks alone.
    Object& band = ring.CreateChild("Band", {0, 0.08f, 0});
    band.SetLocalScale(Vec3::One() * radius);
    AddModel(band, RingMesh(), materials::Veil()).Shadow = ShadowCasting::None;
    ParticleEmitter& dust = effects::AddDust(ring, radius * 0.5f);
    // The dust rises from inside the ring: for the slam's 7 metres it covers a radius of 4.2.
    dust.Radius = radius * 0.6f;
    // Turning the child by -90 degrees about x points its forward axis up, so the sparks fly out
    // of the ground and not along it.
    ParticleEmitter& sparks = effects::AddSparks(ring.CreateChild("Up", {}, Quat::Euler(-90, 0, 0)), 1.2f);
    sparks.Burst = 60;
    sparks.Spread = 70;
    ring.SetActive(false);
    return ring;
}

/// Sparks that swirl round the hero while a skill charges.
Object& AddCharge(Object& hero, std::string name, Vec3 place, float size) {
    Object& charge = hero.CreateChild(std::move(name), place);
    ParticleEmitter& glints = effects::AddSparks(charge, size);
    glints.Loops = true;
    // With no burst and a steady rate the glints keep flowing for as long as the charge lasts,
    // where a burst would come in puffs.
    glints.Burst = 0;
    glints.Rate = 70;
    glints.Radius = size;
    // A spread of 180 lets them leave in every direction, so they surround the place and do not
    // form a jet.
    glints.Spread = 180;
    glints.StartColor = palette::kCyan;
    charge.SetActive(false);
    return charge;
}

Object& AddGlowEnd(Object& parent, std::string name, Color color, float size) {
    Object& end = parent.CreateChild(std::move(name));
    effects::AddFlash(end, size, color).Loops = true;
    end.SetActive(false);
    return end;
}

/// The energy ball as it is seen, in the hero's hands and on the shop's dummy alike: a glowing sphere in a flash.
void AddBallLook(Object& ball, float flashSize) {
    Object& look = ball.CreateChild("Look");
    // The sphere's mesh has a radius of 1, so this scale makes it as large as the trigger that
    // AddBall sets from the same constant. Scaling the child leaves the flash and the trigger at
    // their own sizes.
    look.SetLocalScale(Vec3::One() * kGenkiRadius);
    AddModel(look, BallMesh(), materials::Glow()).Shadow = ShadowCasting::None;
    effects::AddFlash(ball, flashSize, palette::kCyan).Loops = true;
}

LineRenderer& AddLine(Object& object, Color color, float width, Material& material) {
    auto& line = object.Add<LineRenderer>();
    line.Material = material;
    line.StartWidth = line.EndWidth = width;
    // The start is blended 30 per cent towards white, so the line looks hottest where it leaves
    // its source.
    line.StartColor = Lerp(color, palette::kWhite, 0.3f);
    line.EndColor = color;
    return line;
}

void AddSlams(SkillController& skills, Object& hero, Object& world, Object& poses) {
    // This assignment replaces the whole record, so a field not named here goes back to its
    // default. The ground slam below is filled in field by field and keeps whatever else it holds.
    // The ring is drawn with the same radius as the hit, so players see how far it reaches.
    skills.slam_Skill = {.slamSkillEffect = AddShockRing(world, "SlamRing", kSlamRadius),
                         .targetCamSlam = AddPose(poses, "Slam", {0, 5, -8}, {0, 0.5f, 0}),
                         .radiusSlam = kSlamRadius,
                         .damage = kSlamDamage};
    GROUND_SLAM_SKILL& ground = skills.groundSlam_Skill;
    ground.radiusGroundSlam = kGroundSlamRadius;
    ground.damage = kGroundSlamDamage;
    ground.SkillGround.GroundSkillEffect = AddShockRing(world, "GroundSlamRing", kGroundSlamRadius);
    ground.SkillGround.targetCamGround = AddPose(poses, "GroundSlam", {6, 7, -9}, {0, 1, 0});
    ground.SkillGround.timeCamGround = kCameraMoveSeconds;
    // The record refers to the ring in two places, and both must be the same object.
    ground.groudEffect = ground.SkillGround.GroundSkillEffect;
    // The charge hangs on the hero and moves along, unlike the rings, which are left where they
    // were set down.
    skills.chargeEffect = AddCharge(hero, "SlamCharge", {0, 1, 0}, 0.8f);
}

// The beam's object lies outside the hero and holds the line, the trigger and the damage together,
// so switching that one object on or off does the same for all three. Its two glowing ends are
// separate objects with their own switch.
void AddBeam(SkillController& skills, Object& hero, Object& world, Object& poses) {
    Object& object = world.CreateChild("EnergyBeam");
    object.SetLayer(layers::kIgnoreRays);
    auto& beam = object.Add<BeamKamejoko>();
    beam.line = AddLine(object, palette::kCyan.WithAlpha(0.8f), 0.7f, materials::Veil());
    beam.beamStart = AddGlowEnd(world, "EnergyBeamStart", palette::kCyan, 1.4f);
    beam.beamEnd = AddGlowEnd(world, "EnergyBeamEnd", palette::kCyan, 2.4f);
    // A kinematic body is moved by code alone, so gravity and collisions cannot drag the beam off
    // its line.
    object.Add<Body>().SetKinematic(true);
    auto& trigger = object.Add<BoxCollider>();
    trigger.SetTrigger(true);
    // The box keeps its default size here and is handed to the beam, which holds it as its damage
    // trigger.
    beam.damageTrigger = trigger;
    object.Add<KamejokoDamage>();
    object.SetActive(false);

    KAMEJOKO_SKILL& record = skills.kamejoko_Skill;
    record.kamejoko = beam;
    record.kameJoko = object;
    // The origin is a child of the hero, at chest height and just in front, so it turns with the
    // hero.
    record.posKamejoko = hero.CreateChild("BeamOrigin", {0, 1.3f, 0.6f});
    record.chargeKameEffect = AddCharge(hero, "BeamCharge", {0.25f, 1.0f, 0.2f}, 0.3f);
    record.startCamKame = AddPose(poses, "BeamStart", {-2.5f, 2, -3}, {0, 1.4f, 4});
    // The second pose is farther back, higher and looks twice as far ahead, so the camera draws
    // away as it goes from one to the other and takes in more of the beam.
    record.endCamKame = AddPose(poses, "BeamEnd", {-3.5f, 2.6f, -5.5f}, {0, 1.4f, 8});
    record.timeCamInKame = 1;
    record.timeCamOutKame = kCameraMoveSeconds;
    record.timeResetCamera = 0.8f;
}

void AddBall(SkillController& skills, Object& hero, Object& world, Object& poses) {
    Object& ball = world.CreateChild("EnergyBall");
    ball.SetLayer(layers::kIgnoreRays);
    AddBallLook(ball, 2.5f);
    auto& body = ball.Add<Body>();
    // Without gravity the ball keeps to a straight line and does not drop on its way.
    body.SetUsesGravity(false);
    body.SetMass(5);
    auto& reach = ball.Add<SphereCollider>();
    // As a trigger the ball reports what it touches without bouncing off it.
    reach.SetTrigger(true);
    reach.SetRadius(kGenkiRadius);
    auto& genki = ball.Add<GenkiController>();
    genki.m_Rigidbody = body;
    genki.damage = kGenkiDamage;
    genki.lifeTime = kGenkiLife;
    ball.SetActive(false);

    GENKI_SKILL& record = skills.genki_Skill;
    record._GenkiController = genki;
    // The ball starts 1.4 metres in front of the hero, far enough for its radius of 0.8 to stay
    // clear of the hero's middle.
    record._TranformSkill = hero.CreateChild("BallOrigin", {0, 1.3f, 1.4f});
    record._targetCamGenki = AddPose(poses, "Ball", {3, 2.5f, -6}, {0, 2.5f, 3});
    // The speed is a per-frame figure scaled up: 60 times 24 gives 1440, so it must not be read as
    // metres a second.
    record.SpeedGenki = kGenkiSpeed;
}

void AddLaser(SkillController& skills, Object& hero) {
    LASER_SKILL& laser = skills.laser_Skill;
    laser.laserTransform = hero.CreateChild("LaserOrigin", {0.2f, 1.6f, 0.4f});
    // The laser's line and glows are children of the hero, while the energy beam's lie in the
    // world.
    Object& beam = hero.CreateChild("LaserBeam");
    beam.SetLayer(layers::kIgnoreRays);
    laser.line = AddLine(beam, palette::kRed, 0.12f, materials::Glow());
    beam.SetActive(false);
    laser.beam = beam;
    laser.beamStart = AddGlowEnd(hero, "LaserStart", palette::kRed, 0.4f);
    laser.beamEnd = AddGlowEnd(hero, "LaserEnd", palette::kRed, 0.8f);
    laser.damage = kLaserDamage;
    laser.range = kLaserRange;
}

void AddCameraShake(CameraManager& camera) {
    auto& shake = camera.Host().Add<CameraShake>();
    // The names come from the shared list and are not typed out here, so the shakes and those who
    // ask for them cannot drift apart in spelling.
    shake.shakeConfigs = {{std::string(names::kSlamShake), 0.25f, 0.5f},
                          {std::string(names::kGroundedShake), 0.45f, 0.8f},
                          {std::string(names::kKamejokoShake), 0.15f, 1}};
}

UnlockSkillPanel& AddUnlockPanel(SkillController& skills) {
    Animator& page = ui::AddPage(ui::GameCanvas(), "UnlockSkillPage");
    Object& card = ui::AddCard(page.Host(), {760, 520}, "NEW SKILL", Icon::Lock);
    auto& panel = page.Host().Add<UnlockSkillPanel>();
    // The title starts empty because one page serves all the skills; the locked offers pass their
    // type to SetData.
    panel.titleSkill = ui::AddLabel(card, "Title", ui::Centred(ui::kCentre, {0, 70}, {640, 90}), "",
                                    {.Size = 64, .Tint = ui::kAccent});
    panel.unlockSkillBtn = ui::AddButton(card, "WatchVideo", ui::Centred(ui::kCentre, {0, -70}, {488, 108}), Icon::Play,
                                         "WATCH A VIDEO", ui::kAccent);
    ui::AnswerEnterKey(*panel.unlockSkillBtn);
    Button& close = ui::AddButton(card, "Close", ui::Centred(ui::kCentre, {0, -196}, {488, 96}), Icon::Close, "LATER");
    ui::AnswerBackKey(close).Clicked.Connect(panel, &UnlockSkillPanel::ClosePanel);
    // The items go in by the order of SkillType, so an item's index is its type's value. SkillItem
    // throws if AddSkillItems has not run.
    for (const SkillType type : EnumValues<SkillType>()) panel.gameItemSkill.push_back(SkillItem(type));
    panel.skillController = skills;
    return panel;
}

/// For each skill, its button and the locked offer that stands in for it until it is owned.
void AddButtons(SkillController& skills, UnlockSkillPanel& unlock) {
    Object& holder = ui::AddWidget(ControlPanelOf(ControlsType::Character), "Skills");
    // The PlayerManager must exist by now, so AddPlayerManagers comes before the skills. It is
    // given the holder, one object that carries all the buttons and offers.
    PlayerManager::Instance()->Skill = holder;
    for (const SkillType type : EnumValues<SkillType>()) {
        // The names are bound by position, so they must follow the order of SkillButton's fields.
        const auto& [name, icon, key, caption] = ButtonOf(type);
        const int index = static_cast<int>(type);
        // Each button moves one step left of the last: Genki has index 3, so its x is -110 - 3 *
        // 122 = -476, at the same height of 720.
        const ui::Area area = UnderRightThumb(kFirstButton - Vec2{kButtonStep * index, 0}, kButtonSize);

        Object& button = ui::AddHudDisc(holder, name, area, icon, ui::kAccent);
        // The laser burns while its button is held, so it needs both the press and the release;
        // the other skills start with a single click.
        if (type == SkillType::Laser) {
            button.Add<Button>();
            button.Add<ButtonOnDown>().OnDownEvents.Connect(skills, &SkillController::StartFireLaser);
            button.Add<ButtonOnUp>().OnUpEvents.Connect(skills, &SkillController::EndFireLaser);
        } else {
            // The handlers are indexed by the skill's value, 0 to 3. Laser is 4 and takes the
            // branch above, so a new skill placed among these needs its own entry at the same
            // position.
            constexpr void (SkillController::*kPresses[])() = {
                &SkillController::ButtonSlamSkill, &SkillController::ButtonGroundSlam, &SkillController::ButtonKamejoko,
                &SkillController::ButtonGenkiSkill};
            ui::MakeButton(button).Clicked.Connect(skills, kPresses[index]);
        }
        BindKey(key, button, caption);

        // A lock in the button's place, which offers the skill; it is the button's lock as well.
        Object& offer = ui::AddIcon(holder, area, Icon::Lock, ui::kAccent).Host();
        offer.SetName(std::string(name) + "Offer");
        ui::MakeButton(offer).Clicked.Connect(unlock, &UnlockSkillPanel::SetData, type);
        // The offer takes the same key as the button, with no second key to hold, so the key leads
        // to the offer while the skill is locked.
        BindChord(Key::None, key, offer);

        // The lists grow together, one entry a turn, so the same index means the same skill in
        // each of them. An early exit from one turn would shift all the later ones.
        skills.btnSkills.push_back(button);
        skills.btnSkillsOffline.push_back(offer);
        skills.btnSkillsLock.push_back(offer);
        skills.gameItemSkills.push_back(SkillItem(type));
    }
}

}  // namespace

void AddSkillItems(Object& itemsRoot) {
    for (const SkillType type : EnumValues<SkillType>()) {
        const std::string name = std::string(EnumName(type)) + " skill";
        auto& item = itemsRoot.CreateChild(name).Add<GameItemSkill>();
        // The ids run from 500 for Slam to 504 for Laser. A skill put in the middle of SkillType
        // would shift the ids after it and mismatch old saves, so new ones belong at the end.
        item.ID = kFirstSkillId + static_cast<int>(type);
        item.Type = ItemsTypes::Skill;
        item.typeSkill = type;
        item.ShopVariables.Name = name;
        item.ShopVariables.ItemIcon = ui::SpriteOf(ButtonOf(type).Picture);
        // The whole body, for the moves.
        item.PreviewVariables.CameraPosition = PreviewCameraPositions::Wardrobe;
        item.PreviewVariables.PreviewAnimation = PreviewPoseOf(type);
    }
}

// Searches the items below the common root and returns the first of this type, still owned by that
// root. The items must have been added under that root beforehand; if none matches, it throws and
// never returns an empty result.
GameItemSkill& SkillItem(SkillType type) {
    for (const Ref<GameItemSkill>& item : ItemsRoot().FindAllInChildren<GameItemSkill>()) {
        if (item->typeSkill == type) return *item;
    }
    throw Error("the sample has no {} skill", EnumName(type));
}

// Builds a second, smaller set of effects for the shop's dummy. What must follow the dummy's body
// is a child of the model, and the rest lies in the room.
void AddSkillPreview(Object& model, Object& room) {
    auto& preview = model.Add<PreviewSkill>();
    preview.dontDestroyOnLoad = false;  // it is a part of the room
    preview.chargeEffect = AddCharge(model, "SlamCharge", {0, 1, 0}, 0.8f);
    preview.slamSkillEffect = AddShockRing(room, "SlamRing", kPreviewRingRadius);
    // The preview's rings are 1.6 and 2.4 metres in radius, against 7 and 11 in play, to suit the
    // room.
    preview.GroundSkillEffect = AddShockRing(room, "GroundSlamRing", kPreviewRingRadius * 1.5f);
    preview.chargeKameEffect = AddCharge(model, "BeamCharge", {0.25f, 1.0f, 0.2f}, 0.3f);
    preview.posKamejoko = model.CreateChild("BeamOrigin", {0, 1.3f, 0.6f});
    // Here the field holds the point where the beam ends, although the hero's record uses the same
    // name for a camera pose.
    preview.endCamKame = model.CreateChild("BeamEnd", kPreviewBeamEnd);

    Object& beam = room.CreateChild("EnergyBeam");
    preview.line = AddLine(beam, palette::kCyan.WithAlpha(0.8f), kPreviewBeamWidth, materials::Veil());
    beam.SetActive(false);
    preview.kamejoko = beam;
    preview.beamKameStart = AddGlowEnd(room, "EnergyBeamStart", palette::kCyan, 1);
    preview.beamKameEnd = AddGlowEnd(room, "EnergyBeamEnd", palette::kCyan, 1.6f);

    // A ball that only shows: it has no trigger to hurt with, and it lasts as long as the preview shows it.
    Object& ball = room.CreateChild("EnergyBall");
    AddBallLook(ball, 2);
    auto& body = ball.Add<Body>();
    // The body is there because the controller refers to one, and being kinematic it stays where
    // it is put.
    body.SetKinematic(true);
    auto& genki = ball.Add<GenkiController>();
    genki.m_Rigidbody = body;
    genki.lifeTime = kPreviewBallLife;
    ball.SetActive(false);
    preview._GenkiController = genki;
    // The ball is held above the dummy's head, while the hero's starts in front of the chest.
    preview._TransformGenki = model.CreateChild("BallOrigin", {0, 2.3f, 0.3f});

    auto& capsule = model.Add<CapsuleCollider>();
    // The capsule only marks the dummy's space and does not block anything.
    capsule.SetTrigger(true);
    preview.collider = capsule;

    // The shop pauses play, but not its window.
    for (const Ref<Object>& effect :
         {preview.chargeEffect, preview.slamSkillEffect, preview.GroundSkillEffect, preview.chargeKameEffect,
          preview.beamKameStart, preview.beamKameEnd, Ref<Object>(ball)}) {
        // These effects run on real time, so they keep moving while the game's clock stands still.
        // The beam's line is not in the list, as it has no particles. The ball is wrapped in a Ref
        // because the elements of a braced list must share one type.
        effect->Add<UnscaledTimeParticle>();
    }
}

/// What the energy attacks share: their pool, the camera's rays and a burst of sparks.
void AddEnergyServices(Object& world) {
    world.Add<vornPoolManager>();
    auto& rays = world.Add<RayShoot>();
    rays.camMain = Camera::Main();
    // The crosshair comes from the TargetManager, so a manager with its crosshair image must
    // already be in a scene.
    rays.imgRec = FindInScenes<TargetManager>()->CrosshairImage->Host().Get<Widget>();
    Object& sparks = world.CreateChild("BulletTrace");
    // The sparks' object is switched off before its emitter goes on, so it gives no burst while
    // the scene is being built.
    sparks.SetActive(false);
    world.Add<BulletTrace>().bulletTrace = effects::AddSparks(sparks);
}

/// The skills' cries, heard from the hero: one at a time, each cutting off the last.
void AddSkillVoice(Object& world, Object& hero) {
    auto& voice = world.Add<VornSoundManager>();
    // The source is a child of the hero, so the voice moves with it, though the manager itself
    // lies in the world.
    voice.audio = AddWorldSource(hero.CreateChild("SkillVoice"));
    voice.clips = {{std::string(names::kStartSlamSound), ClipOf(Sound::Charge)},
                   {std::string(names::kSlammingSound), ClipOf(Sound::Slam)},
                   {std::string(names::kKamejokoSound), ClipOf(Sound::BeamLoop)}};
}

// The hero must already have its SkillController, and the camera, the PlayerManager, the
// TargetManager, the control panels and the skill items must exist.
void AddSkills(Object& hero) {
    auto& skills = hero.Get<SkillController>();
    CameraManager& camera = *CameraManager::Instance();
    skills.camManager = camera;
    skills.cameraMain = camera.Host();
    skills.timeCamSlam = kCameraMoveSeconds;
    // Only characters and large movable things are in the slam's mask; the scenery is left out.
    skills.layerObjectSlam = LayerMask::Of({layers::kCharacter, layers::kBigDynamic});
    skills.throwForce = kThrowForce;
    AddCameraShake(camera);

    Object& world = Object::Create("Skills");
    // The poses are children of the hero, so the camera's views keep their angle to it whichever
    // way it faces.
    Object& poses = hero.CreateChild("SkillCameras");
    AddSlams(skills, hero, world, poses);
    AddBeam(skills, hero, world, poses);
    AddBall(skills, hero, world, poses);
    AddLaser(skills, hero);
    // The unlock page is made first, as its result is an argument here, and the locked offers
    // connect to it.
    AddButtons(skills, AddUnlockPanel(skills));
    AddEnergyServices(world);
    AddSkillVoice(world, hero);
}

}  // namespace sample
