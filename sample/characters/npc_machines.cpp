/*
 * Writes the machines of people other than the hero: quiet ones, fighters, and ragdolls that get
 * up. Each is a shared asset that is filled in by a lambda. The fighter has its movement and its
 * ways out of a car in the first layer and then takes the same fighting layers as the hero, with
 * assistants of its own. MeleeSeconds reads the table of blows that those layers are written from,
 * so its lengths match the clips.
 */
#include "game/actors/body/animator_parameters.h"
#include "game/npc/body/force_get_out_reset.h"
#include "game/npc/combat/npc_attack_assistants.h"
#include "game/world/sound/play_sound_on_animation.h"
#include "sample/characters/clips/air_clips.h"
#include "sample/characters/clips/ground_clips.h"
#include "sample/characters/clips/melee_clips.h"
#include "sample/characters/clips/vehicle_clips.h"
#include "sample/characters/fighting_layers.h"
#include "sample/characters/machines.h"
#include "sample/sounds/sounds.h"

namespace sample {

namespace parameters = game::animator_parameters;

StateMachine& QuietNpcMachine() {
    return SharedAsset<StateMachine>("Animation/QuietNpc", [](StateMachine& machine) {
        MachineBuilder builder(machine);
        builder.Bools({parameters::kWalk});
        builder.State("Idle", clips::Idle()).To("Walk", {On(parameters::kWalk)}, 0.25f);
        builder.State("Walk", clips::Stroll()).To("Idle", {Off(parameters::kWalk)}, 0.25f);
    });
}

StateMachine& CombatNpcMachine() {
    return SharedAsset<StateMachine>("Animation/CombatNpc", [](StateMachine& machine) {
        MachineBuilder builder(machine);
        builder.Floats({parameters::kForward, parameters::kTurn, parameters::kStrafeDir})
            .Bools({parameters::kOnGround}, true)
            .Bools({parameters::kStrafe, parameters::kIsMoving, parameters::kForceGet, parameters::kDeadInCar})
            .Ints({parameters::kVehicleType})
            .Triggers({parameters::kStartInCar});

        // A fighter who strikes while standing goes on guard even without kStrafe; one who strikes
        // on the move keeps running. kDoMelee is declared further down, by AddFightingLayers.
        builder
            .Blend("Grounded", parameters::kForward,
                   {{clips::Idle(), {0}}, {clips::Stroll(), {0.35f}}, {clips::Jog(), {1}}, {clips::Flee(), {2.5f}}})
            .To("Air", {Off(parameters::kOnGround)}, 0.3f)
            .To("Strafe", {On(parameters::kStrafe)})
            .To("Strafe", {On(parameters::kDoMelee), Off(parameters::kIsMoving)});
        // The two ways back to "Grounded" are the exact opposite of the two ways in, so the states
        // cannot flip to and fro. With kStrafe off and kDoMelee on, kIsMoving alone decides: off
        // stays here, on goes back.
        builder.Blend("Strafe", parameters::kStrafeDir, parameters::kForward, StrafeBlend())
            .To("Air", {Off(parameters::kOnGround)}, 0.3f)
            .To("Grounded", {Off(parameters::kStrafe), Off(parameters::kDoMelee)})
            .To("Grounded", {Off(parameters::kStrafe), On(parameters::kIsMoving)});
        builder.State("Air", clips::Falling()).To("Grounded", {On(parameters::kOnGround)});

        // Has no way out, so a dead driver stays as the clip leaves him.
        builder.State("SlumpOut", clips::SlumpOut());
        builder.State("PulledOut", clips::PulledOut()).With<ForceGetOutReset>().Then("Grounded", 0.95f);
        builder.State("GetOut", clips::GetOut(Side::Left)).Then("Grounded");
        // All three wait for kStartInCar, so the narrower cases stand before the plain one. A
        // driver who is both dead and pulled out slumps. The fade is 0 because the clips start in
        // the seat, not where the body stands.
        builder.AnyTo("SlumpOut", {On(parameters::kStartInCar), On(parameters::kDeadInCar)}, 0)
            .AnyTo("PulledOut", {On(parameters::kStartInCar), On(parameters::kForceGet)}, 0)
            .AnyTo("GetOut", {On(parameters::kStartInCar)}, 0);

        AddFightingLayers(builder, {.Melee = [](MachineBuilder& state) { state.With<NPCMeleeHitAssistant>(); },
                                    .Shooting = [](MachineBuilder& state) { state.With<NPCShootingAssistant>(); }});
    });
}

StateMachine& GetUpMachine() {
    return SharedAsset<StateMachine>("Animation/GetUp", [](StateMachine& machine) {
        MachineBuilder builder(machine);
        builder.Bools({parameters::kGetUpFromBack, parameters::kGetUpFromChest});
        builder.State("Standing", clips::Idle());
        // Lying lasts as long as its parameter is on, and clearing it starts the rise. The fade of
        // 0 keeps the change from eating into the rise, whose length others rely on through
        // kGetUpSeconds.
        builder.State("OnBack", clips::LieOnBack()).To("RiseFromBack", {Off(parameters::kGetUpFromBack)}, 0);
        builder.State("OnChest", clips::LieOnChest()).To("RiseFromChest", {Off(parameters::kGetUpFromChest)}, 0);
        // A groan as the body heaves itself up, whichever way it lay.
        game::PlaySoundOnAnimation groan;
        groan.sound = ClipOf(Sound::Grunt);
        builder.State("RiseFromBack", clips::RiseFromBack()).With(groan);
        builder.State("RiseFromChest", clips::RiseFromChest()).With(groan);
        // Works from any state, so a body that falls again while it is rising lies down at once.
        builder.AnyTo("OnBack", {On(parameters::kGetUpFromBack)}, 0)
            .AnyTo("OnChest", {On(parameters::kGetUpFromChest)}, 0);
    });
}

float MeleeSeconds(MeleeAttackState attack) {
    for (const clips::Blow& blow : clips::Blows()) {
        if (blow.State == attack) return blow.Seconds;
    }
    // A missing blow is an error in the tables, and a made-up length would only hide it from the
    // caller.
    throw Error("no clip shows the melee attack {}", static_cast<int>(attack));
}

}  // namespace sample
