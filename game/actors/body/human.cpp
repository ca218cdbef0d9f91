/*
 * Sets up a humanoid body, steps it through play and takes it out of play at death. Initialization
 * finds the model, motion, weapon holder and sound source that the other methods read, so it has
 * to come before swimming, footsteps or attacks. Each physics step runs the periodic speed check
 * and refreshes IsInWater, which contacts and death consult later. Contacts and drowning become
 * damage through OnHit, and a hard contact or a sudden fling also knocks the body over by way of
 * ReplaceOnRagdoll. Death drops pick-ups, leaves a ragdoll if none is lying there yet, and hands
 * the body to the pool.
 */
#include "game/actors/body/human.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/reflect/description.h"
#include "game/actors/body/bone_names.h"
#include "game/actors/body/transformer.h"
#include "game/actors/sensors/surface_sensor.h"
#include "game/core/globals/layer_names.h"
#include "game/core/pools/pool_manager.h"
#include "game/player/entity_manager.h"
#include "game/world/pick_ups/pick_up_manager.h"

namespace game {
namespace {

constexpr int kWakeUpersInStock = 2;
constexpr float kAlarmShoutRange = 20;
constexpr float kMinPlayerHealthToHealthPack = 50;

constexpr float kMinSpeedToFall = 22;  // m/s
constexpr float kSpeedCheckGrace = 2;  // seconds after being enabled
constexpr float kBigDynamicDamageFactor = 3;
constexpr float kFromBehindDamageFactor = 2;
constexpr float kFromBehindAlignment = 0.2f;

constexpr float kPacePerMoveAmount = 2;
constexpr float kSlowPace = 0.6f;
constexpr float kSlowPaceDivisor = 4;
constexpr float kSilentPace = 0.1f;

}  // namespace

ENGINE_TYPE(Human);

void Human::Describe(Description<Human>& type) {
    type.Extends<HitEntity>()
        .Field("AudioSource", &Human::AudioSource)
        .Field("footsteps", &Human::footsteps)
        .Field("SwimSplashes", &Human::SwimSplashes)
        .Field("SwimOffset", &Human::SwimOffset)
        .Field("SwimLerpMult", &Human::SwimLerpMult)
        .Field("DamagePerDrow", &Human::DamagePerDrow)
        .Field("Ragdoll", &Human::Ragdoll)
        .Field("RagdollWakeUper", &Human::RagdollWakeUper)
        .Field("DestroyTime", &Human::DestroyTime)
        .Field("LayerNumber", &Human::LayerNumber)
        .Field("OnCollisionKnockingTreshold", &Human::OnCollisionKnockingTreshold)
        .Field("rootModel", &Human::rootModel)
        .Field("IsTransformer", &Human::IsTransformer)
        .Field("Transformer", &Human::Transformer);
}

void Human::OnCreate() {
    if (RagdollWakeUper) PoolManager::Instance()->InitPoolingPrefab(RagdollWakeUper, kWakeUpersInStock);
}

void Human::OnEnable() {
    // A body may be switched on far from where it was switched off; without a new start that
    // distance would count as speed.
    RestartSpeedCheck();
    if (!motion) motion = Host().Find<IBodyMotion>();
}

void Human::Init() {
    // The qualified call skips Human's own override, so this call does not search again for the
    // model, sound source, motion and weapons.
    HitEntity::Initialization(true, true);
}

void Human::Initialization(bool setUpHealth, bool) {
    HitEntity::Initialization(setUpHealth, true);
    if (!rootModel) {
        // There is no break, so with several animators below the body the last one found wins. The
        // body's own animator is passed over, because the model must be a child.
        for (const auto& animator : Host().FindAllInChildren<engine::Animator>()) {
            if (&animator->Host() != &Host()) rootModel = animator->Host();
        }
    }
    InitializationWithoutHPAndAnimator();
    if (!AudioSource) AudioSource = Host().FindOrAdd<engine::SoundSource>();
}

void Human::InitializationWithoutHPAndAnimator() {
    motion = Host().Find<IBodyMotion>();
    weapons = Host().Find<IWeaponHolder>();
}

Ref<engine::Body> Human::MainRigidbody() {
    if (!mainRigidbody) mainRigidbody = Host().Find<engine::Body>();
    return mainRigidbody;
}

void Human::SetRootModel(Ref<Object> model) {
    rootModel = model;
    // Both bones belong to the old model; clearing them makes the getters look them up in the new
    // one.
    metarig = hips = nullptr;
}

Ref<Object> Human::GetMetarig() {
    if (!metarig) metarig = rootModel->FindChild(bone_names::kRoot);
    return metarig;
}

Ref<Object> Human::GetHips() {
    if (!hips) hips = GetHipsTransform(*rootModel);
    return hips;
}

void Human::OnStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
    IsInWater = motion->Surface().InWater();
    // Zero means that no clearing is due, so it has to be ruled out before the comparison, which
    // it would otherwise always pass.
    if (DestroyRagdollTime != 0 && Time::Now() >= DestroyRagdollTime) ClearCurrentRagdoll();
}

void Human::RestartSpeedCheck() {
    lastPosition = Host().Position();
    checkSpeedTimer = kSpeedCheckGrace;
}

void Human::VelocityCheck() {
    const float interval = slowUpdateProc.DeltaTime();
    const float speed = (Host().Position() - lastPosition).Flat().Length() / interval;
    // Moved on even during the grace time, so that the first armed check measures one interval and
    // not the whole way since the restart.
    lastPosition = Host().Position();
    if (checkSpeedTimer > 0) {
        checkSpeedTimer -= interval;
    } else if (speed > kMinSpeedToFall && !RDCollInvul()) {
        ReplaceOnRagdoll(true, false);
    }
}

