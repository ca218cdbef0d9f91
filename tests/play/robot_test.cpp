// The robot skin: the hero turns into a car and back, and burns a target with its eyes.

#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "game/actors/body/transformer.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/modes/camera_mode.h"
#include "game/player/abilities/eye_shooting.h"
#include "game/player/aiming/target_manager.h"
#include "game/player/skills/entity.h"
#include "game/player/skills/shield_sprint.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_status.h"
#include "sample/city/places.h"
#include "tests/support/city_play.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
namespace places = sample::places;

// Fixture that starts with the robot skin already on, and holds the two changes of form as steps
// the tests share.
class Robot : public CityPlay {
protected:
    void SetUp() override {
        Start();
        if (const auto traffic = FindInScenes<TrafficManager>()) traffic->EnableTrafficSpawn(false);
        Wait(0.5f);
        PutOnTheSkin();
    }

    // Changes the skin on the pause page and resumes. A fatal failure here counts against SetUp,
    // so the test body does not run with a hero who cannot transform.
    void PutOnTheSkin() {
        Press(Key::Escape);
        Wait(0.3f);
        Tap("RobotHero");
        Tap("PausePage/Resume");
        Wait(0.5f);
        ASSERT_TRUE(Hero().IsTransformer);
    }

    // Valid for a hero who wears the skin, as the transformer is dereferenced unchecked.
    static Transformer& Form() { return *Hero().Transformer; }
    static bool InVehicle() { return PlayerInteractionsManager::Instance()->inVehicle; }
    static Vec3 Position() { return PlayerInteractionsManager::Instance()->GetPlayerPosition(); }
    static Modes::Type CameraKind() { return The<CameraManager>().GetCurrentCameraMode()->Kind(); }

    // Resets the camera after the teleport so it does not keep its earlier view, then waits for
    // the hero and the camera to settle.
    void StandAt(Vec3 position, float yaw) {
        PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(position, Quat::Euler(0, yaw, 0));
        The<CameraManager>().GetCurrentCameraMode()->Reset();
        Wait(1.2f);
    }

    // Waits in stages: the change must begin within a second, then the form and the car's controls
    // must arrive, and last the change must be over. A key pressed before that could fall into the
    // unfinished change.
    void BecomeACar() {
        Press(Key::Y);
        ASSERT_TRUE(WaitUntil([] { return Form().transformating; }, 1));
        Wait(1.5f);
        Screenshot("robot-unfolding");
        ASSERT_TRUE(WaitUntil([] { return Form().currentForm == TransformerForm::Car && IsShown("Car/Throttle"); }, 5));
        ASSERT_TRUE(WaitUntil([] { return !Form().transformating; }, 1));
    }

    void BecomeARobot() {
        Press(Key::Y);
        // The form and the end of the change are asked for together, since either could be true
        // before the other.
        ASSERT_TRUE(
            WaitUntil([] { return Form().currentForm == TransformerForm::Robot && !Form().transformating; }, 6));
        ASSERT_TRUE(WaitUntil([] { return IsShown("OnGroundControls/Jump"); }, 2));
    }

    // Needs open ground ahead of the hero, who must cover more than 2 units in a second of
    // walking.
    void ExpectTheStickToWork() {
        const Vec3 before = Position();
        Press(Key::W, 1);
        EXPECT_GT(Distance(before, Position()), 2);
    }
};

TEST_F(Robot, ItTurnsIntoACarThatDrivesAndBackWhereThereIsRoom) {
    // Kept from before the change, to be compared in car form and again after the return.
    const Modes::Type onFoot = CameraKind();
    const float health = Hero().Health.Current;
    BecomeACar();
    EXPECT_FALSE(Form().robotModel->IsActive());
    // The null check comes first, so a missing car fails the test instead of being dereferenced.
    ASSERT_TRUE(Form().Car() && Form().Car()->IsActive());
    EXPECT_TRUE(InVehicle());
    EXPECT_NE(CameraKind(), onFoot) << "the camera of a car";
    // Held on to, because the same car is looked at again once the robot has left it.
    const Ref<Object> car = Form().Car();
    EXPECT_EQ(Hero().Host().Parent(), car) << "the body rides in it";

    const Vec3 start = car->Position();
    Press(Key::W, 2);
    Screenshot("robot-car");
    EXPECT_GT(Distance(start, car->Position()), 4) << "it drives as a car";
    // Strikes the car and not the hero, yet it is the hero's health that has to fall.
    car->Get<DrivableVehicle>().GetVehicleStatus()->OnHit(DamageType::Bullet, nullptr, 30, {}, {}, 0);
    Wait(0.1f);
    EXPECT_LT(Hero().Health.Current, health) << "the car's health is the robot's";

    // A roof low over the car leaves no room to stand up.
    KeyDown(Key::S);
    // The roof is placed by the car's position, so the car has to be nearly still or it would roll
    // out from under it.
    ASSERT_TRUE(WaitUntil([&] { return car->Get<Body>().Velocity().Length() < 0.3f; }, 8));
    KeyUp(Key::S);
    Object& roof = Object::Create("LowRoof");
    roof.SetLayer(9);
    // The slab is 0.3 thick and centred 3 above the car's origin, so its underside is at 2.85.
    roof.SetPosition(car->Position() + Vec3::Up() * 3);
    roof.Add<BoxCollider>().SetSize({6, 0.3f, 8});
    Wait(1.1f);
    Press(Key::Y);
    // A change would have begun within this second, as BecomeACar expects of an accepted one.
    Wait(1);
    EXPECT_EQ(Form().currentForm, TransformerForm::Car);
    EXPECT_FALSE(Form().transformating) << "the switch is refused";
    // Has to go before the next try, or that one would be refused too.
    roof.Destroy();
    Wait(1.1f);

    BecomeARobot();
    EXPECT_TRUE(Form().robotModel->IsActive());
    EXPECT_FALSE(InVehicle());
    // Switched off but not destroyed, which is why the reference can still be asked.
    EXPECT_FALSE(car->IsActive()) << "back in its pool";
    EXPECT_FALSE(Hero().rigidbody->IsKinematic());
    EXPECT_EQ(CameraKind(), onFoot);
    Screenshot("robot-back");
    ExpectTheStickToWork();

    // Stands 1.5 short of the full run-up, close to the wall and facing it, so that a car would
    // have no room in front.
    StandAt(places::kHighWall.Approach.Ahead(places::kVaultRunUp - 1.5f), 0);
    Press(Key::Y);
    Wait(0.5f);
    EXPECT_FALSE(Form().transformating) << "a wall in the way";
    EXPECT_EQ(Form().currentForm, TransformerForm::Robot);
}

