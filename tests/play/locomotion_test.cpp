/*
 * Moves the hero through the sample city by keys and touch, and checks the result by his position,
 * his speed, the animation that plays and the flags of the player and his legs. SetUp starts the
 * game and keeps the hero and his animation controller for the whole test; StandAt then puts him
 * where a move can be tried. A key pressed with KeyDown stays held across the following lines
 * until its KeyUp, so many checks depend on keys held further up. Speeds are measured after a
 * short wait, once the movement has settled.
 */
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/player.h"
#include "game/player/rope/rope.h"
#include "sample/city/places.h"
#include "tests/support/playthrough.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
namespace places = sample::places;

// Both references point into the scene that SetUp started. A test that calls Start again would
// have to fetch them anew.
class Locomotion : public Playthrough {
protected:
    void SetUp() override {
        Start();
        hero_ = The<Player>();
        legs_ = hero_->Host().Get<AnimationController>();
        Wait(0.5f);
    }

    void StandAt(const sample::Spot& spot) {
        // PlaceAt takes an object rather than a position, so a bare one is made to carry the pose.
        Object& mark = Object::Create("Mark");
        mark.SetPose(spot.Position, spot.Rotation());
        hero_->PlaceAt(mark);
        // The camera is reset after the move, so that it works from the hero's new pose and not
        // from the old one.
        CameraMode().Reset();
        Wait(1);
    }

    /// Tilts the view until it looks that many degrees above the horizon.
    void LookUp(float degrees) {
        // The forward vector has length 1, so its y is the sine of the angle above the horizon: a
        // y of 0.5 means 30 degrees.
        const auto pitch = [] { return ToDegrees(std::asin(The<CameraManager>().RigCamera->Host().Forward().y)); };
        KeyDown(Key::Up);
        EXPECT_TRUE(WaitUntil([&] { return pitch() > degrees; }, 4)) << "the view stops at " << pitch();
        KeyUp(Key::Up);
    }

    float SpeedOver(float seconds) {
        const Vec3 from = Position();
        Wait(seconds);
        // This is the straight distance between start and end, height included, divided by the
        // time: 2.4 units in 0.5 seconds give 4.8. A path that bends reads slower than it was.
        return Distance(from, Position()) / seconds;
    }

    Vec3 Position() const { return hero_->Host().Position(); }
    // Counted from the pavement, so it is about 0 on the street and negative below it.
    float Height() const { return Position().y - places::kPavement; }
    bool Plays(AnimationName state) const { return legs_->MainAnimator->CurrentState().Is(state); }
    // Being knocked over counts as hurt even when no health is lost.
    bool IsUnhurt() const { return hero_->Health.Current == hero_->Health.Max && !hero_->CurrentRagdoll(); }
    // The type needs its namespace here, since inside the class the plain name means this
    // function.
    static game::CameraMode& CameraMode() { return *The<CameraManager>().GetCurrentCameraMode(); }

    Ref<Player> hero_;
    Ref<AnimationController> legs_;
};

TEST_F(Locomotion, WalksRunsSprintsAndCrouches) {
    const Vec2 stick = CentreOf("OnGroundControls/MoveStick/Base");
    Touch(0, stick);
    Wait(0.1f);
    // The finger first lands on the stick's centre and then slides a little way off it. This small
    // push gives a walk, where the W key below gives a run.
    Touch(0, stick + Vec2{0, 30});
    Wait(0.6f);
    const float walking = SpeedOver(0.5f);
    Screenshot("locomotion-walk");
    Lift(0);

    KeyDown(Key::W);
    Wait(0.6f);
    const float running = SpeedOver(0.5f);
    Screenshot("locomotion-run");
    const Object& foot = *legs_->MainAnimator->Bone(HumanBone::LeftFoot);
    // The left foot must be 0.3 ahead of the hero and then 0.3 behind him within a second each, so
    // the legs really stride. With side at -1 the test becomes z < -0.3.
    for (const float side : {1.0f, -1.0f}) {
        EXPECT_TRUE(WaitUntil([&] { return side * hero_->Host().PointToLocal(foot.Position()).z > 0.3f; }, 1));
    }
    EXPECT_TRUE(WaitUntil([&] { return hero_->AudioSource->IsPlaying(); }, 1)) << "no footsteps";

    KeyDown(Key::LeftShift);
    Wait(0.6f);
    // W is still held from the run, and Shift adds to it: 7.2 is one and a half times 4.8.
    EXPECT_NEAR(SpeedOver(0.5f), 7.2, 0.2);
    EXPECT_NEAR(running, 4.8, 0.2);
    EXPECT_NEAR(walking, 2.2, 1);
    Screenshot("locomotion-sprint");
    KeyUp(Key::LeftShift);
    KeyUp(Key::W);

    KeyDown(Key::C);
    Wait(1);
    EXPECT_NEAR(hero_->Host().Get<CapsuleCollider>().Height(), 1.2, 0.02);
    EXPECT_LT(SpeedOver(0.3f), 0.01f);
    Screenshot("locomotion-crouch");
}

