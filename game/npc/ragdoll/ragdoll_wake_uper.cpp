// Standing in for a body, and handing back to it. Getting up is in ragdoll_wake_uper_blend.cpp.
#include "game/npc/ragdoll/ragdoll_wake_uper.h"

#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/reflect/description.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/modes/camera_mode.h"
#include "game/core/pools/pool_manager.h"
#include "game/npc/ragdoll/ragdoll_drowning.h"
#include "game/npc/ragdoll/ragdoll_mark.h"
#include "game/npc/ragdoll/ragdoll_rig.h"
#include "game/npc/ragdoll/ragdoll_status.h"
#include "game/npc/status/humanoid_status_npc.h"
#include "game/player/locomotion/animation_controller.h"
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
    camera.GetCurrentCameraMode()->SetCameraConfigMode("Default");

    player.ResetRotation();
    player.SetEnabled(true);
    player.Host().Get<AnimationController>().ResetCollisionNormal();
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
    pools->AddBeforeReturnEvent(objectForAttaching.Root(), {&mark, &RagdollMark::DestroyNow});
}

void RagdollWakeUper::Init(Object& rootObject, float maxHp, float currentHp, const Defence& newDefence,
                           Faction newFaction) {
    StopRoutines();
    anim = Host().Parent()->FindInParents<engine::Animator>();
    anim->SetMachine(WakeUpAnimController->Machine());
    anim->Rebind();
    anim->SetEnabled(false);
    rootTransform = anim->Host();
    bodyParts.clear();
    CollectBodyParts(*rootTransform);

    mainObject = rootObject;
    mainHitEntity = rootObject.Find<HitEntity>();
    mainHuman = mainHitEntity.As<Human>();
    humanoidNPC = mainHitEntity.As<HumanoidStatusNPC>();
    ragDollDestroyTime = mainHuman ? mainHuman->DestroyTime : humanoidNPC->RagdollDestroyTime;

    CurrentState = RagdollState::Ragdolled;
    knockdownTime = Time::Now();
    rdStatus = Host().Get<RagdollStatus>();
    rdStatus->Init(maxHp, currentHp, newDefence, *rootTransform, newFaction);
    rdStatus->CheckWakeUpAbility();
}

void RagdollWakeUper::CollectBodyParts(Object& parent) {
    for (const Ref<Object>& bone : parent.Children()) {
        if (bone.Get() == &Host()) continue;
        if (bone->Tag() != "Untweakable") bodyParts.push_back({bone, bone->LocalPosition()});
        CollectBodyParts(*bone);
    }
}

void RagdollWakeUper::TryWakeup() {
    if (!IsPlayer() || Time::Now() <= knockdownTime + kForceWakeupTime) return;

    const Vec3 position = Host().Position();
    const LayerMask vehicles = LayerMask::Named({"BigDynamic"});
    for (const auto& collider : engine::Physics::OverlapSphere(position, kPushRigidbodiesRadius, vehicles)) {
        if (const auto body = collider->AttachedBody())
            body->AddRadialForce(kPushForce, position, kPushRigidbodiesRadius);
    }
    rdStatus->OnHit(DamageType::Instant, {}, kPeriodicDamage, position, {}, 0);

    if (Time::Now() <= resistTime + kResistTimeout) return;
    resistTime = Time::Now();
    for (const BodyPart& part : bodyParts) {
        Object& bone = *part.Transform;
        if (bone.Find<engine::Body>())
            bone.SetLocalRotation(Slerp(bone.LocalRotation(), Quat::Identity(), kStraightening));
    }
}

void RagdollWakeUper::OnHealthChange(float amount) {
    if (mainHitEntity.As<Player>()) {
        mainHitEntity->Health.Change(-amount);
    } else {
        SetRagdollWakeUpStatus(false);
    }
}

void RagdollWakeUper::Drowning(float waterDepth) {
    if (!humanoidNPC || !mainObject) return;
    SetRagdollWakeUpStatus(false);

    Object& hips = RagdollRig::Hips(*rootTransform);
    auto& drowning = hips.FindOrAdd<RagdollDrowning>();
    drowning.Init(hips, waterDepth);
    // Tied to the ragdoll rather than to this object, which the death that follows takes away at once.
    PoolManager::Instance()->AddBeforeReturnEvent(rootTransform, {&drowning, &RagdollDrowning::DestroyNow});
}

void RagdollWakeUper::PlaceEntityToRagdollPlace() {
    if (mainObject) mainObject->SetPosition(RagdollRig::Hips(*rootTransform).Position());
}

void RagdollWakeUper::DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent, bool instantly) {
    const Ref<Object> body = std::exchange(mainObject, nullptr);  // first, since the body's death comes back here
    if (!body) return;

    Object& hips = RagdollRig::Hips(*rootTransform);
    body->SetPose(mainObjectDead || instantly ? hips.Position() : rootTransform->Position(), rootTransform->Rotation());

    StopRoutines();
    CurrentState = RagdollState::Ragdolled;
    anim->SetEnabled(false);
    anim->SetMachine({});
    rdStatus->DeInit();

    if (mainObjectDead) {
        LeaveCorpse(callOnDieEvent);
    } else {
        HandBack(*body);
    }
    SetupRagdollMark(hips);
    PoolManager::Instance()->ReturnToPool(this);
}

void RagdollWakeUper::LeaveCorpse(bool callOnDieEvent) {
    if (callOnDieEvent) mainHitEntity->OnDieEventCaller();
    if (ragDollDestroyTime <= 0) return;

    if (const Ref<Player> player = mainHuman.As<Player>()) {
        player->DestroyRagdollTime = Time::Now() + ragDollDestroyTime;
    } else {
        PoolManager::Instance()->ReturnToPoolWithDelay(rootTransform, ragDollDestroyTime);
    }
}

void RagdollWakeUper::HandBack(Object& body) {
    mainHitEntity->Health.Current = rdStatus->Health.Current;
    if (mainHuman) {
        mainHuman->ClearCurrentRagdoll();
        if (const Ref<Player> player = mainHuman.As<Player>()) GiveControlBack(*player);
        mainHuman->CheckReloadOnWakeUp();
    } else {
        PoolManager::Instance()->ReturnToPool(rootTransform);
    }
    body.SetActive(true);
}

}  // namespace game
