// How a human falls over: its body is switched off, and a ragdoll in the same pose takes its place.

#include "engine/physics/body.h"
#include "game/actors/body/human.h"
#include "game/actors/body/ragdoll_rig.h"
#include "game/actors/body/rope_drag_ability.h"
#include "game/actors/body/transformer.h"
#include "game/actors/sensors/surface_sensor.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/config/config_modes.h"
#include "game/camera_input/modes/camera_mode.h"
#include "game/core/pools/pool_manager.h"

namespace game {
namespace {

// Caps the launch: damage 20 scales the hit vector by 20 / 5 = 4, while 100 counts as 35 and
// scales it by 7.
constexpr float kMaxLaunchDamage = 35;
constexpr float kDamagePerLaunchSpeed = 5;
constexpr float kRopePull = 6;

}  // namespace

Ref<Object> Human::GetRagdollHips() const {
    return currentRagdoll ? &RagdollRig::Hips(*currentRagdoll) : nullptr;
}

void Human::BakeRootModelOnPose(const Object& posed) {
    // Copies the other way round from a fall: the model is the target, keeps its own layer, and
    // any physics bodies on matched bones are left at rest.
    RagdollRig::CopyTransformRecurse(posed, *rootModel, rootModel->Layer(), {});
}

void Human::SetRDFullInvul(bool hold) {
    SetRDCollInvul(hold);
    SetRDExpInvul(hold);
}

void Human::ReplaceOnRagdoll(bool canWakeUp, bool isDrowning) {
    // A transformer is never knocked over just to stand up again, and in car form it gets no
    // ragdoll here even when it dies.
    if (IsTransformer && (canWakeUp || Transformer->currentForm == TransformerForm::Car)) return;
    SwapForRagdoll(canWakeUp, isDrowning);
}

void Human::ReplaceOnRagdoll(bool canWakeUp, Vec3 forceVector, bool isDrowning) {
    if (IsTransformer && canWakeUp) return;
    SwapForRagdoll(canWakeUp, isDrowning);
    // The swap has set currentRagdoll by now, so the hips can be used without a null test.
    GetRagdollHips()->Get<engine::Body>().AddForce(forceVector, engine::Push::Impulse);
}

void Human::Drag(const engine::RayHit& hit, engine::Body& source) {
    // Goes straight to the swap, so neither the transformer test nor the collision immunity
    // applies to the rope.
    const Object& ragdoll = SwapForRagdoll(true, false);
    RopeDragAbility::Push(*ragdoll.FindInChildren<engine::Body>(), kRopePull, kRopePull, {}, hit, source);
}

Object& Human::SwapForRagdoll(bool canWakeUp, bool isDrowning) {
    Object& ragdoll = TakeRagdoll(canWakeUp);
    // The cap is written back to LastDamage, so later readers see at most 35.
    LastDamage = std::min(LastDamage, kMaxLaunchDamage);
    const Vec3 launchVelocity = LastHitVector * (LastDamage / kDamagePerLaunchSpeed);

    // The joints take their pose from the bones as they are when the ragdoll is switched on.
    ragdoll.SetActive(false);
    ragdoll.SetParent(Host().Parent());
    RagdollRig::CopyTransformRecurse(*rootModel, ragdoll, LayerNumber, launchVelocity);
    ragdoll.SetActive(true);
    Host().SetActive(false);
    // Has to follow the copying of the pose, since it puts the body back in its resting state.
    motion->Reset();
    MainRigidbody()->SetVelocity({});

    if (isDrowning) Sink(ragdoll, motion->Surface().CurrWaterSurfaceHeight());
    if (IsPlayer()) FollowWithCamera(canWakeUp);
    if (canWakeUp) {
        // A ragdoll that will stand up gets no clearing time.
        StartWakeUp(ragdoll);
    } else if (DestroyTime > 0) {
        DestroyRagdollTime = Time::Now() + DestroyTime;
    }
    return ragdoll;
}

Object& Human::TakeRagdoll(bool canWakeUp) {
    // A second fall before the clearing reuses the ragdoll that is out, whatever the new damage
    // type.
    if (currentRagdoll) return *currentRagdoll;
    // Stays set while the ragdoll is out, because ClearCurrentRagdoll tells by it whether to
    // return the ragdoll to the pool or just switch it off. A fall with a wake-up does not ask for
    // a special one.
    if (!canWakeUp && !IsTransformer) specificRagdoll = RagdollFor(LastDamageType);
    currentRagdoll = specificRagdoll ? Ref(PoolManager::Instance()->GetFromPool(specificRagdoll)) : KeptRagdoll();
    return *currentRagdoll;
}

void Human::FollowWithCamera(bool canWakeUp) {
    CameraManager& camera = *CameraManager::Instance();
    // The body itself is switched off by now, so the camera follows the ragdoll's hips.
    camera.SetCameraTarget(GetRagdollHips());
    if (canWakeUp) {
        camera.GetCurrentCameraMode()->SetCameraConfigMode(camera::config_modes::kRagdoll);
    } else {
        camera.SetMode(Modes::Type::Dead);
    }
}

void Human::ClearCurrentRagdoll() {
    EndSinking();
    // A clearing still to come would take away the next ragdoll, and leave the body switched off for good.
    DestroyRagdollTime = 0;
    const Ref<Object> ragdoll = std::exchange(currentRagdoll, nullptr);
    // DeInit calls this whether or not the body has fallen, so having no ragdoll is a normal case.
    if (!ragdoll) return;
    if (std::exchange(specificRagdoll, nullptr)) {
        PoolManager::Instance()->ReturnToPool(ragdoll);
    } else {
        ragdoll->SetActive(false);
    }
}

}  // namespace game
