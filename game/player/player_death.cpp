// The player's falling over, its death, and its body's side of coming back.

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "game/actors/body/transformer.h"
#include "game/actors/sensors/surface_sensor.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/config/config_modes.h"
#include "game/camera_input/controls/controls.h"
#include "game/camera_input/effects/effect_manager.h"
#include "game/camera_input/effects/rumbles.h"
#include "game/camera_input/modes/camera_mode.h"
#include "game/camera_input/widgets/auto_run_manager.h"
#include "game/events/hero_map.h"
#include "game/npc/ragdoll/ragdoll_drowning.h"
#include "game/npc/ragdoll/ragdoll_wake_uper.h"
#include "game/player/death/player_die_manager.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/player/rope/rope.h"
#include "game/player/skills/skill_controller.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/traffic/traffic_manager.h"

namespace game {

Ref<Object> Player::RagdollFor(DamageType damageType) const {
    return PlayerDieManager::Instance()->GetSpecificRagdoll(damageType);
}

Ref<Object> Player::KeptRagdoll() const {
    return PlayerManager::Instance()->PlayerRagdoll();
}

void Player::Sink(Object& ragdoll, float waterHeight) {
    // A ragdoll that already has the component gets it initialized again instead of a second one.
    // The reference is kept for EndSinking.
    ragdollDrowning = ragdoll.FindOrAdd<RagdollDrowning>();
    ragdollDrowning->Init(*GetRagdollHips(), waterHeight);
}

void Player::EndSinking() {
    if (ragdollDrowning) ragdollDrowning->DestroyNow();
}

void Player::StartWakeUp(Object& ragdoll) {
    // Without a template to wake up from, the ragdoll gets no waker, and ResetRagdoll and
    // OnDieSpecific then find nothing to end.
    if (!RagdollWakeUper) return;
    auto& wakeUper = game::RagdollWakeUper::AttachTo(ragdoll, RagdollWakeUper->Get<game::RagdollWakeUper>());
    // The waker is given the player's present health, defence and faction, so this has to run
    // while they are still up to date.
    wakeUper.Init(Host(), Health.Max, Health.Current, Defence, Faction);
}

Object& Player::SwapForRagdoll(bool canWakeUp, bool isDrowning) {
    EffectManager::Instance()->Create<SprintShake>()->Stop();
    // Otherwise a hero knocked down in the middle of a skill would keep its buttons refused and its hits absorbed.
    if (skillController && skillController->playerState == SkillController::PlayerState::Skill) {
        skillController->EventWhenPlayerDie();
    }
    // Flight ends before the swap, unless the animation controller asks to keep it. Otherwise the
    // body would come back with Fly as its state at rest.
    if (!animController->KeepFlyingAfterRagdoll) ResetMoveState();
    return Human::SwapForRagdoll(canWakeUp, isDrowning);
}

void Player::ResetRagdoll() {
    if (const auto wakeUper = FindInRagdoll<game::RagdollWakeUper>()) wakeUper->DeInitRagdoll(Dead, false, true);
}

void Player::OnDie() {
    // Passes the flag as it is before this death: false on the first call, so the death goes
    // ahead, and true on a repeated one, which returns at once. The skill and auto-run calls below
    // run either way.
    OnDieAction(Dead);
    if (skillController) skillController->EventWhenPlayerDie();
    if (const auto autoRun = AutoRunManager::Instance()) autoRun->StopAutoRun();
}

void Player::OnDieAction(bool notDie) {
    if (notDie) return;
    // Set first, so that the death is not announced as a kill.
    Dead = true;
    if (PlayerInteractionsManager& vehicles = *PlayerInteractionsManager::Instance(); vehicles.inVehicle) {
        // In a vehicle the interactions manager takes over the death, and neither Human::OnDie nor
        // the die manager is called from here.
        vehicles.DieInCar();
    } else {
        Human::OnDie();
        PlayerDieManager::Instance()->OnPlayerDie();
    }
    // Applies to both branches, in a vehicle or not.
    if (IsTransformer) Transformer->DeInit();
}

void Player::OnDieSpecific() {
    // A player still in its own body becomes a ragdoll that cannot wake up. One who was already
    // knocked down keeps that ragdoll, and only its waker is ended.
    if (!currentRagdoll) return ReplaceOnRagdoll(false, IsSwiming);
    if (const auto wakeUper = FindInRagdoll<game::RagdollWakeUper>()) wakeUper->DeInitRagdoll(true, false, false);
}

// The argument is ignored: the base is always given true.
void Player::Resurrect(bool) {
    // Comes before ClearCurrentRagdoll, because the waker is searched for in the current ragdoll,
    // and before the base's Resurrect, because it passes on Dead as the death left it.
    ResetRagdoll();
    HitEntity::Resurrect(true);
    ClearCurrentRagdoll();
    // Ends the player's running routines before the body is restored, so that a leap or a delayed
    // offset from before does not move it afterwards.
    StopRoutines();
    MoveToCar = false;
    ResetMoveState();
    RestoreBody();
    RestoreView();
    if (const auto map = HeroMap::Instance()) map->SetTarget(Host());
    if (const auto traffic = TrafficManager::instance) traffic->ResetTransformersSpawnTime();
    if (IsTransformer) Transformer->Init(TransformerForm::Robot);
    animController->ExitAnimEnd();
}

void Player::RestoreBody() {
    // The body may still hang on another object, such as a vehicle, whose movement or inactive
    // state would otherwise carry over to it.
    Host().SetParent(nullptr);
    Host().SetActive(true);
    SetEnabled(true);
    SetOnFoot(true);
    // Physics takes the body back before its velocity is cleared, so it starts at rest instead of
    // going on with an earlier motion.
    rigidbody->SetKinematic(false);
    rigidbody->SetVelocity({});
    Health.Setup();
    stats.stamina.Setup();
    CheckReloadOnWakeUp();

    // The flags are cleared together with the surface sensor, so that a player who drowned does
    // not come back still counted as in the water.
    IsInWater = IsSwiming = IsDrowning = false;
    animController->SurfaceSensor->Reset();
    BodyAnimator().SetEnabled(true);
    BodyAnimator().Rebind();
    // A rope is optional, and one in use would still hold the restored body.
    if (animController->rope) animController->rope->Disable();
    animController->Reset();
    animController->ClimbEnd();
    animController->ResetCollisionNormal();
}

void Player::RestoreView() {
    CameraManager& camera = *CameraManager::Instance();
    camera.SetCameraTarget(Host());
    camera.ResetCameraMode();
    camera.ActivateModeOnStart->SetCameraConfigMode(camera::config_modes::kDefault);
    // Resets whichever mode is current after the two calls above, so it has to follow them.
    camera.GetCurrentCameraMode()->Reset();
    // Matches ResetMoveState, which has ended any flight: the on-foot controls replace those for
    // flying.
    Controls::SetControlsSubPanel(ControlsType::Character, kOnFootPanel);
}

}  // namespace game