TEST_F(Locomotion, ARunningJumpCostsStaminaAndLandsUnhurt) {
    KeyDown(Key::W);
    Wait(1);
    const float stamina = hero_->stats.stamina.Current;
    Press(Key::Space);
    // The tolerance leaves room for small changes in stamina during the frames of the key press.
    EXPECT_NEAR(hero_->stats.stamina.Current, stamina - hero_->StaminaPerJump, 0.5);
    EXPECT_TRUE(WaitUntil([&] { return Height() > 2; }, 1));
    Screenshot("locomotion-jump");

    EXPECT_TRUE(WaitUntil([&] { return Plays("Grounded"); }, 2));
    Wait(0.5f);
    EXPECT_TRUE(IsUnhurt());
    // W was never let go, so he must land running and be back at full speed.
    EXPECT_NEAR(SpeedOver(0.3f), 4.8, 0.3);
}

TEST_F(Locomotion, VaultsTheLowAndMediumWallsButNotTheHighOne) {
    for (const auto& [approach, height] : {places::kLowWall, places::kMediumWall, places::kHighWall}) {
        // The walls are crossed towards growing z, and the approach spot lies a fixed run-up
        // before each.
        const float wallZ = approach.Ahead(places::kVaultRunUp).z;
        const bool low = height < 1.5f;
        StandAt(approach);
        KeyDown(Key::W);
        ASSERT_TRUE(WaitUntil([&] { return Position().z > wallZ - 2; }, 2));
        Press(Key::Space);
        // Compares two truths, so it checks both ways: a wall below 1.5 must start the vault and a
        // higher one must not.
        EXPECT_EQ(legs_->CurAnimState() == AnimState::Obstacle, low) << height;
        Wait(0.15f);
        Screenshot(fmt::format("locomotion-vault-{}", height));
        if (low) {
            // Being past the wall is not enough: he must also be back on his feet at street level,
            // not on top of the wall.
            EXPECT_TRUE(
                WaitUntil([&] { return Position().z > wallZ + 1 && Plays("Grounded") && Height() < 0.05f; }, 2));
        }
        KeyUp(Key::W);
        EXPECT_TRUE(IsUnhurt());
    }
}

TEST_F(Locomotion, ClimbsTheTowerUpSidewaysAndOverTheTopAndCanJumpOff) {
    // Runs at the tower, jumps and reports whether he climbs above 5 within four seconds. W is
    // still down on return, so the caller decides whether he climbs on or stops.
    const auto leapAtTheWall = [&] {
        StandAt(places::kTowerFoot);
        Press(Key::W, 0.8f);
        KeyDown(Key::W);
        Press(Key::Space);
        return WaitUntil([&] { return legs_->IsWallClimbing() && Height() > 5; }, 4);
    };
    ASSERT_TRUE(leapAtTheWall());
    Screenshot("locomotion-climb");
    KeyUp(Key::W);
    // With W released he hangs in place, so the height noted next can be compared after the move
    // sideways.
    Wait(0.6f);
    const Vec3 hold = Position();
    Press(Key::D, 1);
    EXPECT_NEAR(Position().x, hold.x + 2, 0.4);
    EXPECT_NEAR(Position().y, hold.y, 0.1);

    Press(Key::Space);
    Wait(0.3f);
    EXPECT_FALSE(legs_->IsWallClimbing());
    // The wall lies towards growing z, so a smaller z means he has left it backwards.
    EXPECT_LT(Position().z, hold.z - 1);
    ASSERT_TRUE(WaitUntil([&] { return hero_->Host().IsActive() && legs_->AnimOnGround; }));

    ASSERT_TRUE(leapAtTheWall());
    // W is still held from the leap, which carries him up the rest of the wall and over the edge.
    ASSERT_TRUE(WaitUntil([&] { return legs_->AnimOnGround; }, 20));
    Wait(0.5f);
    EXPECT_NEAR(Height(), places::kTowerHeight, 1);
    // The height alone could also fit a hero hanging at the edge; being beyond the face of the
    // wall shows that he stands on the roof.
    EXPECT_GT(Position().z, hold.z + 1);
    Screenshot("locomotion-roof");
}

