/*
 * Carries out the slams, the beam and the ball from button press to the camera's return. A button
 * method asks PassesGate, then a Begin method sets playerState to Skill, starts the animation and
 * sends the camera off; callbacks registered by name do the rest. TakeCamera must run before
 * ReturnCamera, since it stores the pose to return to, and cameraTween holds the one flight under
 * way. playerState turns Idle at a different moment in each skill, in the slams before the camera
 * is back. BreakOffSkill clears the shared state when a skill is cut short.
 */
#include "game/player/skills/skill_controller.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/reflect/description.h"
#include "engine/render/line_renderer.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/core/globals/vibration.h"
#include "game/economy/items/simple_items.h"
#include "game/economy/shop/shop_manager.h"
#include "game/npc/factions/factions_manager.h"
#include "game/npc/status/humanoid_status_npc.h"
#include "game/player/aiming/target_manager.h"
#include "game/player/player.h"
#include "game/player/skills/beam_kamejoko.h"
#include "game/player/skills/camera_shake.h"
#include "game/player/skills/genki_controller.h"
#include "game/player/skills/skill_hits.h"
#include "game/player/skills/skill_names.h"
#include "game/quests/jobs/job_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_status.h"
#include "game/world/sound/vorn_sound_manager.h"

namespace game {
namespace {

namespace names = skill_names;

constexpr int kImpactVibration = 10;     // milliseconds
constexpr float kSlamEffectSeconds = 3;  // until the slam's impact is hidden
constexpr float kGroundEffectSeconds = 0.5f;
constexpr float kGenkiSeconds = 10;  // the ball's whole turn, during which no other skill starts
constexpr float kThrowLift = 0.5f;   // of the throw, upwards

void PlaySound(std::string_view name) {
    if (const Ref<VornSoundManager> sounds = VornSoundManager::instance) sounds->PlayClip(name);
}

void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

// Starts slowly and arrives fast: halfway through the time, 0.5 gives 0.25 of the way.
float EaseIn(float t) {
    return t * t;
}

// Starts fast and settles gently: 0.5 gives 0.5 * 1.5 = 0.75. Like EaseIn it maps 0 to 0 and 1 to
// 1, so a flight ends exactly on its target.
float EaseOut(float t) {
    return t * (2 - t);
}

}  // namespace

ENGINE_TYPE(SkillController);

void SLAM_SKILL::Describe(Description<SLAM_SKILL>& type) {
    type.Field("slamSkillEffect", &SLAM_SKILL::slamSkillEffect)
        .Field("targetCamSlam", &SLAM_SKILL::targetCamSlam)
        .Field("radiusSlam", &SLAM_SKILL::radiusSlam)
        .Field("damage", &SLAM_SKILL::damage);
}

void SKILLGROUND::Describe(Description<SKILLGROUND>& type) {
    type.Field("isGround", &SKILLGROUND::isGround)
        .Field("GroundSkillEffect", &SKILLGROUND::GroundSkillEffect)
        .Field("targetCamGround", &SKILLGROUND::targetCamGround)
        .Field("timeCamGround", &SKILLGROUND::timeCamGround)
        .Field("damgeGrounded", &SKILLGROUND::damgeGrounded);
}

void GROUND_SLAM_SKILL::Describe(Description<GROUND_SLAM_SKILL>& type) {
    type.Field("groudEffect", &GROUND_SLAM_SKILL::groudEffect)
        .Field("sprintEffect", &GROUND_SLAM_SKILL::sprintEffect)
        .Field("speedSprintMul", &GROUND_SLAM_SKILL::speedSprintMul)
        .Field("speedOrg", &GROUND_SLAM_SKILL::speedOrg)
        .Field("radiusGroundSlam", &GROUND_SLAM_SKILL::radiusGroundSlam)
        .Field("speedSprint", &GROUND_SLAM_SKILL::speedSprint)
        .Field("damage", &GROUND_SLAM_SKILL::damage)
        .Field("position", &GROUND_SLAM_SKILL::position)
        .Field("SkillGround", &GROUND_SLAM_SKILL::SkillGround);
}

// What a running beam sets for itself, isKamejokoing, cacheHitPoint and cacheVtKame, is not
// registered.
void KAMEJOKO_SKILL::Describe(Description<KAMEJOKO_SKILL>& type) {
    type.Field("kamejoko", &KAMEJOKO_SKILL::kamejoko)
        .Field("kameJoko", &KAMEJOKO_SKILL::kameJoko)
        .Field("posKamejoko", &KAMEJOKO_SKILL::posKamejoko)
        .Field("chargeKameEffect", &KAMEJOKO_SKILL::chargeKameEffect)
        .Field("startCamKame", &KAMEJOKO_SKILL::startCamKame)
        .Field("endCamKame", &KAMEJOKO_SKILL::endCamKame)
        .Field("timeCamInKame", &KAMEJOKO_SKILL::timeCamInKame)
        .Field("timeCamOutKame", &KAMEJOKO_SKILL::timeCamOutKame)
        .Field("timeResetCamera", &KAMEJOKO_SKILL::timeResetCamera);
}

void GENKI_SKILL::Describe(Description<GENKI_SKILL>& type) {
    type.Field("_targetCamGenki", &GENKI_SKILL::_targetCamGenki)
        .Field("_TranformSkill", &GENKI_SKILL::_TranformSkill)
        .Field("_GenkiController", &GENKI_SKILL::_GenkiController)
        .Field("SpeedGenki", &GENKI_SKILL::SpeedGenki);
}

void LASER_SKILL::Describe(Description<LASER_SKILL>& type) {
    type.Field("laserTransform", &LASER_SKILL::laserTransform)
        .Field("line", &LASER_SKILL::line)
        .Field("beamStart", &LASER_SKILL::beamStart)
        .Field("beamEnd", &LASER_SKILL::beamEnd)
        .Field("beam", &LASER_SKILL::beam)
        .Field("damage", &LASER_SKILL::damage)
        .Field("range", &LASER_SKILL::range)
        .Field("beamEndOffset", &LASER_SKILL::beamEndOffset)
        .Field("textureScrollSpeed", &LASER_SKILL::textureScrollSpeed)
        .Field("textureLengthScale", &LASER_SKILL::textureLengthScale);
}

// The clip callbacks are registered under the constants of skill_names. The player, collider and
// animator are absent because OnStart finds them.
void SkillController::Describe(Description<SkillController>& type) {
    type.Field("m_PressDelay", &SkillController::m_PressDelay)
        .Field("layerObjectSlam", &SkillController::layerObjectSlam)
        .Field("chargeEffect", &SkillController::chargeEffect)
        .Field("cameraMain", &SkillController::cameraMain)
        .Field("camManager", &SkillController::camManager)
        .Field("timeCamSlam", &SkillController::timeCamSlam)
        .Field("btnSkills", &SkillController::btnSkills)
        .Field("btnSkillsOffline", &SkillController::btnSkillsOffline)
        .Field("btnSkillsLock", &SkillController::btnSkillsLock)
        .Field("gameItemSkills", &SkillController::gameItemSkills)
        .Field("slam_Skill", &SkillController::slam_Skill)
        .Field("groundSlam_Skill", &SkillController::groundSlam_Skill)
        .Field("kamejoko_Skill", &SkillController::kamejoko_Skill)
        .Field("genki_Skill", &SkillController::genki_Skill)
        .Field("laser_Skill", &SkillController::laser_Skill)
        .Field("throwForce", &SkillController::throwForce)
        .Field("throwMultipliers", &SkillController::throwMultipliers)
        .Method("ButtonSlamSkill", &SkillController::ButtonSlamSkill)
        .Method("ButtonGroundSlam", &SkillController::ButtonGroundSlam)
        .Method("ButtonKamejoko", &SkillController::ButtonKamejoko)
        .Method("ButtonGenkiSkill", &SkillController::ButtonGenkiSkill)
        .Method("StartFireLaser", &SkillController::StartFireLaser)
        .Method("EndFireLaser", &SkillController::EndFireLaser)
        .Method(names::kGroundedSlamSkill, &SkillController::Grounded_SlamSkill)
        .Method(names::kGroundedGroundSlamSkill, &SkillController::Grounded_GroundSlam_Skill)
        .Method(names::kEndGroundSkill, &SkillController::EndGroundSkill)
        .Method(names::kKamejoko, &SkillController::Kamejoko)
        .Method(names::kDisableKameJoko, &SkillController::DisableKameJoko)
        .Method(names::kCreateGenki, &SkillController::CreateGenki)
        .Method(names::kStartGenki, &SkillController::StartGenki)
        .Method(names::kEndGenki, &SkillController::EndGenki)
        .Method("ResetCameraAfter", &SkillController::ResetCameraAfter);
}

void SkillController::OnCreate() {
    SetupDataSkill();
}

// The skills use the collider and the animator without a test, so both must be found here before a
// button is pressed.
void SkillController::OnStart() {
    player = Host().Find<Player>();
    collider = Host().Find<engine::Collider>();
    animator = Host().FindInChildren<engine::Animator>();
}

void SkillController::NoticeUseSkill(std::string_view skillName) {
    if (const Ref<JobManager> jobs = JobManager::instance) jobs->ProcessChangingJob("Use", skillName);
}

// Without a player, or without a current ragdoll, the answer is false and skills may start.
bool SkillController::RagdollIsActive() const {
    const Ref<Object> ragdoll = player ? player->CurrentRagdoll() : nullptr;
    return ragdoll && ragdoll->IsActive();
}

bool SkillController::PassesGate() {
    // The buttons stay wired to this model while the player manager has switched it off for another.
    if (!Host().IsActive()) return false;
    // A press that comes too early leaves the stored time alone, so tapping does not prolong the
    // wait. With a delay of 3, after a press at 10 s one at 12 s is refused and one at 13 s gets
    // through.
    if (Time::RealNow() - m_LastPressTime < m_PressDelay) return false;
    // Stored before the state is tested, so a press refused because a skill is running or the
    // ragdoll is active starts the delay afresh too.
    m_LastPressTime = Time::RealNow();
    SetupDataSkill();
    return playerState == PlayerState::Idle && !RagdollIsActive();
}

void SkillController::ButtonSlamSkill() {
    if (!PassesGate()) return;
    BeginSlam();
    // Reached after the gate has let the press through, so a refused press is no crime.
    FactionsManager::Instance()->CommitedACrime();
}

void SkillController::ButtonGroundSlam() {
    if (!PassesGate()) return;
    BeginGroundSlam();
    FactionsManager::Instance()->CommitedACrime();
}

void SkillController::ButtonKamejoko() {
    if (!PassesGate()) return;
    BeginKamejoko();
    FactionsManager::Instance()->CommitedACrime();
}

void SkillController::ButtonGenkiSkill() {
    NoticeUseSkill("Genki");
    if (!PassesGate()) return;
    BeginGenki();
    FactionsManager::Instance()->CommitedACrime();
}

// The slam

void SkillController::BeginSlam() {
    NoticeUseSkill("Slam");
    playerState = PlayerState::Skill;
    animator->Play(names::kSlamState);
    Restart(*chargeEffect);
    PlaySound(names::kStartSlamSound);
    // The camera's pose has to be stored before FlyCamera moves it, because Grounded_SlamSkill
    // later sends it back there.
    TakeCamera();
    FlyCamera(*slam_Skill.targetCamSlam, timeCamSlam);
}

void SkillController::Grounded_SlamSkill() {
    // The way back starts when the shake reports its end, so that the flight and the shake do not
    // move the camera together.
    CameraShake::Instance()->Shake(names::kSlamShake, [this] { ReturnCamera(timeCamSlam); });
    Vibration::Vibrate(kImpactVibration);
    chargeEffect->SetActive(false);
    PlaySound(names::kSlammingSound);
    slam_Skill.slamSkillEffect->SetPosition(Host().Position());
    Restart(*slam_Skill.slamSkillEffect);
    // The next skill is free to start from here, although the impact still shows and the camera
    // has yet to return.
    playerState = PlayerState::Idle;
    DestroyObject(slam_Skill.slamSkillEffect, kSlamEffectSeconds);
    // The victims are gathered around where the player stands at the impact, not where the slam
    // began.
    EntiyDamagedBySlamSkill_Group(
        engine::Physics::OverlapSphere(Host().Position(), slam_Skill.radiusSlam, layerObjectSlam), slam_Skill.damage,
        DamageType::Slam);
}

// The ground slam

void SkillController::BeginGroundSlam() {
    NoticeUseSkill("GroundSlam");
    // Without its collider the body would drop through the ground, so it hangs still until the end.
    holdsBodyUp = true;
    collider->SetEnabled(false);
    // Kinematic bodies are not moved by gravity or forces. ReleaseBody undoes this and the
    // collider's change together, guarded by holdsBodyUp.
    player->rigidbody->SetKinematic(true);
    playerState = PlayerState::Skill;
    Restart(*chargeEffect);
    animator->Play(names::kGroundSlamState);
    PlaySound(names::kStartSlamSound);
    groundSlam_Skill.SkillGround.isGround = true;
    TakeCamera();
    FlyCamera(*groundSlam_Skill.SkillGround.targetCamGround, groundSlam_Skill.SkillGround.timeCamGround);
}

void SkillController::Grounded_GroundSlam_Skill() {
    SKILLGROUND& ground = groundSlam_Skill.SkillGround;
    // Unlike the plain slam, the end of the shake does not bring the camera back; it clears
    // isGround, and EndGroundSkill handles the camera.
    CameraShake::Instance()->Shake(names::kGroundedShake, [&ground] { ground.isGround = false; });
    chargeEffect->SetActive(false);
    Vibration::Vibrate(kImpactVibration);
    PlaySound(names::kSlammingSound);
    ground.GroundSkillEffect->SetPosition(Host().Position());
    Restart(*ground.GroundSkillEffect);
    // The state is Idle again while the body is still held; the collider and the fall come back in
    // EndGroundSkill.
    playerState = PlayerState::Idle;
    DestroyObject(ground.GroundSkillEffect, kGroundEffectSeconds);
    EntiyDamagedBySlamSkill_Group(
        engine::Physics::OverlapSphere(Host().Position(), groundSlam_Skill.radiusGroundSlam, layerObjectSlam),
        groundSlam_Skill.damage, DamageType::GroundSlam);
}

// Must follow every ground slam that runs its course, since the body hangs without a collider
// until then. Vibration still running is cut off, and the body is set upright again.
void SkillController::EndGroundSkill() {
    ReleaseBody();
    ReturnCamera(timeCamSlam);
    Vibration::Cancel();
    KeepOnlyYaw();
}

// The beam

void SkillController::BeginKamejoko() {
    NoticeUseSkill("Kamejoko");
    // Turned first, because posKamejoko is read below for the beam's direction and its position
    // may depend on how the body faces.
    RotateToCamera();
    KAMEJOKO_SKILL& beam = kamejoko_Skill;
    beam.isKamejokoing = true;
    playerState = PlayerState::Skill;
    animator->Play(names::kKamejokoState);
    beam.chargeKameEffect->SetActive(true);
    // The aim is fixed here, before the camera is moved to its start pose, and Kamejoko fires
    // along it later. A hit point of (0, 1, 20) with the beam's origin at (0, 1, 2) gives the
    // direction (0, 0, 18), which is not normalized.
    beam.cacheHitPoint = TargetManager::Instance()->GetHitPointFormCamera();
    beam.cacheVtKame = beam.cacheHitPoint - beam.posKamejoko->Position();
    TakeCamera();
    // The camera jumps to this pose and flies on from it. TakeCamera has already stored the
    // earlier pose, so the return leads to where the camera was before the jump.
    cameraMain->SetPose(beam.startCamKame->Position(), beam.startCamKame->Rotation());
    PlaySound(names::kKamejokoSound);
    FlyCamera(*beam.endCamKame, beam.timeCamInKame);
}

void SkillController::Kamejoko() {
    KAMEJOKO_SKILL& beam = kamejoko_Skill;
    beam.kameJoko->SetActive(true);
    // The origin is read anew at the moment of firing, while the direction and the hit point are
    // those that BeginKamejoko stored.
    beam.kamejoko->ShootFireInDir(beam.posKamejoko->Position(), beam.cacheVtKame, beam.cacheHitPoint);
    beam.chargeKameEffect->SetActive(false);
    CameraShake::Instance()->Shake(names::kKamejokoShake);
    CallAfter(beam.timeResetCamera, &SkillController::ResetCameraAfter);
}

void SkillController::ResetCameraAfter() {
    playerState = PlayerState::Idle;
    // playerState is Idle from the start of the flight back, but isKamejokoing stays set until the
    // camera has arrived.
    ReturnCamera(kamejoko_Skill.timeCamOutKame, true, [this] { kamejoko_Skill.isKamejokoing = false; });
}

// Hides the beam and leaves the camera alone; the timer set in Kamejoko sees to its return.
void SkillController::DisableKameJoko() {
    playerState = PlayerState::Idle;
    kamejoko_Skill.kameJoko->SetActive(false);
}

// The ball

void SkillController::BeginGenki() {
    RotateToCamera();
    genki_Skill._temp = cameraMain->Forward();
    playerState = PlayerState::Skill;
    animator->Play(names::kGenkiState);
    TakeCamera();
    const Ref<Object> ball = genki_Skill._GenkiController->Host();
    // This timer, and not EndGenki, is what ends the skill's turn. It holds its own reference to
    // the ball and tests it, as the ball may be gone when the ten seconds are over.
    CallAfter(kGenkiSeconds, [this, ball] {
        if (ball) ball->SetActive(false);
        playerState = PlayerState::Idle;
    });
    FlyCamera(*genki_Skill._targetCamGenki, timeCamSlam);
}

void SkillController::CreateGenki() {
    genki_Skill._GenkiController->Init(genki_Skill._TranformSkill->Position());
}

// The ball flies the way the body faces when this is called; BeginGenki turned the body to the
// camera's yaw.
void SkillController::StartGenki() {
    genki_Skill._GenkiController->GenkiMove(Host().Forward(), genki_Skill.SpeedGenki);
}

// Returns the camera but leaves playerState alone, so other skills stay refused until the timer
// from BeginGenki runs out.
void SkillController::EndGenki() {
    ReturnCamera(timeCamSlam);
    KeepOnlyYaw();
}

// The buttons

void SkillController::SetupDataSkill() {
    // Each entry is used without a test, so the list must hold no empty reference.
    for (const Ref<GameItemSkill>& item : gameItemSkills) ShowSkillButton(*item, ShopManager::BoughtAlredy(*item));
}

void SkillController::EquipSkill(const GameItemSkill& item) {
    ShowSkillButton(item, true);
}

void SkillController::ShowSkillButton(const GameItemSkill& item, bool owned) {
    // The skill's type is the index into all three lists, which must therefore keep the same
    // order. An owned skill of type 2 has entry 2 of btnSkills shown and entry 2 of the other two
    // hidden.
    const auto index = static_cast<size_t>(item.typeSkill);
    Show(engine::At(btnSkills, index), owned);
    Show(engine::At(btnSkillsOffline, index), !owned);
    Show(engine::At(btnSkillsLock, index), !owned);
}

void SkillController::BreakOffSkill() {
    // Falls back on the shared manager when camManager is not set, so that the player is not left
    // with a camera that nothing drives.
    if (const Ref<CameraManager> camera = camManager ? camManager : CameraManager::Instance()) camera->SetEnabled(true);
    // Ends the flight where it is. The camera is not flown back to the stored pose, since its
    // manager drives it again.
    cameraTween.Kill();
    playerState = PlayerState::Idle;
    laser_Skill.isPressing = laser_Skill.isStart = false;
    kamejoko_Skill.isKamejokoing = false;
    groundSlam_Skill.SkillGround.isGround = false;
    // Changes the body when a ground slam holds it and does nothing after the other skills.
    ReleaseBody();
    for (const Ref<Object>& effect :
         {slam_Skill.slamSkillEffect, groundSlam_Skill.SkillGround.GroundSkillEffect, groundSlam_Skill.sprintEffect,
          kamejoko_Skill.chargeKameEffect, kamejoko_Skill.kameJoko, chargeEffect, laser_Skill.beamStart,
          laser_Skill.beamEnd, laser_Skill.beam}) {
        Show(effect, false);
    }
    if (genki_Skill._GenkiController) genki_Skill._GenkiController->Host().SetActive(false);
}

void SkillController::Shake(std::string_view skill, CameraManager& camera) {
    camera.SetEnabled(false);
    // The callback keeps a reference and tests it, because the manager may be gone by the time the
    // shake ends.
    CameraShake::Instance()->Shake(skill, [manager = Ref(camera)] {
        if (manager) manager->SetEnabled(true);
    });
}

float SkillController::GetDistancePlayer(Vec3 input) const {
    // The squared distance from the ground slam's stored position: an offset of (3, 0, 4) gives
    // 25, not 5. Compare it with a squared range.
    return (input - groundSlam_Skill.position).LengthSquared();
}

// The camera and the body

void SkillController::TakeCamera() {
    camManager->SetEnabled(false);
    // A flight still under way would go on moving the camera, and the pose stored below would soon
    // be out of date.
    cameraTween.Kill();
    cachePos = cameraMain->Position();
    cacheRot = cameraMain->Rotation();
}

// Flies from wherever the camera is now and replaces the flight under way. The start and the
// target are copied, so a pose object that moves later does not bend the path. With 10 metres to
// go, half the time covers 2.5 metres, or 7.5 with easeOut.
void SkillController::FlyCamera(Vec3 position, Quat rotation, float seconds, bool easeOut, std::function<void()> done) {
    cameraTween.Kill();
    const Vec3 fromPosition = cameraMain->Position();
    const Quat fromRotation = cameraMain->Rotation();
    cameraTween = engine::Tween::Float(this, 0, 1, seconds, [=, this, done = std::move(done)](float t) {
        const float eased = easeOut ? EaseOut(t) : EaseIn(t);
        cameraMain->SetPose(Lerp(fromPosition, position, eased), Slerp(fromRotation, rotation, eased));
        // Runs on the step that completes the flight, after the camera has been put on its target.
        if (t >= 1 && done) done();
    });
}

void SkillController::ReturnCamera(float seconds, bool easeOut, std::function<void()> done) {
    FlyCamera(cachePos, cacheRot, seconds, easeOut, [this, done = std::move(done)] {
        // The manager is switched on before done runs, so done already finds the camera handed
        // back.
        camManager->SetEnabled(true);
        if (done) done();
    });
}

// Takes over the yaw alone, so that the body stays upright when the camera looks up or down: a
// camera at pitch 20 and yaw 90 turns the body to (0, 90, 0).
void SkillController::RotateToCamera() {
    const float yaw = cameraMain->Rotation().EulerAngles().y;
    Host().SetRotation(Quat::Euler(0, yaw, 0));
}

void SkillController::ReleaseBody() {
    // The flag is cleared as it is read, so a second call does nothing. Without it, breaking off
    // any skill would switch on a collider and a body that the ground slam had not touched.
    if (!std::exchange(holdsBodyUp, false)) return;
    collider->SetEnabled(true);
    player->rigidbody->SetKinematic(false);
}

void SkillController::KeepOnlyYaw() {
    Host().SetRotation(Quat::Euler(0, Host().Rotation().EulerAngles().y, 0));
}

// Switching off first matters when the effect is still on from the last use: switching on an
// active object would change nothing, and the effect would not start over.
void SkillController::Restart(Object& effect) const {
    effect.SetActive(false);
    effect.SetActive(true);
}

// Hides the object after the delay and does not destroy it, so the same effect serves the next
// slam.
void SkillController::DestroyObject(Ref<Object> object, float time) {
    CallAfter(time, [object] {
        if (object) object->SetActive(false);
    });
}

// The victims

void SkillController::EntiyDamagedBySlamSkill_Group(const std::vector<Ref<engine::Collider>>& colliders, float damage,
                                                    DamageType type) const {
    // Each collider is hit, so a victim with several is hit as often.
    for (const Ref<engine::Collider>& each : colliders) {
        if (!each) continue;
        const Ref<HitEntity> victim = SkillVictimOf(*each);
        if (!victim) continue;
        HitBySkill(*victim, type, damage);
        // Comes after the damage, so that Throw sees whether the hit has killed the victim.
        Throw(*victim);
    }
}

void SkillController::Throw(HitEntity& victim) const {
    // Height is dropped, so a victim on a slope or a step is still pushed level, and the lift
    // alone decides the rise.
    const Vec3 away = (victim.Host().Position() - Host().Position()).Flat().Normalized();
    // With a throwForce of 100 and a victim due +x the push is (100, 50, 0), about 27 degrees
    // above level.
    const Vec3 push = (away + Vec3::Up() * kThrowLift) * throwForce;
    if (auto* npc = dynamic_cast<HumanoidStatusNPC*>(&victim)) {
        // Such a victim has still taken the damage; it just keeps its footing.
        if (!npc->Ragdollable) return;
        // A living victim is turned into a ragdoll that gets the push at once. A dead one gets it
        // on the hips of the ragdoll it has, if there are any, under a multiplier of its own.
        if (!npc->Dead)
            npc->ReplaceOnRagdoll(true, push * throwMultipliers.human);
        else if (const Ref<Object> hips = npc->GetRagdollHips()) {
            if (const auto body = hips->Find<engine::Body>())
                body->AddForce(push * throwMultipliers.ragdoll, engine::Push::Impulse);
        }
    } else if (auto* vehicle = dynamic_cast<VehicleStatus*>(&victim)) {
        const Ref<DrivableVehicle> drivable = vehicle->Host().FindInParents<DrivableVehicle>();
        if (const Ref<engine::Body> body = drivable ? drivable->MainRigidbody() : nullptr) {
            // An impulse divided by the mass is the change in speed, so multiplying by the mass
            // throws light and heavy vehicles equally fast.
            body->AddForce(push * throwMultipliers.car * body->Mass(), engine::Push::Impulse);
        }
    }
}

}  // namespace game
