/*
 * Holds fire until the barrels turn fast enough. State queries spin them up, while OnStep turns
 * them and slows them once the gun has been idle for long enough.
 */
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

void MinigunRangedWeapon::Init() {
    RangedWeapon::Init();
    spin_ = {};
}

RangedAttackState MinigunRangedWeapon::GetRangedAttackState() {
    if (spin_.RotateSpeed > RotateToShooting) return RangedWeapon::GetRangedAttackState();
    // With a CrankingCounter of 5 and a threshold of 10, a query every frame fires after about 2
    // seconds.
    spin_.RotateSpeed += Time::Delta() * CrankingCounter;
    // The base query isn't reached on this path, so its time is stamped here. Moving
    // lastAttackTime along keeps OnStep from slowing the barrels while they spin up.
    LastGetStateTime = lastAttackTime = Time::Now();
    return RangedAttackState::Idle;
}

void MinigunRangedWeapon::OnStep() {
    if (spin_.RotateSpeed <= 0) return;
    const Vec3 axis = RotationAxisY ? RotationAxisY->Up() : RotatedObject->Right();
    RotatedObject->TurnAround(RotatedObject->Position(), axis, spin_.RotateSpeed);
    // With an AttackDelay of 0.1, slowing begins 1.1 seconds after the last attack.
    if (Time::Now() > lastAttackTime + AttackDelay + kCoastTime) spin_.RotateSpeed -= Time::Delta() * CrankingCounter;
}

}  // namespace game