void Human::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                  float defenceReduction) {
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    EntityManager::Instance()->OverallAlarm(owner, this, Host().Position(), kAlarmShoutRange);
}

void Human::Drowning(float, float drowningDamageMult) {
    // Scaled by the step's time: with DamagePerDrow at 10 and a multiplier of 1, a call in every
    // step adds up to 10 damage a second.
    if (!Dead) OnHit(DamageType::Water, nullptr, DamagePerDrow * drowningDamageMult * Time::Delta(), {}, {}, 0);
}

void Human::OnContactEnter(const engine::Contact& contact) {
    if (!RagdollWakeUper || IsInWater || contact.Points.empty()) return;

    const Object& other = contact.Other->Host();
    // The impact speed serves as the damage, and the factors multiply. An NPC struck at speed 2 by
    // a kBigDynamic object takes 6, below the default threshold of 10, but 12 when the blow also
    // comes from behind.
    float damage = std::abs(contact.ImpactSpeed());
    if (!IsPlayer() && other.Layer() == engine::Layers::Index(layer_names::kBigDynamic))
        damage *= kBigDynamicDamageFactor;
    if (Dot(Host().Forward(), contact.RelativeVelocity.Normalized()) > kFromBehindAlignment) {
        damage *= kFromBehindDamageFactor;
    }
    if (damage < OnCollisionKnockingTreshold) return;

    Ref<HitEntity> driver;
    for (const Ref<HitEntity>& entity : other.FindAll<HitEntity>()) {
        // The assignment is the condition: the loop stops at the first entity with a driver, who
        // then answers for the hit. If nobody drives, driver ends up null.
        if ((driver = entity->GetVehicleDriver())) break;
    }
    const engine::ContactPoint& point = contact.Points.front();
    OnHit(DamageType::Collision, driver, damage, point.Position, point.Normal.Normalized(), 0);
    OnCollisionSpecific();
}

void Human::OnCollisionSpecific() {
    // The hit just dealt may have killed the body, and then OnDie sees to the ragdoll.
    if (!Dead && !RDCollInvul()) ReplaceOnRagdoll(true, false);
}

void Human::Swim() {
    const Vec3 position = Host().Position();
    const float swimHeight = motion->Surface().CurrWaterSurfaceHeight() + SwimOffset;
    // Closes a share of the gap in each call, so the body eases to its height. With the defaults
    // and a surface at 10, it heads for 8.4, and a step of 0.02 s covers a tenth of the way.
    Host().SetPosition(position.WithY(engine::Lerp(position.y, swimHeight, SwimLerpMult * Time::Delta())));
    weapons->PutWeaponAway();
}

void Human::Footsteps() {
    const SurfaceSensor& sensor = motion->Surface();
    if (!sensor.AboveGround() && !sensor.InWater()) return;

    float pace = kPacePerMoveAmount * motion->MoveAmount();
    if (pace <= kSlowPace) pace /= kSlowPaceDivisor;
    if (pace <= kSilentPace) return;

    if (!AudioSource->IsPlaying()) {
        AudioSource->SetClip(CurrentStepSound());
        AudioSource->Play();
        // Counts down by pace, not by plain time: at the full pace of 2 the next step sounds after
        // half the clip's length.
        timeToClipEnd = AudioSource->Clip()->Length();
    } else if ((timeToClipEnd -= pace * Time::Delta()) <= 0) {
        ++stepCount_;
        AudioSource->PlayOnce(CurrentStepSound());
        timeToClipEnd = CurrentStepSound()->Length();
    }
}

Ref<engine::SoundClip> Human::CurrentStepSound() const {
    const auto& sounds = motion->Surface().InWater() ? SwimSplashes : footsteps;
    // The count grows without end and the remainder picks the clip in turn. The minimum of 1
    // avoids a division by zero when the list is empty.
    return engine::At(sounds, stepCount_ % std::max<size_t>(sounds.size(), 1));
}

void Human::OnDie() {
    HitEntity::OnDie();
    const bool parkedInPool = Host().IsUnder(PoolManager::Instance()->Host());
    // A body that dies while stored under the pool manager is not in play, so it leaves neither
    // pick-ups nor a ragdoll.
    if (parkedInPool) return;
    DropPickup();
    OnDieSpecific();
}

void Human::DropPickup() {
    const Ref<PickUpManager> pickUps = PickUpManager::Instance();
    if (!pickUps) return;
    const Vec3 behind = Host().Position() - Host().Forward();
    const Vec3 ahead = Host().Position() + Host().Forward();
    pickUps->GenerateMoneyOnPoint(behind);
    const Ref<HitEntity> player = EntityManager::Instance()->Player();
    // The health pack takes precedence: with the player at 50 or less, no bullets drop even if the
    // body holds a gun.
    if (player && player->Health.Current <= kMinPlayerHealthToHealthPack) {
        pickUps->GenerateHealthPackOnPoint(ahead, PickUpManager::HealthPackType{});
    } else if (const auto ammo = weapons ? weapons->HeldAmmoType() : std::nullopt) {
        pickUps->GenerateBulletsOnPoint(ahead, *ammo);
    }
}

void Human::OnDieSpecific() {
    // A body that dies while knocked over keeps the ragdoll already lying there. The swap reads
    // the body's parent and pose, so it comes before the return to the pool.
    if (!currentRagdoll) ReplaceOnRagdoll(false, IsInWater);
    PoolManager::Instance()->ReturnToPool(this);
}

}  // namespace game
