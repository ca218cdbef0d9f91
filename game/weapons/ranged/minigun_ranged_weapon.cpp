#include "game/weapons/ranged/minigun_ranged_weapon.h"

#include "engine/reflect/description.h"

namespace game {
namespace {

/// Seconds past its cooldown for which an idle gun keeps its speed.
constexpr float kCoastTime = 1;

}  // namespace

ENGINE_TYPE(MinigunRangedWeapon);

void MinigunRangedWeapon::Describe(Description<MinigunRangedWeapon>& type) {
    type.Extends<RangedWeapon>()
        .Field("RotatedObject", &MinigunRangedWeapon::RotatedObject)
        .Field("RotationAxisY", &MinigunRangedWeapon::RotationAxisY)
        .Field("RotateToShooting", &MinigunRangedWeapon::RotateToShooting)
        .Field("CrankingCounter", &MinigunRangedWeapon::CrankingCounter);
}

void MinigunRangedWeapon::DeInit() {
    RangedWeapon::DeInit();
    currentRotateSpeed = 0;
}

RangedAttackState MinigunRangedWeapon::GetRangedAttackState() {
    if (currentRotateSpeed > RotateToShooting) return RangedWeapon::GetRangedAttackState();
    currentRotateSpeed += Time::Delta() * CrankingCounter;
    LastGetStateTime = lastAttackTime = Time::Now();
    return RangedAttackState::Idle;
}

void MinigunRangedWeapon::OnStep() {
    if (currentRotateSpeed <= 0) return;
    const Vec3 axis = RotationAxisY ? RotationAxisY->Up() : RotatedObject->Right();
    RotatedObject->TurnAround(RotatedObject->Position(), axis, currentRotateSpeed);
    if (Time::Now() > lastAttackTime + AttackDelay + kCoastTime) currentRotateSpeed -= Time::Delta() * CrankingCounter;
}

}  // namespace game
