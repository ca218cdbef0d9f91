#include "game/npc/body/force_get_out_reset.h"
#include "game/npc/combat/npc_attack_assistants.h"
#include "sample/characters/clips/air_clips.h"
#include "sample/characters/clips/ground_clips.h"
#include "sample/characters/clips/melee_clips.h"
#include "sample/characters/clips/vehicle_clips.h"
#include "sample/characters/fighting_layers.h"
#include "sample/characters/machines.h"

namespace sample {

StateMachine& QuietNpcMachine() {
    return SharedAsset<StateMachine>("Animation/QuietNpc", [](StateMachine& machine) {
        MachineBuilder builder(machine);
        builder.Bools({"Walk"});
        builder.State("Idle", clips::Idle()).To("Walk", {On("Walk")}, 0.25f);
        builder.State("Walk", clips::Stroll()).To("Idle", {Off("Walk")}, 0.25f);
    });
}

StateMachine& CombatNpcMachine() {
    return SharedAsset<StateMachine>("Animation/CombatNpc", [](StateMachine& machine) {
        MachineBuilder builder(machine);
        builder.Floats({"Forward", "Turn", "StrafeDir"})
            .Bools({"OnGround"}, true)
            .Bools({"Strafe", "IsMoving", "ForceGet", "DeadInCar"})
            .Ints({"VehicleType"})
            .Triggers({"StartInCar"});

        builder
            .Blend("Grounded", "Forward",
                   {{clips::Idle(), {0}}, {clips::Stroll(), {0.35f}}, {clips::Jog(), {1}}, {clips::Flee(), {2.5f}}})
            .To("Air", {Off("OnGround")}, 0.3f)
            .To("Strafe", {On("Strafe")})
            .To("Strafe", {On("DoMelee"), Off("IsMoving")});
        builder.Blend("Strafe", "StrafeDir", "Forward", StrafeBlend())
            .To("Air", {Off("OnGround")}, 0.3f)
            .To("Grounded", {Off("Strafe"), Off("DoMelee")})
            .To("Grounded", {Off("Strafe"), On("IsMoving")});
        builder.State("Air", clips::Falling()).To("Grounded", {On("OnGround")});

        builder.State("SlumpOut", clips::SlumpOut());
        builder.State("PulledOut", clips::PulledOut()).With<ForceGetOutReset>().Then("Grounded", 0.95f);
        builder.State("GetOut", clips::GetOut(Side::Left)).Then("Grounded");
        builder.AnyTo("SlumpOut", {On("StartInCar"), On("DeadInCar")}, 0)
            .AnyTo("PulledOut", {On("StartInCar"), On("ForceGet")}, 0)
            .AnyTo("GetOut", {On("StartInCar")}, 0);

        AddFightingLayers(builder, {.Melee = [](MachineBuilder& state) { state.With<NPCMeleeHitAssistant>(); },
                                    .Shooting = [](MachineBuilder& state) { state.With<NPCShootingAssistant>(); }});
    });
}

StateMachine& GetUpMachine() {
    return SharedAsset<StateMachine>("Animation/GetUp", [](StateMachine& machine) {
        MachineBuilder builder(machine);
        builder.Bools({"GetUpFromBack", "GetUpFromChest"});
        builder.State("Standing", clips::Idle());
        builder.State("OnBack", clips::LieOnBack()).To("RiseFromBack", {Off("GetUpFromBack")}, 0);
        builder.State("OnChest", clips::LieOnChest()).To("RiseFromChest", {Off("GetUpFromChest")}, 0);
        builder.State("RiseFromBack", clips::RiseFromBack()).State("RiseFromChest", clips::RiseFromChest());
        builder.AnyTo("OnBack", {On("GetUpFromBack")}, 0).AnyTo("OnChest", {On("GetUpFromChest")}, 0);
    });
}

float MeleeSeconds(MeleeAttackState attack) {
    for (const clips::Blow& blow : clips::Blows()) {
        if (blow.State == attack) return blow.Seconds;
    }
    throw Error("no clip shows the melee attack {}", static_cast<int>(attack));
}

}  // namespace sample
