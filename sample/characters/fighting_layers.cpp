#include "sample/characters/fighting_layers.h"

#include "sample/characters/clips/ground_clips.h"
#include "sample/characters/clips/gun_clips.h"
#include "sample/characters/clips/melee_clips.h"

namespace sample {
namespace {

using clips::GunHold;

constexpr float kSnap = 0.05f;  ///< seconds of the fade into an attack
constexpr float kRecovered = 0.85f;

constexpr GunHold kHolds[] = {GunHold::Pistol, GunHold::Rifle, GunHold::Shoulder, GunHold::Hip, GunHold::Eyes};

constexpr std::pair<RangedWeaponType, GunHold> kGuns[] = {
    {RangedWeaponType::Pistol, GunHold::Pistol},      {RangedWeaponType::Revolver, GunHold::Pistol},
    {RangedWeaponType::Shotgun, GunHold::Rifle},      {RangedWeaponType::SemiRiffle, GunHold::Rifle},
    {RangedWeaponType::AssaultRifle, GunHold::Rifle}, {RangedWeaponType::Launcher, GunHold::Rifle},
    {RangedWeaponType::Lasergun, GunHold::Rifle},     {RangedWeaponType::RocketLauncher, GunHold::Shoulder},
    {RangedWeaponType::Minigun, GunHold::Hip},        {RangedWeaponType::FireEyes, GunHold::Eyes},
};

TransitionCondition Holding(RangedWeaponType gun) {
    return Equal("RangedWeaponType", static_cast<int>(gun));
}

/// Lets the state that is being written take aim with any gun that is not already held like that.
void AddWaysToAim(MachineBuilder& machine, std::optional<GunHold> present = {}) {
    for (const auto& [gun, hold] : kGuns) {
        if (hold == present) continue;
        machine.To("Aim" + NameOf(hold), {On("Strafe"), Off("RangedWeaponRecharge"), Off("DoMelee"), Holding(gun)});
    }
}

// A weapon asks to shoot for a single step, so the kick is played by a state of its own that fires nothing.
void AddGunStates(MachineBuilder& machine, const AttackAssistants& assistants) {
    for (const GunHold hold : kHolds) {
        const std::string name = NameOf(hold);
        machine.State("Aim" + name, clips::Aim(hold))
            .To("Free", {Holding(RangedWeaponType::None)})
            .Then("Free", 0.3f, 0.25f, {Off("Strafe")});
        AddWaysToAim(machine, hold);

        machine.State("Shoot" + name, clips::Shoot(hold))
            .Speed(1, "ShootSpeed")
            .To("Recoil" + name, {Off("RangedWeaponShoot")}, kSnap)
            .To("Free", {On("DoMelee")});
        assistants.Shooting(machine);
        machine.State("Recoil" + name, clips::Shoot(hold)).Speed(2.5f).Then("Aim" + name, 0.6f);
    }
    machine.State("Reload", clips::Reload());
    AddWaysToAim(machine);
    machine.To("Free", {Off("RangedWeaponRecharge")}).To("Free", {On("DoMelee")});

    for (const auto& [gun, hold] : kGuns) {
        machine.AnyTo("Shoot" + NameOf(hold), {On("RangedWeaponShoot"), Off("DoMelee"), Holding(gun)}, kSnap);
    }
    machine.AnyTo("Reload", {On("RangedWeaponRecharge"), Off("DoMelee")});
}

void AddBlows(MachineBuilder& machine, const AttackAssistants& assistants, bool withLegs) {
    for (const clips::Blow& blow : clips::Blows()) {
        if (blow.NeedsLegs != withLegs) continue;
        machine.State(blow.Name, blow.Clip()).Speed(1, "MeleeWeaponAttackSpeed").Then("Free", kRecovered);
        assistants.Melee(machine);
        machine.AnyTo(blow.Name, {On("DoMelee"), Equal("Melee", static_cast<int>(blow.State))}, kSnap);
    }
}

}  // namespace

std::vector<BlendPoint> StrafeBlend() {
    std::vector<BlendPoint> points{{clips::GuardIdle()}};
    for (int heading = 0; heading < 360; heading += 45) {
        points.push_back({clips::Sidestep(heading), (Quat::Euler(0, heading, 0) * Vec3::Forward()).XZ()});
    }
    return points;
}

void AddFightingLayers(MachineBuilder& machine, const AttackAssistants& assistants) {
    machine.Bools({"DoMelee", "DoSmash", "RangedWeaponShoot", "RangedWeaponRecharge"})
        .Ints({"Melee", "RangedWeaponType"}, -1)
        .Ints({"MeleeWeaponType"})
        .Floats({"MeleeWeaponAttackSpeed", "ShootSpeed"}, 1)
        .Triggers({"DoAbility"});

    machine.Layer("Upper", {PathOf(Bone::Spine)}).State("Free");
    AddWaysToAim(machine);
    AddBlows(machine, assistants, false);
    AddGunStates(machine, assistants);

    machine.Layer("Whole").State("Free");
    AddBlows(machine, assistants, true);
    machine.State("Smash", clips::GroundSmash()).Then("Free", kRecovered).AnyTo("Smash", {On("DoSmash")});
    machine.State("SuperKick", clips::SuperKick()).Then("Free", kRecovered).AnyTo("SuperKick", {On("DoAbility")});
}

}  // namespace sample