TEST_F(Locomotion, TheRopePullsToAFarWallAndFailsAtTheSky) {
    StandAt(places::kQuay);
    LookUp(20);
    Press(Key::R);
    EXPECT_TRUE(The<Rope>().RopeEnabled());
    EXPECT_TRUE(WaitUntil([&] { return Plays("Fail"); }, 0.5f));
    EXPECT_FALSE(legs_->IsRopeFlying());

    StandAt(places::kRopeSpot);
    // StandAt has waited a second, by which time the failed rope must be off again, ready for the
    // next shot.
    EXPECT_FALSE(The<Rope>().RopeEnabled());
    LookUp(15);
    Press(Key::R);
    Screenshot("locomotion-rope-shot");
    Wait(1);
    EXPECT_TRUE(legs_->IsRopeFlying());
    Screenshot("locomotion-rope-flight");
    ASSERT_TRUE(WaitUntil([&] { return legs_->IsWallClimbing(); }, 4));
    Wait(1.5f);
    EXPECT_TRUE(Plays("Wall"));
    // The wall stands 40 units ahead of the spot, and he must end up against it.
    EXPECT_NEAR(Position().z, places::kRopeSpot.Ahead(40).z, 1);
    EXPECT_GT(Height(), 9);
    EXPECT_EQ(CameraMode().Kind(), Modes::Type::ThirdPerson);
    EXPECT_TRUE(IsUnhurt());
    Screenshot("locomotion-rope-wall");
}

TEST_F(Locomotion, FliesFasterWithSprintIsHurtTooHighAndGlidesDown) {
    StandAt(places::kQuay);
    // Taken before the flight, to show later that sprinting in the air changes the view. The check
    // asks only for a difference, not for a direction.
    const float groundView = The<CameraManager>().RigCamera->FieldOfView();
    Press(Key::V);
    Wait(0.3f);
    EXPECT_TRUE(IsShown("FlightControls/Sprint"));
    EXPECT_FALSE(IsShown("OnGroundControls/Jump"));
    LookUp(35);
    KeyDown(Key::W);
    Wait(1);
    const float cruising = SpeedOver(0.5f);
    Screenshot("locomotion-fly");

    KeyDown(Key::LeftShift);
    Wait(1);
    EXPECT_GT(SpeedOver(0.5f), 3 * cruising);
    EXPECT_NE(The<CameraManager>().RigCamera->FieldOfView(), groundView);
    EXPECT_TRUE(IsUnhurt());
    Screenshot("locomotion-fly-sprint");

    // W and Shift are still held, so together with the upward view he climbs past MaxHigh, where
    // staying half a second must hurt him.
    KeyDown(Key::Up);
    ASSERT_TRUE(WaitUntil([&] { return Position().y > legs_->MaxHigh; }));
    KeyUp(Key::Up);
    KeyUp(Key::LeftShift);
    KeyUp(Key::W);
    Wait(0.5f);
    EXPECT_FALSE(IsUnhurt());
    Screenshot("locomotion-too-high");

    Press(Key::V);
    ASSERT_TRUE(WaitUntil([&] { return Plays("Glide"); }, 5));
    // While he glides, the camera is still in its flight mode although the buttons for the ground
    // are back.
    EXPECT_EQ(CameraMode().Kind(), Modes::Type::Fly);
    EXPECT_TRUE(IsShown("OnGroundControls/Jump"));
    Wait(0.5f);
    Screenshot("locomotion-glide");
}

