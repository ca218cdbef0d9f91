/*
 * Writes three animation layers on top of the states that the caller has already written: the
 * right arm that carries a long gun, the body from the spine up, and the whole body. The two
 * tables of guns and holds drive loops that put state names together, such as "Raise" plus the
 * name of a hold, and the transitions find their targets by those names. The builder remembers the
 * state written last, so helpers that add transitions, and the caller's assistants, act on
 * whatever state stands just before them. AddFightingLayers therefore has to come last in a
 * machine, as it leaves the caller's own layer behind.
 */
#include "sample/characters/fighting_layers.h"

#include "game/actors/body/animator_parameters.h"
#include "sample/characters/clips/ground_clips.h"
#include "sample/characters/clips/gun_clips.h"
#include "sample/characters/clips/melee_clips.h"

namespace sample {

namespace parameters = game::animator_parameters;
namespace {

using clips::GunHold;

constexpr float kSnap = 0.05f;  ///< seconds of the fade into an attack
// Serves both as the fade into a "Raise" state and as the exit time of that state, so a change
// here moves both.
constexpr float kRaiseSeconds = 0.09f;
constexpr float kRecovered = 0.85f;

// Must hold each GunHold that kGuns names: the states are written from this list, while the
// transitions towards them are written from kGuns.
constexpr GunHold kHolds[] = {GunHold::Pistol, GunHold::Rifle, GunHold::Shoulder, GunHold::Hip, GunHold::Eyes};

// Ten guns share five holds. The conditions compare the weapon type, not the hold, so each gun
// needs its own row and gets its own transitions. A gun without a row is neither raised nor aimed.
constexpr std::pair<RangedWeaponType, GunHold> kGuns[] = {
    {RangedWeaponType::Pistol, GunHold::Pistol},      {RangedWeaponType::Revolver, GunHold::Pistol},
    {RangedWeaponType::Shotgun, GunHold::Rifle},      {RangedWeaponType::SemiRiffle, GunHold::Rifle},
    {RangedWeaponType::AssaultRifle, GunHold::Rifle}, {RangedWeaponType::Launcher, GunHold::Rifle},
    {RangedWeaponType::Lasergun, GunHold::Rifle},     {RangedWeaponType::RocketLauncher, GunHold::Shoulder},
    {RangedWeaponType::Minigun, GunHold::Hip},        {RangedWeaponType::FireEyes, GunHold::Eyes},
};

TransitionCondition Holding(RangedWeaponType gun) {
    return Equal(parameters::kRangedWeaponType, static_cast<int>(gun));
}

/// Lets the state that is being written take aim with any gun that is not already held like that.
void AddWaysToAim(MachineBuilder& machine, std::optional<GunHold> present = {}) {
    for (const auto& [gun, hold] : kGuns) {
        // Swapping guns of the same hold must not restart the aim. In "AimPistol" the rows for
        // Pistol and Revolver are skipped and the other eight get a transition. With no present
        // hold the optional is empty, equals nothing, and all ten are written.
        if (hold == present) continue;
        machine.To("Aim" + NameOf(hold), {On(parameters::kStrafe), Off(parameters::kRangedWeaponRecharge),
                                          Off(parameters::kDoMelee), Holding(gun)});
    }
}

/// Lets the state that is being written bring a lowered gun up for a shot.
void AddWaysToRaise(MachineBuilder& machine) {
    // Strafe is not asked for, so a shot without aiming first takes this way.
    for (const auto& [gun, hold] : kGuns) {
        machine.To("Raise" + NameOf(hold),
                   {On(parameters::kRangedWeaponShoot), Off(parameters::kDoMelee), Holding(gun)}, kRaiseSeconds);
    }
}

// A shot leaves as its state is entered, and a weapon asks for it for a single step. So the gun is brought up by a
// state before that one, and its kick is played by one after.
void AddGunStates(MachineBuilder& machine, const AttackAssistants& assistants) {
    // The blow wins when both are asked for at once, as kDoMelee must be off for a shot.
    const Conditions firing{On(parameters::kRangedWeaponShoot), Off(parameters::kDoMelee)};
    for (const GunHold hold : kHolds) {
        const std::string name = NameOf(hold);
        // The way on to "Shoot" has no condition, because the request that led here may be over by
        // now. Both the fade and the wait are short, so the shot follows closely.
        machine.State("Raise" + name, clips::Aim(hold)).Then("Shoot" + name, kRaiseSeconds, 0);

        machine.State("Aim" + name, clips::Aim(hold));
        AddWaysToAim(machine, hold);
        // Losing the gun ends the aim at once, but the end of strafing waits for the exit time of
        // 0.3 and then fades, so a gun that was raised for one shot does not drop straight away.
        machine.To("Shoot" + name, firing, kSnap)
            .To("Free", {Holding(RangedWeaponType::None)})
            .Then("Free", 0.3f, 0.25f, {Off(parameters::kStrafe)});

        machine.State("Shoot" + name, clips::Shoot(hold))
            .Speed(1, parameters::kShootSpeed)
            .To("Recoil" + name, {Off(parameters::kRangedWeaponShoot)}, kSnap)
            .To("Free", {On(parameters::kDoMelee)});
        // Has to stand before the next State call, or the assistant would land on "Recoil". That
        // state plays the same clip but carries no assistant, and a new request leads from it back
        // into "Shoot", which counts as a new entry and so as a new shot.
        assistants.Shooting(machine);
        machine.State("Recoil" + name, clips::Shoot(hold))
            .Speed(2.5f)
            .To("Shoot" + name, firing, kSnap)
            .Then("Aim" + name, 0.6f);
    }
    machine.State("Reload", clips::Reload());
    // Aiming waits until kRangedWeaponRecharge is off, but raising does not ask for that, so a
    // request to shoot can cut the reload short. Both stand before the plain way to "Free", whose
    // condition also holds when the reload is done.
    AddWaysToRaise(machine);
    AddWaysToAim(machine);
    machine.To("Free", {Off(parameters::kRangedWeaponRecharge)}).To("Free", {On(parameters::kDoMelee)});
    // Without the check on kDoMelee, a blow would send "Reload" to "Free" and this would pull it
    // straight back.
    machine.AnyTo("Reload", {On(parameters::kRangedWeaponRecharge), Off(parameters::kDoMelee)});
}

/// A long gun would hang through the leg, so the right arm holds it up until something else needs that arm.
void AddCarryingLayer(MachineBuilder& machine) {
    machine.Layer("Carrying", {PathOf(Bone::ShoulderR)}).State("Free");
    machine.State("AtHip", clips::CarryAtHip()).State("OnShoulder", clips::CarryOnShoulder());
    machine.AnyTo("Free", {Off(parameters::kOnGround)}).AnyTo("Free", {Holding(RangedWeaponType::None)});
    // Guns that need no carrying pose lead to "Free", so changing from a rifle to a pistol lowers
    // the arm. A Minigun gives "AtHip", a RocketLauncher "OnShoulder", a Revolver "Free". Asking
    // for the ground keeps these from competing with the transition for a body in the air.
    for (const auto& [gun, hold] : kGuns) {
        const bool isLong = hold == GunHold::Rifle || hold == GunHold::Hip;
        machine.AnyTo(hold == GunHold::Shoulder ? "OnShoulder" : (isLong ? "AtHip" : "Free"),
                      {On(parameters::kOnGround), Holding(gun)});
    }
}

// Called once for each of two layers, with opposite values of withLegs, so a blow lands in exactly
// one of them: the upper body strikes while the legs walk on, or the whole body does.
void AddBlows(MachineBuilder& machine, const AttackAssistants& assistants, bool withLegs) {
    for (const clips::Blow& blow : clips::Blows()) {
        if (blow.NeedsLegs != withLegs) continue;
        machine.State(blow.Name, blow.Clip()).Speed(1, parameters::kMeleeWeaponAttackSpeed).Then("Free", kRecovered);
        assistants.Melee(machine);
        machine.AnyTo(blow.Name, {On(parameters::kDoMelee), Equal(parameters::kMelee, static_cast<int>(blow.State))},
                      kSnap);
    }
}

}  // namespace

std::vector<BlendPoint> StrafeBlend() {
    std::vector<BlendPoint> points{{clips::GuardIdle()}};
    // Stops short of 360, which would put a second point on heading 0. The eight steps lie at
    // distance 1 round the guard in the middle, so a half pressed stick mixes the two.
    for (int heading = 0; heading < 360; heading += 45) {
        points.push_back({clips::Sidestep(heading), (Quat::Euler(0, heading, 0) * Vec3::Forward()).XZ()});
    }
    return points;
}

void AddFightingLayers(MachineBuilder& machine, const AttackAssistants& assistants) {
    machine
        .Bools({parameters::kDoMelee, parameters::kDoSmash, parameters::kRangedWeaponShoot,
                parameters::kRangedWeaponRecharge})
        .Ints({parameters::kMelee, parameters::kRangedWeaponType}, -1)
        .Ints({parameters::kMeleeWeaponType})
        .Floats({parameters::kMeleeWeaponAttackSpeed, parameters::kShootSpeed}, 1)
        .Triggers({parameters::kDoAbility});

    AddCarryingLayer(machine);

    machine.Layer("Upper", {PathOf(Bone::Spine)}).State("Free");
    // These add to "Free", so they must come before AddBlows and AddGunStates, which begin states
    // of their own.
    AddWaysToRaise(machine);
    AddWaysToAim(machine);
    AddBlows(machine, assistants, false);
    AddGunStates(machine, assistants);

    machine.Layer("Whole").State("Free");
    AddBlows(machine, assistants, true);
    machine.State("Smash", clips::GroundSmash()).Then("Free", kRecovered).AnyTo("Smash", {On(parameters::kDoSmash)});
    machine.State("SuperKick", clips::SuperKick())
        .Then("Free", kRecovered)
        .AnyTo("SuperKick", {On(parameters::kDoAbility)});
}

}  // namespace sample
