#include "game/weapons/holding/attack_assistants.h"
#include "sample/characters/clips/air_clips.h"
#include "sample/characters/clips/ground_clips.h"
#include "sample/characters/clips/vehicle_clips.h"
#include "sample/characters/fighting_layers.h"
#include "sample/characters/machines.h"

namespace sample {
namespace {

constexpr float kSuperheroLandingSpeed = 11;

Conditions operator+(Conditions first, const Conditions& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// A state that lasts while its conditions hold.
struct Stance {
    std::string Name;
    Conditions When;
    float Fade = MachineBuilder::kFade;
};

/// Exactly one of these holds at any time, except on the rope.
std::vector<Stance> Stances() {
    const Conditions flying{Off("Flying"), On("IsFlying")};
    const Conditions walking{Off("Flying"), Off("IsFlying")};
    const Conditions grounded = walking + Conditions{Off("IsOnWater"), On("OnGround")};
    const Conditions airborne = walking + Conditions{Off("IsOnWater"), Off("OnGround")};
    return {
        {"Grounded", grounded + Conditions{Off("Strafe"), Off("Crouch")}},
        {"Crouch", grounded + Conditions{Off("Strafe"), On("Crouch")}, 0.2f},
        {"Strafe", grounded + Conditions{On("Strafe")}},
        {"Air", airborne + Conditions{Off("NearWall"), Off("Gliding")}},
        {"Glide", airborne + Conditions{Off("NearWall"), On("Gliding")}, 0.45f},
        {"Wall", airborne + Conditions{On("NearWall")}},
        {"Swim", walking + Conditions{On("IsOnWater")}, 0.35f},
        {"Fly", flying + Conditions{Off("Sprint")}, 0.35f},
        {"FlySprint", flying + Conditions{On("Sprint")}, 0.35f},
    };
}

class HeroMachineWriter {
public:
    explicit HeroMachineWriter(StateMachine& machine) : builder_(machine) {}

    void Write() {
        Parameters();
        OnFoot();
        OffTheGround();
        Stunts();
        Vehicles();
        AddFightingLayers(builder_, {.Melee = [](MachineBuilder& state) { state.With<MeleeHitAssistant>(); },
                                     .Shooting = [](MachineBuilder& state) { state.With<ShootingAssistant>(); }});
    }

private:
    /// The state being written gives way to whichever other stance holds.
    void YieldsFrom(const std::string& own) {
        for (const auto& [name, when, fade] : stances_) {
            if (name != own) builder_.To(name, when, fade);
        }
    }

    /// A state that plays undisturbed up to its exit time.
    void OneShot(const std::string& name, AnimationClip& clip, float exitTime) {
        builder_.State(name, clip);
        for (const Stance& stance : stances_) builder_.Then(stance.Name, exitTime, stance.Fade, stance.When);
    }

    void Parameters() {
        builder_.Floats({"Forward", "Turn", "StrafeDir", "Jump", "JumpLeg"})
            .Floats({"GroundedSpeedMultiplier"}, 1)
            .Bools({"OnGround"}, true)
            .Bools({"Crouch", "Strafe", "Sprint", "IsMoving", "NearWall", "IsOnWater", "Flying", "Gliding", "IsFlying",
                    "UseSuperheroLandings", "JumpOut", "ForceGet", "DeadInCar", "CharacterLeftFromVehicle"})
            .Ints({"VehicleType"})
            .Triggers({"Reset", "Die", "ClimbLow", "ClimbMedium", "GetIn", "GetOut", "StartInCar", "ShootRopeFly",
                       "ShootRopeDrag", "RopeFail"});
    }

    void OnFoot() {
        builder_
            .Blend("Grounded", "Forward",
                   {{clips::Idle(), {0}}, {clips::Walk(), {0.4f}}, {clips::Run(), {0.8f}}, {clips::Sprint(), {1}}})
            .Speed(1, "GroundedSpeedMultiplier");
        YieldsFrom("Grounded");
        builder_.Blend("Crouch", "Forward", {{clips::CrouchIdle(), {0}}, {clips::CrouchWalk(), {1}}});
        YieldsFrom("Crouch");
        builder_.Blend("Strafe", "StrafeDir", "Forward", StrafeBlend());
        YieldsFrom("Strafe");
    }

    /// The clip for no input, and one for each way of the stick, which reaches 0.8 without sprint.
    static std::vector<BlendPoint> Cross(AnimationClip& (*clip)(int, int)) {
        std::vector<BlendPoint> points;
        for (const auto& [x, y] : {std::pair{0, 0}, {0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
            points.push_back({clip(x, y), {0.8f * x, 0.8f * y}});
        }
        return points;
    }

    void OffTheGround() {
        const Conditions hardLanding{
            On("OnGround"), On("UseSuperheroLandings"), {"Jump", Comparison::Below, -kSuperheroLandingSpeed}};
        builder_.Blend("Air", "Jump", {{clips::Falling(), {-8}}, {clips::Leaping(), {0}}, {clips::Rising(), {7}}})
            .To("HeroLanding", hardLanding, 0.05f);
        YieldsFrom("Air");
        builder_.State("Glide", clips::Glide()).To("HeroLanding", hardLanding, 0.05f);
        YieldsFrom("Glide");
        OneShot("HeroLanding", clips::HeroLanding(), 0.8f);

        builder_.Blend("Wall", "StrafeDir", "Forward", Cross(clips::Climb));
        YieldsFrom("Wall");
        builder_.Blend("Swim", "Forward", {{clips::TreadWater(), {0}}, {clips::Swim(), {0.8f}}});
        YieldsFrom("Swim");
        builder_.Blend("Fly", "StrafeDir", "Forward", Cross(clips::Hover));
        YieldsFrom("Fly");
        builder_.State("FlySprint", clips::FlySprint());
        YieldsFrom("FlySprint");
    }

    void Stunts() {
        constexpr float kQuick = 0.08f;
        OneShot("VaultLow", clips::VaultLow(), 0.85f);
        OneShot("VaultMedium", clips::VaultMedium(), 0.85f);
        OneShot("RopeDrag", clips::RopeDrag(), 0.8f);
        OneShot("Fail", clips::RopeMiss(), 0.8f);
        builder_.State("RopeFlight", clips::RopeFlight()).To("RopeFlight", {On("ShootRopeFly")});
        YieldsFrom("RopeFlight");

        builder_.AnyTo("VaultLow", {On("ClimbLow")}, kQuick)
            .AnyTo("VaultMedium", {On("ClimbMedium")}, kQuick)
            .AnyTo("RopeFlight", {On("ShootRopeFly")}, kQuick)
            .AnyTo("RopeDrag", {On("ShootRopeDrag")}, kQuick)
            .AnyTo("Fail", {On("RopeFail")}, kQuick);
    }

    void Vehicles() {
        builder_.State("GetIn", clips::GetIn()).State("PullDriverAndGetIn", clips::PullDriverAndGetIn());
        OneShot("GetOutLeft", clips::GetOut(Side::Left), 0.95f);
        OneShot("GetOutRight", clips::GetOut(Side::Right), 0.95f);
        OneShot("JumpOut", clips::JumpOut(), 1.05f);

        // After an instant entry "GetIn" is still set, and the exit must use it up too.
        for (const Conditions& leaving : {Conditions{On("GetIn"), On("GetOut")}, Conditions{On("GetOut")}}) {
            builder_.AnyTo("JumpOut", leaving + Conditions{On("JumpOut")}, 0)
                .AnyTo("GetOutRight", leaving + Conditions{On("CharacterLeftFromVehicle")}, 0)
                .AnyTo("GetOutLeft", leaving, 0);
        }
        builder_.AnyTo("GetOutLeft", {On("StartInCar")}, 0)
            .AnyTo("PullDriverAndGetIn", {On("GetIn"), On("ForceGet")})
            .AnyTo("GetIn", {On("GetIn")});
    }

    MachineBuilder builder_;
    const std::vector<Stance> stances_ = Stances();
};

}  // namespace

StateMachine& HeroMachine() {
    return SharedAsset<StateMachine>("Animation/Hero",
                                     [](StateMachine& machine) { HeroMachineWriter(machine).Write(); });
}

}  // namespace sample