// Leaves car form by the two ways that skip the change back, death and the pause menu, and expects
// a hero who can walk afterwards.
TEST_F(Robot, DeathOrTheMenuInCarFormLeaveNothingBroken) {
    BecomeACar();
    // Far more damage than the health could stand, given to the car to kill the hero inside it.
    Form().Car()->Get<DrivableVehicle>().GetVehicleStatus()->OnHit(DamageType::Explosion, nullptr, 100000, {}, {}, 0);
    ASSERT_TRUE(WaitUntil([] { return Hero().Dead; }, 5));
    // The controls for walking coming back is the sign that the hero is up again.
    ASSERT_TRUE(WaitUntil([] { return IsShown("OnGroundControls/Jump"); }, 15));
    Wait(0.5f);
    EXPECT_EQ(Form().currentForm, TransformerForm::Robot);
    EXPECT_TRUE(Form().robotModel->IsActive());
    EXPECT_FALSE(Hero().rigidbody->IsKinematic());
    ExpectTheStickToWork();
    // The burnt-out car lies where it died, so the next car needs room of its own.
    StandAt(places::kStart.Ahead(12), places::kStart.Heading);
    BecomeACar();

    // Leaves for the menu while still a car, so the next game has to start without anything left
    // from that form.
    Press(Key::Escape);
    Wait(0.3f);
    Tap("PausePage/Leave");
    ASSERT_TRUE(WaitUntil([] { return IsShown("Menu/Play"); }, 5));
    Tap("Menu/Play");
    ASSERT_TRUE(WaitUntil([] { return IsShown("OnGroundControls/Jump"); }, 10));
    ExpectTheStickToWork();
}

// Aims by hand, burns while the key is held, and checks that the harm ends with the key.
TEST_F(Robot, ItsEyesBurnTheTargetTheyRestOn) {
    auto& target = The<game::Entity>();
    StandAt(places::kEyeTarget - Vec3{0, 0, 8}, 0);
    KeyDown(Key::MouseRight);
    // Closes in on the target step by step: it measures how far the crosshair is from a point one
    // unit above the target's origin, moves the mouse by a tenth of that and measures again. A
    // miss of 100 asks for a move of 10, and the loop ends below 2.
    ASSERT_TRUE(WaitUntil([&] {
        const Vec2 miss = Camera::Main()->WorldToScreen(target.Host().Position() + Vec3::Up()).XY() -
                          TargetManager::Instance()->CurrCrosshairPosition().XY();
        MoveMouse(miss * 0.1f);
        return miss.Length() < 2;
    }));
    KeyUp(Key::MouseRight);
    const int health = target.health;
    KeyDown(Key::U);
    Wait(0.5f);
    Screenshot("robot-eyes");
    EXPECT_TRUE(Hero().Host().Get<EyeShooting>().IsPressing());
    EXPECT_LT(target.health, health);
    KeyUp(Key::U);
    // Lets damage already under way land before the second reading, so that what follows can be
    // held to be exactly equal.
    Wait(0.1f);
    const int after = target.health;
    Wait(0.3f);
    EXPECT_EQ(target.health, after) << "it stops at release";
}

TEST_F(Robot, RunningIntoAPlainTargetKnocksItsHealth) {
    auto& target = The<game::Entity>();
    const int health = target.health;
    // Sets the hero 4 units before the target and facing it. The check after it makes sure that
    // the teleport itself does no harm.
    StandAt(places::kEyeTarget - Vec3{0, 0, 4}, 0);
    EXPECT_EQ(target.health, health);
    KeyDown(Key::W);
    // The result is kept and the key released before the ASSERT, which would otherwise leave the
    // test with W still down.
    const bool hit = WaitUntil([&] { return target.health < health; }, 4);
    KeyUp(Key::W);
    ASSERT_TRUE(hit);
    // An exact match rules out a double count: with a dmg of 20, a loss of 40 would fail.
    EXPECT_EQ(health - target.health, Hero().Host().FindInChildren<ShieldSprint>()->dmg) << "once for the meeting";
}

}  // namespace
}  // namespace test
