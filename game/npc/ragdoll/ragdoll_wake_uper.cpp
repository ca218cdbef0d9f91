// Standing in for a body, and handing back to it. Getting up is in ragdoll_wake_uper_blend.cpp.
#include "game/npc/ragdoll/ragdoll_wake_uper.h"

#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/reflect/description.h"
#include "game/actors/body/hero_motion.h"
#include "game/actors/body/ragdoll_rig.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/config/config_modes.h"
#include "game/camera_input/modes/camera_mode.h"
#include "game/core/globals/layer_names.h"
#include "game/core/pools/pool_manager.h"
#include "game/npc/ragdoll/ragdoll_drowning.h"
#include "game/npc/ragdoll/ragdoll_mark.h"
#include "game/npc/ragdoll/ragdoll_status.h"
#include "game/npc/status/humanoid_status_npc.h"
#include "game/player/player.h"

namespace game {
namespace {

// The help for a player who cannot come to rest.
constexpr float kForceWakeupTime = 10;        // seconds before it begins
constexpr float kPushRigidbodiesRadius = 10;  // metres
constexpr float kPushForce = 500;             // newtons
constexpr float kPeriodicDamage = 10;
constexpr float kResistTimeout = 3;     // seconds between two straightenings of the limbs
constexpr float kStraightening = 0.5f;  // of the way to the rest pose at each

void GiveControlBack(Player& player) {
    CameraManager& camera = *CameraManager::Instance();
    if (camera.GetCurrentCameraMode() != camera.ActivateModeOnStart) camera.ResetCameraMode();
    camera.SetCameraTarget(player.Host());
    // Asked for anew, since the reset above may have changed the current mode.
    camera.GetCurrentCameraMode()->SetCameraConfigMode(camera::config_modes::kDefault);

    player.ResetRotation();
    player.SetEnabled(true);
    player.Host().Get<IHeroMotion>().ResetCollisionNormal();
}

}  // namespace

ENGINE_TYPE(RagdollWakeUper);

void RagdollWakeUper::Describe(Description<RagdollWakeUper>& type) {
    type.Field("BlendTime", &RagdollWakeUper::BlendTime)
        .Field("RayLayerMask", &RagdollWakeUper::RayLayerMask)
        .Field("WakeUpAnimController", &RagdollWakeUper::WakeUpAnimController)
        .Field("WakeUpFromChestAnimLength", &RagdollWakeUper::WakeUpFromChestAnimLength)
        .Field("WakeUpFromBackAnimationLength", &RagdollWakeUper::WakeUpFromBackAnimationLength);
}

// The returned object sits under the hips, which Init needs: it looks for the animator from its
// parent upwards.
RagdollWakeUper& RagdollWakeUper::AttachTo(Object& ragdoll, RagdollWakeUper& prefab) {
    if (const Ref<RagdollWakeUper> present = ragdoll.FindInChildren<RagdollWakeUper>()) return *present;

    Object& hips = RagdollRig::Hips(ragdoll);
    Object& taken = PoolManager::Instance()->GetFromPool(prefab.Host(), hips.Position(), hips.Rotation());
    taken.SetParent(hips);
    return taken.Get<RagdollWakeUper>();
}

void RagdollWakeUper::SetupRagdollMark(Object& objectForAttaching) {
    const Ref<PoolManager> pools = PoolManager::Instance();
    // A ragdoll that its body got up from is back in the pool by now, and its next body will lie in it, not leave it.
    if (objectForAttaching.Find<RagdollMark>() || objectForAttaching.IsUnder(pools->Host())) return;
    auto& mark = objectForAttaching.Add<RagdollMark>();
    // The mark goes when the ragdoll returns to the pool, so its next use starts unmarked.
    pools->AddBeforeReturnEvent(objectForAttaching.Root(), {&mark, &RagdollMark::DestroyNow});
}

// Call it after AttachTo. The body must be a Human or a HumanoidStatusNPC, because DestroyTime is
// read from one of the two. Resetting use_ drops whatever the previous fall left behind, and the
// animator is left disabled so that physics moves the limbs until the body gets up.
void RagdollWakeUper::Init(Object& rootObject, float maxHp, float currentHp, const Defence& newDefence,
                           Faction newFaction) {
    StopRoutines();
    use_ = {.Anim = Host().Parent()->FindInParents<engine::Animator>()};
    use_.Anim->SetMachine(WakeUpAnimController->Machine());
    use_.Anim->Rebind();
    use_.Anim->SetEnabled(false);
    use_.Root = use_.Anim->Host();
    // Done before Status->Init, which may hang a pooled sensor on the chest, so that the sensor
    // added there is not taken for a bone.
    CollectBodyParts(*use_.Root);

    use_.Body = rootObject;
    use_.BodyEntity = rootObject.Find<HitEntity>();
    use_.Human = use_.BodyEntity.As<Human>();
    use_.Npc = use_.BodyEntity.As<HumanoidStatusNPC>();
    use_.DestroyTime = use_.Human ? use_.Human->DestroyTime : use_.Npc->RagdollDestroyTime;

    CurrentState = RagdollState::Ragdolled;
    use_.KnockdownTime = Time::Now();
    use_.Status = Host().Get<RagdollStatus>();
    use_.Status->Init(maxHp, currentHp, newDefence, *use_.Root, newFaction);
    use_.Status->CheckWakeUpAbility();
    PoolManager::Instance()->AddBeforeReturnEvent(Host(), {this, &RagdollWakeUper::OnReturned});
}

void RagdollWakeUper::OnReturned() {
    // Taken back while a body still lies in its ragdoll, it ends the fall as the body's status would, rather than
    // leave the ragdoll holding its hit boxes and its way of getting up.
    if (use_.Body) DeInitRagdoll(!IsPlayer());
}

// Lists each parent ahead of its children. BlendPose relies on that order, because turning a
// parent later would carry its already placed children along. An "Untweakable" bone is left out,
// yet its children are still visited, whereas this object's own branch is skipped whole.
void RagdollWakeUper::CollectBodyParts(Object& parent) {
    for (const Ref<Object>& bone : parent.Children()) {
        if (bone.Get() == &Host()) continue;
        if (bone->Tag() != "Untweakable") use_.BodyParts.push_back({bone, bone->LocalPosition()});
        CollectBodyParts(*bone);
    }
}

// RagdollStatus calls this about once a second while the limbs move. For a body that went down at
// 100 s, calls up to 110 s do nothing; later ones push at nearby vehicles and deal 10 damage each.
void RagdollWakeUper::TryWakeup() {
    if (!IsPlayer() || Time::Now() <= use_.KnockdownTime + kForceWakeupTime) return;

    const Vec3 position = Host().Position();
    const LayerMask vehicles = LayerMask::Named({layer_names::kBigDynamic});
    for (const auto& collider : engine::Physics::OverlapSphere(position, kPushRigidbodiesRadius, vehicles)) {
        if (const auto body = collider->AttachedBody())
            body->AddRadialForce(kPushForce, position, kPushRigidbodiesRadius);
    }
    use_.Status->OnHit(DamageType::Instant, {}, kPeriodicDamage, position, {}, 0);

    if (Time::Now() <= use_.ResistTime + kResistTimeout) return;
    use_.ResistTime = Time::Now();
    for (const BodyPart& part : use_.BodyParts) {
        Object& bone = *part.Transform;
        // Halves what is left of the bone's turn against its parent: 80 degrees become 40, and 20
        // at the next go, more than three seconds later.
        if (bone.Find<engine::Body>())
            bone.SetLocalRotation(Slerp(bone.LocalRotation(), Quat::Identity(), kStraightening));
    }
}

// A player stays in its present state and its own health follows at once; another body is knocked
// down again if it was already in the Animated state.
void RagdollWakeUper::OnHealthChange(float amount) {
    if (use_.BodyEntity.As<Player>()) {
        use_.BodyEntity->Health.Change(-amount);
    } else {
        SetRagdollWakeUpStatus(false);
    }
}

// The value is handed on as the world height of the surface, which RagdollDrowning compares with
// the hips' y. After DeInitRagdoll this does nothing, so it has to run before the death.
void RagdollWakeUper::Drowning(float waterDepth) {
    if (!use_.Npc || !use_.Body) return;
    SetRagdollWakeUpStatus(false);

    Object& hips = RagdollRig::Hips(*use_.Root);
    auto& drowning = hips.FindOrAdd<RagdollDrowning>();
    drowning.Init(hips, waterDepth);
    // Tied to the ragdoll rather than to this object, which the death that follows takes away at once.
    PoolManager::Instance()->AddBeforeReturnEvent(use_.Root, {&drowning, &RagdollDrowning::DestroyNow});
}

void RagdollWakeUper::PlaceEntityToRagdollPlace() {
    if (use_.Body) use_.Body->SetPosition(RagdollRig::Hips(*use_.Root).Position());
}

// The order matters. The body is posed first, while the ragdoll still lies where it fell;
// Status->DeInit leaves Health alone, so HandBack can still read it; and the return to the pool
// comes last, when OnReturned finds no body and does nothing more.
void RagdollWakeUper::DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent, bool instantly) {
    const Ref<Object> body = std::exchange(use_.Body, nullptr);  // first, since the body's death comes back here
    if (!body) return;

    Object& hips = RagdollRig::Hips(*use_.Root);
    // A dead or hurried body goes to the hips; one that got up takes the root's place, which
    // MoveRootUnderBody has lined up with the animation.
    body->SetPose(mainObjectDead || instantly ? hips.Position() : use_.Root->Position(), use_.Root->Rotation());

    StopRoutines();
    CurrentState = RagdollState::Ragdolled;
    use_.Anim->SetEnabled(false);
    use_.Anim->SetMachine({});
    use_.Status->DeInit();

    if (mainObjectDead) {
        LeaveCorpse(callOnDieEvent);
    } else {
        HandBack(*body);
    }
    SetupRagdollMark(hips);
    PoolManager::Instance()->ReturnToPool(this);
}

// With a DestroyTime of 0 or less, no removal is arranged here. For a player just a deadline is
// noted: at game time 100 with 5 seconds, 105.
void RagdollWakeUper::LeaveCorpse(bool callOnDieEvent) {
    if (callOnDieEvent) use_.BodyEntity->OnDieEventCaller();
    if (use_.DestroyTime <= 0) return;

    if (const Ref<Player> player = use_.Human.As<Player>()) {
        player->DestroyRagdollTime = Time::Now() + use_.DestroyTime;
    } else {
        PoolManager::Instance()->ReturnToPoolWithDelay(use_.Root, use_.DestroyTime);
    }
}

// The body is switched on last, when its pose, health and control are already in place.
void RagdollWakeUper::HandBack(Object& body) {
    use_.BodyEntity->Health.Current = use_.Status->Health.Current;
    if (use_.Human) {
        use_.Human->ClearCurrentRagdoll();
        if (const Ref<Player> player = use_.Human.As<Player>()) GiveControlBack(*player);
        use_.Human->CheckReloadOnWakeUp();
    } else {
        PoolManager::Instance()->ReturnToPool(use_.Root);
    }
    body.SetActive(true);
}

}  // namespace game