TEST_F(Locomotion, AFlightSlidesAlongAWall) {
    StandAt({places::kTowerFoot.Position + Vec3{-8, 0, 0}, 40});
    Press(Key::V);
    LookUp(20);
    KeyDown(Key::W);
    ASSERT_TRUE(WaitUntil([&] { return legs_->FlyNearWalls(); }, 3));
    // He is still moving at more than 5 while near the wall, so it turns him aside instead of
    // stopping him.
    EXPECT_GT(SpeedOver(0.5f), 5);
    EXPECT_TRUE(IsUnhurt());
    EXPECT_TRUE(WaitUntil([&] { return !legs_->FlyNearWalls(); }, 5));
}

TEST_F(Locomotion, BeingKnockedOverInAVaultOrAFlightLeavesNothingBehind) {
    StandAt({places::kLowWall.Approach.Ahead(3)});
    Press(Key::Space);
    // The vault switches the collider off. This makes sure that he is knocked over in the middle
    // of it, or the check that it comes back would prove nothing.
    ASSERT_FALSE(hero_->collider->IsEnabled());
    hero_->ReplaceOnRagdoll(true, false);
    ASSERT_TRUE(WaitUntil([&] { return hero_->IsLive(); }));
    EXPECT_TRUE(hero_->collider->IsEnabled());

    StandAt(places::kStart);
    Press(Key::V);
    ASSERT_TRUE(hero_->RDCollInvul());
    hero_->ReplaceOnRagdoll(true, false);
    ASSERT_TRUE(WaitUntil([&] { return hero_->IsLive(); }));
    Wait(0.2f);
    // After one more press of V, both the flight and the flag it raised must be gone.
    Press(Key::V);
    EXPECT_FALSE(legs_->IsSuperFlying());
    EXPECT_FALSE(hero_->RDCollInvul());
}

TEST_F(Locomotion, AnExitAfterAnInstantEntryDoesNotSeatTheHeroAgain) {
    Animator& animator = *legs_->MainAnimator;
    // Both triggers are set with no wait between them, so the exit is already pending when the
    // entry is taken up.
    animator.SetTrigger("GetIn");
    animator.SetTrigger("GetOut");
    // Waits the full four seconds, since the seating must not begin at any moment within them.
    EXPECT_FALSE(WaitUntil([&] { return legs_->tweakStart; }, 4));
    EXPECT_TRUE(Plays("Grounded"));

    // The counterpart: the same trigger alone does start the seating, so its absence above is due
    // to the exit.
    animator.SetTrigger("GetIn");
    EXPECT_TRUE(WaitUntil([&] { return legs_->tweakStart; }, 4)) << "an entry on its own seats the hero";
}

TEST_F(Locomotion, SwimsInDeepWaterTiresAndWadesOut) {
    StandAt(places::kQuay);
    KeyDown(Key::W);
    ASSERT_TRUE(WaitUntil([&] { return Plays("Swim"); }, 4));
    const float stamina = hero_->stats.stamina.Current;
    Wait(1);
    EXPECT_NEAR(SpeedOver(1), 3, 0.3);
    EXPECT_LT(hero_->stats.stamina.Current, stamina);
    Screenshot("locomotion-swim");
    KeyUp(Key::W);
    // The wait is turned round: it ends early, and fails the test, as soon as one check finds him
    // not swimming.
    EXPECT_FALSE(WaitUntil([&] { return !hero_->IsSwiming; }, 5)) << "treading water must not flicker";
    Screenshot("locomotion-tread");

    StandAt(places::kRampFoot);
    KeyDown(Key::W);
    // This point is still on the slope, short of the top that is awaited below, so he can be
    // tested for slipping.
    ASSERT_TRUE(WaitUntil([&] { return Position().z > places::kRampTop.Ahead(6).z; }, 15));
    KeyUp(Key::W);
    Wait(1);
    // Over two seconds this allows a shift of less than 0.004 units.
    EXPECT_LT(SpeedOver(2), 0.002f) << "it creeps down the slipway";
    KeyDown(Key::W);
    EXPECT_TRUE(WaitUntil([&] { return Position().z > places::kRampTop.Position.z; }, 15));
    EXPECT_TRUE(Plays("Grounded"));
    EXPECT_FALSE(hero_->IsInWater);
}

}  // namespace
}  // namespace test
