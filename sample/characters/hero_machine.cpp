/*
 * Writes the hero's state machine. Its core is a set of stances whose conditions exclude one
 * another, and each stance has transitions to all the others, so the parameters alone decide which
 * one plays. Stunts, skills and exits from vehicles are clips that play to an exit time and then
 * go to whichever stance holds by then. Triggers start the stunts and the vehicle states from any
 * state. The builder adds to the state written last, so the order of calls matters throughout, and
 * the fighting layers come at the end.
 */
#include "game/actors/body/animator_parameters.h"
#include "game/actors/body/animator_states.h"
#include "game/player/effects/play_sound_type_on_animation.h"
#include "game/weapons/holding/attack_assistants.h"
#include "sample/characters/clips/air_clips.h"
#include "sample/characters/clips/ground_clips.h"
#include "sample/characters/clips/skill_clips.h"
#include "sample/characters/clips/vehicle_clips.h"
#include "sample/characters/fighting_layers.h"
#include "sample/characters/machines.h"

namespace sample {

namespace parameters = game::animator_parameters;
namespace states = game::animator_states;
namespace {

// Compared, with its sign turned, to kJump, which is negative in a fall: a landing at -12 counts
// as hard, one at -9 does not.
constexpr float kSuperheroLandingSpeed = 11;

// All conditions of both lists must hold. The first list is taken by value, so the shared ones
// such as grounded stay as they are.
Conditions operator+(Conditions first, const Conditions& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// A state that lasts while its conditions hold.
struct Stance {
    std::string Name;
    Conditions When;
    // Belongs to the way into this stance, whichever stance or one-shot it comes from.
    float Fade = MachineBuilder::kFade;
};

/// Exactly one of these holds at any time, except on the rope.
std::vector<Stance> Stances() {
    // Both groups want kFlying off. While it is on, no stance holds at all, and that is what keeps
    // "RopeFlight" playing until the flight ends.
    const Conditions flying{Off(parameters::kFlying), On(parameters::kIsFlying)};
    const Conditions walking{Off(parameters::kFlying), Off(parameters::kIsFlying)};
    // Water is asked about before the ground: with kIsOnWater on, neither grounded nor airborne
    // can hold, which leaves "Swim" whether or not the feet touch the bottom.
    const Conditions grounded = walking + Conditions{Off(parameters::kIsOnWater), On(parameters::kOnGround)};
    const Conditions airborne = walking + Conditions{Off(parameters::kIsOnWater), Off(parameters::kOnGround)};
    // A new stance must take its share from the others, or two would hold at once. Strafing wins
    // over crouching, because "Strafe" does not ask about kCrouch while "Crouch" wants kStrafe
    // off. In the same way a hero who glides up to a wall is in "Wall".
    return {
        {states::kGrounded, grounded + Conditions{Off(parameters::kStrafe), Off(parameters::kCrouch)}},
        {"Crouch", grounded + Conditions{Off(parameters::kStrafe), On(parameters::kCrouch)}, 0.2f},
        {"Strafe", grounded + Conditions{On(parameters::kStrafe)}},
        {"Air", airborne + Conditions{Off(parameters::kNearWall), Off(parameters::kGliding)}},
        {"Glide", airborne + Conditions{Off(parameters::kNearWall), On(parameters::kGliding)}, 0.45f},
        {"Wall", airborne + Conditions{On(parameters::kNearWall)}},
        {"Swim", walking + Conditions{On(parameters::kIsOnWater)}, 0.35f},
        {"Fly", flying + Conditions{Off(parameters::kSprint)}, 0.35f},
        {"FlySprint", flying + Conditions{On(parameters::kSprint)}, 0.35f},
    };
}

class HeroMachineWriter {
public:
    explicit HeroMachineWriter(StateMachine& machine) : builder_(machine) {}

    // Parameters come first, as the states refer to them. The fighting layers come last, because a
    // state written after them would land in their top layer instead of beside the stances.
    void Write() {
        Parameters();
        OnFoot();
        OffTheGround();
        Stunts();
        // Skill states get only their ways out here; no transition into them is written.
        for (const clips::SkillMove& move : clips::SkillMoves())
            OneShot(std::string(move.State.Text()), move.Clip(), move.kExitTime);
        Vehicles();
        // AttackAssistants holds plain function pointers, so these lambdas cannot capture
        // anything.
        AddFightingLayers(builder_, {.Melee = [](MachineBuilder& state) { state.With<MeleeHitAssistant>(); },
                                     .Shooting = [](MachineBuilder& state) { state.With<ShootingAssistant>(); }});
    }

private:
    /// The state being written gives way to whichever other stance holds.
    void YieldsFrom(const std::string& own) {
        // With nine stances, a stance gets eight transitions. A name that is no stance, such as
        // "RopeFlight", gets all nine.
        for (const auto& [name, when, fade] : stances_) {
            if (name != own) builder_.To(name, when, fade);
        }
    }

    /// A state that plays undisturbed up to its exit time.
    void OneShot(const std::string& name, AnimationClip& clip, float exitTime) {
        builder_.State(name, clip);
        // All nine ways out share the exit time and differ in their conditions, so the clip ends
        // in the stance that holds at that moment: a vault that ends over a drop goes to "Air",
        // not to "Grounded". The one-shot remains the state being written, so the caller can still
        // add to it.
        for (const Stance& stance : stances_) builder_.Then(stance.Name, exitTime, stance.Fade, stance.When);
    }

    // Two starting values matter. kOnGround is true, or the hero would begin in "Air", and
    // kGroundedSpeedMultiplier is 1, because at 0 the clips on foot would stand still.
    void Parameters() {
        builder_
            .Floats({parameters::kForward, parameters::kTurn, parameters::kStrafeDir, parameters::kJump,
                     parameters::kJumpLeg})
            .Floats({parameters::kGroundedSpeedMultiplier}, 1)
            .Bools({parameters::kOnGround}, true)
            .Bools({parameters::kCrouch, parameters::kStrafe, parameters::kSprint, parameters::kIsMoving,
                    parameters::kNearWall, parameters::kIsOnWater, parameters::kFlying, parameters::kGliding,
                    parameters::kIsFlying, parameters::kUseSuperheroLandings, parameters::kJumpOut,
                    parameters::kForceGet, parameters::kDeadInCar, parameters::kCharacterLeftFromVehicle})
            .Ints({parameters::kVehicleType})
            .Triggers({parameters::kReset, parameters::kDie, parameters::kClimbLow, parameters::kClimbMedium,
                       parameters::kGetIn, parameters::kGetOut, parameters::kStartInCar, parameters::kShootRopeFly,
                       parameters::kShootRopeDrag, parameters::kRopeFail});
    }

    void OnFoot() {
        // Between two points the neighbouring clips mix: a kForward of 0.6 is halfway from Walk at
        // 0.4 to Run at 0.8. Sprint has the whole weight only at 1.
        builder_
            .Blend(states::kGrounded, parameters::kForward,
                   {{clips::Idle(), {0}}, {clips::Walk(), {0.4f}}, {clips::Run(), {0.8f}}, {clips::Sprint(), {1}}})
            .Speed(1, parameters::kGroundedSpeedMultiplier);
        YieldsFrom(states::kGrounded);
        builder_.Blend("Crouch", parameters::kForward, {{clips::CrouchIdle(), {0}}, {clips::CrouchWalk(), {1}}});
        YieldsFrom("Crouch");
        builder_.Blend("Strafe", parameters::kStrafeDir, parameters::kForward, StrafeBlend());
        YieldsFrom("Strafe");
    }

    /// The clip for no input, and one for each way of the stick, which reaches 0.8 without sprint.
    static std::vector<BlendPoint> Cross(AnimationClip& (*clip)(int, int)) {
        std::vector<BlendPoint> points;
        // The points sit at 0.8 so that a full stick without sprint shows a clip unmixed: (1, 0)
        // goes to (0.8, 0). The first number belongs to kStrafeDir and the second to kForward, in
        // the order in which the blends name them.
        for (const auto& [x, y] : {std::pair{0, 0}, {0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
            points.push_back({clip(x, y), {0.8f * x, 0.8f * y}});
        }
        return points;
    }

    void OffTheGround() {
        // On touching the ground the conditions of "Grounded" hold as well, so this way out is
        // written ahead of those from YieldsFrom, both for "Air" and for "Glide".
        const Conditions hardLanding{On(parameters::kOnGround), On(parameters::kUseSuperheroLandings),
                                     Below(parameters::kJump, -kSuperheroLandingSpeed)};
        // Rising has the full weight at 7, the jumpPower that SetUpLocomotion gives the
        // controller. The mix then passes through Leaping at the top of the jump and reaches
        // Falling at -8.
        builder_
            .Blend("Air", parameters::kJump,
                   {{clips::Falling(), {-8}}, {clips::Leaping(), {0}}, {clips::Rising(), {7}}})
            .To("HeroLanding", hardLanding, 0.05f);
        YieldsFrom("Air");
        builder_.State("Glide", clips::Glide()).To("HeroLanding", hardLanding, 0.05f);
        YieldsFrom("Glide");
        OneShot("HeroLanding", clips::HeroLanding(), 0.8f);
        game::PlaySoundTypeOnAnimation thud;
        thud.soundType = game::TypeOfSound::HardLanding;
        // Lands on "HeroLanding", which OneShot has just written; after the next Blend it would
        // belong to "Wall".
        builder_.With(thud);

        builder_.Blend("Wall", parameters::kStrafeDir, parameters::kForward, Cross(clips::Climb));
        YieldsFrom("Wall");
        builder_.Blend("Swim", parameters::kForward, {{clips::TreadWater(), {0}}, {clips::Swim(), {0.8f}}});
        YieldsFrom("Swim");
        builder_.Blend("Fly", parameters::kStrafeDir, parameters::kForward, Cross(clips::Hover));
        YieldsFrom("Fly");
        builder_.State("FlySprint", clips::FlySprint());
        YieldsFrom("FlySprint");
    }

    void Stunts() {
        constexpr float kQuick = 0.08f;
        OneShot("VaultLow", clips::VaultLow(), 0.85f);
        OneShot("VaultMedium", clips::VaultMedium(), 0.85f);
        OneShot(states::kRopeDrag, clips::RopeDrag(), 0.8f);
        OneShot(states::kRopeFail, clips::RopeMiss(), 0.8f);
        // The transition to itself lets a second rope, shot in mid-flight, start the clip again.
        // YieldsFrom then ends the flight once kFlying is off and a stance holds.
        builder_.State("RopeFlight", clips::RopeFlight()).To("RopeFlight", {On(parameters::kShootRopeFly)});
        YieldsFrom("RopeFlight");

        builder_.AnyTo("VaultLow", {On(parameters::kClimbLow)}, kQuick)
            .AnyTo("VaultMedium", {On(parameters::kClimbMedium)}, kQuick)
            .AnyTo("RopeFlight", {On(parameters::kShootRopeFly)}, kQuick)
            .AnyTo(states::kRopeDrag, {On(parameters::kShootRopeDrag)}, kQuick)
            .AnyTo(states::kRopeFail, {On(parameters::kRopeFail)}, kQuick);
    }

    void Vehicles() {
        // These two have no way out of their own: they are left through the transitions from any
        // state below, once the hero gets out.
        builder_.State("GetIn", clips::GetIn()).State("PullDriverAndGetIn", clips::PullDriverAndGetIn());
        OneShot("GetOutLeft", clips::GetOut(Side::Left), 0.95f);
        OneShot("GetOutRight", clips::GetOut(Side::Right), 0.95f);
        OneShot("JumpOut", clips::JumpOut(), 1.05f);

        // After an instant entry "GetIn" is still set, and the exit must use it up too.
        for (const Conditions& leaving :
             {Conditions{On(parameters::kGetIn), On(parameters::kGetOut)}, Conditions{On(parameters::kGetOut)}}) {
            // The first round asks for both triggers, and taking it uses up both. With kGetIn and
            // kGetOut set, the second round alone would leave kGetIn behind, and the hero would
            // climb in again right after getting out. Within a round the narrower cases stand
            // first and the left door is what remains. The fade is 0 because the clips begin with
            // the hips in the seat, away from where the body stands, and a fade would show them
            // sliding there.
            builder_.AnyTo("JumpOut", leaving + Conditions{On(parameters::kJumpOut)}, 0)
                .AnyTo("GetOutRight", leaving + Conditions{On(parameters::kCharacterLeftFromVehicle)}, 0)
                .AnyTo("GetOutLeft", leaving, 0);
        }
        // kForceGet only narrows the case of kGetIn, so pulling a driver out has to stand before
        // plain entry, whose condition holds too.
        builder_.AnyTo("GetOutLeft", {On(parameters::kStartInCar)}, 0)
            .AnyTo("PullDriverAndGetIn", {On(parameters::kGetIn), On(parameters::kForceGet)})
            .AnyTo("GetIn", {On(parameters::kGetIn)});
    }

    MachineBuilder builder_;
    // Worked out once, so that the stances and the one-shots all use the same conditions.
    const std::vector<Stance> stances_ = Stances();
};

}  // namespace

// The writer lives only while the asset is being filled in; the machine stays with the shared
// asset.
StateMachine& HeroMachine() {
    return SharedAsset<StateMachine>("Animation/Hero",
                                     [](StateMachine& machine) { HeroMachineWriter(machine).Write(); });
}

}  // namespace sample
