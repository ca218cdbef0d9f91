#include "game/npc/ragdoll/ragdoll_drowning.h"

#include "engine/physics/body.h"
#include "engine/reflect/description.h"
#include "game/core/pools/pool_manager.h"
#include "game/weapons/holding/hero_manager.h"

namespace game {
namespace {

constexpr float kFloatingForce = 1100;  // newtons for each metre under the surface
constexpr float kClampVelocity = 0.5f;  // m/s of drift along each level axis

}  // namespace

ENGINE_TYPE(RagdollDrowning);

void RagdollDrowning::Init(Object& hipsBone, float hight) {
    hips = hipsBone.Get<engine::Body>();
    hips->SetVelocity({});
    waterHight = hight;
}

void RagdollDrowning::OnStep() {
    if (!hips) return;
    Object& bone = hips->Host();
    if (!IHeroManager::Instance()->OnPlayerSignline(bone)) {
        // It may sit on a bone, which no pool knows: the whole body goes.
        PoolManager& pool = *PoolManager::Instance();
        pool.ReturnToPool(pool.InstanceHolding(Host()));
        return;
    }

    const Vec3 position = bone.Position();
    const Vec3 velocity = hips->Velocity();
    const auto drift = [](float speed) { return engine::Clamp(speed, -kClampVelocity, kClampVelocity); };
    hips->AddForce(Vec3::Up() * (kFloatingForce * (waterHight - position.y)));
    hips->SetVelocity({drift(velocity.x), velocity.y, drift(velocity.z)});
    hips->SetAngularVelocity(hips->AngularVelocity().Flat());
    bone.SetPosition(Lerp(position, position.WithY(waterHight), Time::Delta()));
}

}  // namespace game
