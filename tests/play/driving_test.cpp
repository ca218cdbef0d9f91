/*
 * Plays car rides in the running city as a player would: keys and touches go in, and speed, pose,
 * health, camera and on-screen buttons are read back. SetUp starts the game and picks the parked
 * car that the helpers act on through car_. GetIn walks through the entry up to the moment when
 * getting out is possible, and GetInAt then moves the occupied car to where a test needs it. Both
 * stop at a failed ASSERT, which leaves just the helper itself, so callers wrap them in
 * ASSERT_NO_FATAL_FAILURE to stop as well.
 */
#include "engine/input/virtual_input.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/controls/input_names.h"
#include "game/camera_input/modes/camera_mode.h"
#include "game/core/pools/pool_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/economy/garage/garage_manager.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/simple_items.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/outfit/stuff_helper.h"
#include "game/economy/shop/shop_manager.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/traffic/traffic_manager.h"
#include "game/ui/hud/danger_indicator.h"
#include "game/vehicles/cars/car_controller.h"
#include "game/vehicles/cars/car_specific.h"
#include "game/vehicles/destroyed_car.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_status.h"
#include "game/weapons/holding/weapon_controller.h"
#include "game/world/props/pseudo_dynamic_object.h"
#include "game/world/respawn/object_respawner.h"
#include "sample/arsenal/arsenal.h"
#include "sample/city/places.h"
#include "sample/shop/outfit_items.h"
#include "tests/support/city_play.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
namespace places = sample::places;

// The fixture's own state is car_. A test may point it at another vehicle before GetIn, as the
// garage test does, and the helpers then follow that one.
class Driving : public CityPlay {
protected:
    void SetUp() override {
        Start();
        // Traffic is switched off before the wait and the search for the nearest vehicle, so that
        // moving cars do not get into either. A scene without a TrafficManager is accepted.
        if (const auto traffic = FindInScenes<TrafficManager>()) traffic->Host().SetActive(false);
        Wait(0.5f);
        car_ = Nearest<DrivableVehicle>(places::KerbsideParking(0).Position);
    }

    static PlayerInteractionsManager& Manager() { return The<PlayerInteractionsManager>(); }
    static Modes::Type CameraKind() { return The<CameraManager>().GetCurrentCameraMode()->Kind(); }
    // Dereferences car_ and its status without a check, so it needs the car that SetUp found.
    VehicleStatus& Status() const { return *car_->GetVehicleStatus(); }
    Vec3 CarPosition() const { return car_->Host().Position(); }

    /// From the pavement on the passenger's side.
    void GetIn() {
        // The point is in the car's own space, 2.2 to its right and 1 behind its origin, so it
        // lands beside the same door whichever way the car faces.
        Manager().TeleportPlayerToPosition(car_->Host().PointToWorld({2.2f, -0.3f, -1}));
        // The key does nothing useful until the game offers the car, so the button is awaited
        // before E is pressed.
        ASSERT_TRUE(WaitUntil([] { return IsShown("GetInButton"); }, 2));
        Wait(0.5f);
        Screenshot("driving-offer");
        Press(Key::E);
        ASSERT_TRUE(WaitUntil([] { return Manager().inVehicle; }, 7));
        Wait(0.9f);
        Screenshot("driving-door");
        // Being in the vehicle comes before being able to leave it. Waiting for both the button
        // and IsPossibleGetOut lets a test press E to get out right after this returns.
        ASSERT_TRUE(WaitUntil([] { return IsShown("GetOutButton") && Manager().IsPossibleGetOut(); }, 6));
    }

    // The hero gets in where the car is parked, and the car is moved with him inside. It is set
    // down half a unit above the spot and given half a second to settle, so that its wheels do not
    // start in the ground.
    void GetInAt(const sample::Spot& spot) {
        ASSERT_NO_FATAL_FAILURE(GetIn());
        car_->Host().SetPose(spot.Position + Vec3::Up() * 0.5f, spot.Rotation());
        Wait(0.5f);
    }

    /// Takes the steering wheel's rim with finger 1 and turns it clockwise by that much, in steps that it follows.
    void TurnTheWheel(float degrees) {
        // A turn is made of whole steps, one a frame: 270 degrees takes nine moves, while 100
        // would stop at 90. The finger is still down on return, so the wheel stays turned until
        // the caller lifts finger 1.
        constexpr float kStep = 30;
        constexpr float kFrame = 1.0f / 60;
        const Vec2 grip = CentreOf("SteeringWheel") + Vec2{ScreenRectOf("SteeringWheel/Rim").width / 2, 0};
        Touch(1, grip);
        Wait(kFrame);
        // The centre is read from the rim after the touch has had a frame to register, and the
        // finger circles that point from here on.
        const Vec2 hub = CentreOf("SteeringWheel/Rim");
        for (float turned = kStep; turned <= degrees; turned += kStep) {
            // Screen y grows upwards, so a negative angle is clockwise: at 90 degrees a grip at
            // (r, 0) from the hub has moved to (0, -r), right below it.
            Touch(1, hub + (Quat::Euler(0, 0, -turned) * Vec3::FromXY(grip - hub)).XY());
            Wait(kFrame);
        }
    }

    Ref<DrivableVehicle> car_;
};

TEST_F(Driving, TheHeroGetsInDrivesBrakesReversesAndGetsOut) {
    ASSERT_NO_FATAL_FAILURE(GetInAt(places::kRunway));
    EXPECT_EQ(CameraKind(), Modes::Type::ThirdPersonVehicle);
    EXPECT_LT(Distance(Manager().CharacterHips()->Position(), Manager().DriverHips()->Position()), 0.01f);
    // The teleport test expects car_->controller to be empty once the hero is out, so this
    // reference is used only before he leaves.
    const CarController& controller = *car_->controller.As<CarController>();

    KeyDown(Key::W);
    ASSERT_TRUE(WaitUntil([&] { return car_->Speed() > controller.CalcMaxSpeed(false); }, 12));
    // The wait above ends as soon as the limit is passed. Another second at full throttle shows
    // that the speed then holds within 2 of it instead of climbing on.
    Wait(1);
    Screenshot("driving-top-speed");
    EXPECT_NEAR(car_->Speed(), controller.CalcMaxSpeed(false), 2);
    EXPECT_EQ(controller.CurrentGear(), Gearbox::GearsCount);
    KeyUp(Key::W);

    KeyDown(Key::S);
    Wait(0.7f);
    Screenshot("driving-brakes");
    // Checked while S is still held. The same key first brakes and then reverses, and Speed is
    // signed, so going backwards reads below zero.
    EXPECT_TRUE(The<CarSpecific>().Taillights.front()->IsActive());
    EXPECT_TRUE(WaitUntil([&] { return car_->Speed() < -15; }, 5));
    KeyUp(Key::S);

    Press(Key::E);
    Wait(0.6f);
    Screenshot("driving-get-out");
    ASSERT_TRUE(WaitUntil([] { return !Manager().inVehicle; }, 3));
    EXPECT_FALSE(IsShown("GetOutButton")) << "on foot there is nothing to get out of";
    Wait(3);
    // After three seconds to come to rest, the car may not creep: two positions taken two seconds
    // apart have to agree within 0.01.
    const Vec3 parked = CarPosition();
    Wait(2);
    EXPECT_LT(Distance(CarPosition(), parked), 0.01f);
    // No parent means that the hero no longer moves with the car. The step taken with A below
    // shows that the walking controls are his again.
    EXPECT_FALSE(Hero().Host().Parent());
    EXPECT_EQ(CameraKind(), Modes::Type::ThirdPerson);
    const Vec3 stood = Hero().Host().Position();
    Press(Key::A, 1);
    EXPECT_GT(Distance(Hero().Host().Position(), stood), 1);
}

TEST_F(Driving, TheTopHatComesOffInTheCarAndGoesBackOnOutside) {
    ShopManager::Instance()->Give(sample::TopHatItem(), false);
    ShopManager::Instance()->Equip(sample::TopHatItem(), true);
    // The placeholder object is kept across the ride, so the same hat is seen hidden in the car
    // and shown again outside, with no second Equip.
    const Object& hat = *Hero().Host().Get<StuffHelper>().GetPlaceholder(SkinSlot::Hat);
    ASSERT_TRUE(hat.IsActive());
    ASSERT_NO_FATAL_FAILURE(GetIn());
    Screenshot("driving-hat-off");
    EXPECT_FALSE(hat.IsActive());
    Press(Key::E);
    ASSERT_TRUE(WaitUntil([] { return !Manager().inVehicle; }, 3));
    EXPECT_TRUE(hat.IsActive());
    Wait(0.5f);
    Screenshot("driving-hat-on");
}

TEST_F(Driving, ACornerTakenByTouchNeitherSpinsNorRollsTheCar) {
    // Heading 0 faces +z, so the car has 45 units of straight road, from z -225 to -180, to gather
    // speed before the corner.
    ASSERT_NO_FATAL_FAILURE(GetInAt({{1.9f, 0, -225}, 0}));
    // Finger 0 stays on the throttle to the end of the test, which is why the wheel is worked with
    // finger 1.
    Touch(0, CentreOf("Throttle"));
    ASSERT_TRUE(WaitUntil([&] { return CarPosition().z > -180; }));
    EXPECT_GT(car_->Speed(), 70);
    TurnTheWheel(270);
    EXPECT_GT(VirtualInput::Axis(input_names::kHorizontal), 0.5f) << "turned clockwise, it steers right";
    Screenshot("driving-wheel");
    float widestSlide = 0;
    EXPECT_TRUE(WaitUntil(
        [&] {
            // The condition also measures: at each check it keeps the widest angle between where
            // the car moves and where it points. It ends when the car faces within about 8 degrees
            // of +x, the cosine of which is 0.99.
            widestSlide = std::max(widestSlide, Angle(car_->MainRigidbody()->Velocity(), car_->Host().Forward()));
            return car_->Host().Forward().x > 0.99f;
        },
        2));
    Lift(1);
    Screenshot("driving-corner");
    EXPECT_LT(widestSlide, 15);
    EXPECT_GT(car_->Host().Up().y, 0.99f);
    EXPECT_NEAR(CarPosition().z, -160, 5);
}

TEST_F(Driving, TheHeroLeavesAnOverturnedCarAndCanTakeItAgain) {
    ASSERT_NO_FATAL_FAILURE(GetInAt(places::kRunway));
    // Rolled by 180 degrees about its length, and lifted by one so that the roof does not start
    // inside the ground.
    car_->Host().SetPose(CarPosition() + Vec3::Up(), Quat::Euler(0, 0, 180));
    Wait(2);
    Tap("GetOutButton");
    Wait(1);
    Screenshot("driving-overturned");
    EXPECT_FALSE(Hero().Host().Parent());
    // The height is compared with the runway's own, so a hero left on top of the car or pushed
    // under the road fails here.
    EXPECT_NEAR(Hero().Host().Position().y, places::kRunway.Position.y, 0.1f);
    EXPECT_GT(Hero().Host().Up().y, 0.99f);

    // Put back on its wheels 8 ahead of the spot. GetIn works out the door from the car's present
    // pose, so it needs the car at rest first.
    car_->Host().SetPose(places::kRunway.Ahead(8) + Vec3::Up() * 0.5f, {});
    Wait(5);
    ASSERT_NO_FATAL_FAILURE(GetIn());
    Press(Key::W, 2);
    EXPECT_GT(car_->Speed(), 30);
}

TEST_F(Driving, ATeleportTakesTheHeroOutEvenWhileGettingIn) {
    Manager().TeleportPlayerToPosition(car_->GetExitPosition(false));
    ASSERT_TRUE(WaitUntil([] { return IsShown("GetInButton"); }, 2));
    Wait(0.5f);
    Press(Key::E);
    // GetIn is not used because it would wait for the entry to finish. Here the teleport has to
    // come in the middle of it, once sitInVehicle is set.
    ASSERT_TRUE(WaitUntil([] { return Manager().sitInVehicle; }, 4));

    Manager().TeleportPlayerToPosition(places::kPark.Position);
    ASSERT_TRUE(WaitUntil([] { return Distance(Hero().Host().Position(), places::kPark.Position) < 1; }, 4));
    EXPECT_FALSE(car_->controller);
    Press(Key::W, 1);
    Screenshot("driving-teleported");
    EXPECT_GT(Distance(Hero().Host().Position(), places::kPark.Position), 1);
    // The hips have to be near the hero's root, which shows that the body came along and was not
    // left behind in the car.
    EXPECT_LT(Distance(Hero().GetHips()->Position(), Hero().Host().Position()), 1.5f);
}

TEST_F(Driving, JumpingOutAtSpeedRagdollsTheHeroAndTheCarRollsToAStop) {
    ASSERT_NO_FATAL_FAILURE(GetInAt(places::kRunway));
    KeyDown(Key::W);
    ASSERT_TRUE(WaitUntil([&] { return car_->Speed() > 60; }));
    Press(Key::E);
    // At this speed getting out has to produce a ragdoll. W is released only afterwards, so the
    // car is still under throttle when he jumps.
    ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(Hero().CurrentRagdoll()); }, 2));
    KeyUp(Key::W);
    Wait(0.3f);
    Screenshot("driving-jump");
    EXPECT_TRUE(WaitUntil([&] { return car_->MainRigidbody()->Velocity().Length() < 0.1f; }, 6));
    EXPECT_TRUE(WaitUntil([] { return !Hero().CurrentRagdoll(); }));
}

TEST_F(Driving, ACrashDamagesTheCarAndItsFireKillsTheHero) {
    ASSERT_NO_FATAL_FAILURE(GetInAt(places::kRopeSpot));
    Press(Key::W, 4);
    Screenshot("driving-crash");
    EXPECT_LT(Status().Health.Current, Status().Health.Max - 30);

    // The hit is sized to leave 25 points whatever the crash took: with 60 left it deals 35. The
    // death that follows has to come from what the car does next.
    Status().OnHit(DamageType::Instant, nullptr, Status().Health.Current - 25, CarPosition(), {}, 0);
    ASSERT_TRUE(WaitUntil([] { return Hero().Dead; }, 3));
    Wait(0.4f);
    Screenshot("driving-blown-up");
    EXPECT_FALSE(Manager().inVehicle);
    ASSERT_TRUE(WaitUntil([] { return !Hero().Dead && Hero().IsLive(); }, 30));
    EXPECT_TRUE(Hero().GetHips());
}

TEST_F(Driving, AShotCarSmokesBurnsExplodesAndItsWreckGoes) {
    using Smoke = VehicleStatus::SmokeState;
    // The share of health is rounded to one decimal before it is compared.
    for (const auto& [share, smoke] : {std::pair{0.76f, Smoke::None}, {0.74f, Smoke::Low}, {0.54f, Smoke::Medium}}) {
        // Damage is the distance to the wanted share: with 100 of 100 left, 0.76 takes 24 and 0.74
        // then takes 2 more. Rounded, the shares are 0.8, 0.7 and 0.5, so the first two lie on
        // either side of a step.
        const float damage = Status().Health.Current - Status().Health.Max * share;
        Status().OnHit(DamageType::Bullet, Hero(), damage, CarPosition(), {}, 0);
        EXPECT_EQ(Status().CurrentSmokeState(), smoke) << share;
    }

    ShopManager::Instance()->Give(sample::WeaponItem(sample::Arm::Rifle), false);
    const int rifle = SlotOf("Rifle");
    ASSERT_GE(rifle, 0);
    Hero().WeaponController()->ChooseSlot(rifle);
    // This offset runs along the world's axes, unlike the one in GetIn, so it suits this car as it
    // is parked and not one facing another way.
    Manager().TeleportPlayerToPosition(CarPosition() + Vec3{-0.6f, -0.4f, -6.5f});
    Wait(1.5f);
    KeyDown(Key::F);
    KeyDown(Key::Down);
    // The loop left the car at 0.54 of its health, so falling under 0.53 proves that the rifle's
    // bullets reach it.
    ASSERT_TRUE(WaitUntil([&] { return Status().Health.Current < Status().Health.Max * 0.53f; }, 2));
    KeyUp(Key::Down);
    Screenshot("driving-shot");
    ASSERT_TRUE(WaitUntil([&] { return Status().IsBurning(); }, 6));
    KeyUp(Key::F);
    Wait(2);
    Screenshot("driving-fire");
    ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(FindInScenes<DestroyedCar>()); }));
    // The wreck is an object of its own. The car itself is no longer live, yet can still be read
    // through car_, and its health is already back to full.
    EXPECT_FALSE(car_->IsLive());
    EXPECT_EQ(Status().Health.Current, Status().Health.Max);
    Wait(0.4f);
    Screenshot("driving-explosion");
    Wait(3);
    Screenshot("driving-wreck");
    EXPECT_TRUE(WaitUntil([] { return !FindInScenes<DestroyedCar>(); }));
}

TEST_F(Driving, DeepWaterStopsTheEngineAndTheHeroSwimsOut) {
    ASSERT_NO_FATAL_FAILURE(GetInAt(places::kQuay));
    KeyDown(Key::W);
    ASSERT_TRUE(WaitUntil([&] { return !car_->controller->IsEngineEnabled(); }, 6));
    KeyUp(Key::W);
    Wait(0.5f);
    Screenshot("driving-water");
    Press(Key::E);
    EXPECT_TRUE(WaitUntil([] { return Hero().IsSwiming; }, 3));
    EXPECT_TRUE(WaitUntil([] { return !The<DangerIndicator>().IsActive(); }, 3));
}

TEST_F(Driving, TheGarageTakesTheChosenCarOnceNobodyIsInTheWay) {
    GarageManager& garage = The<GarageManager>();
    // A lambda and not a stored object, because the garage's car is replaced during the test and
    // each check has to ask the respawner again.
    const auto kept = [&] { return garage.MainRespawner->GetControlledObject(); };
    ASSERT_TRUE(kept());
    car_ = kept()->Get<DrivableVehicle>();
    ASSERT_NO_FATAL_FAILURE(GetIn());
    Screenshot("driving-garage");

    const GameItemVehicle& sportsCar = *ItemsManager::Instance()->GetItem(400).As<GameItemVehicle>();
    garage.SetVehicle(sportsCar);
    // The choice is stored in the profile at once, although the old car stays until the hero has
    // moved away.
    EXPECT_EQ(BaseProfile::ResolveValue(GarageManager::VehicleKey, 0), sportsCar.ID);
    Wait(2);
    Press(Key::E);
    Wait(4);
    EXPECT_EQ(kept(), car_->Host());

    Manager().TeleportPlayerToPosition(places::kGarage.Ahead(8));
    // The new car is recognised by the prefab it was made from, since the garage holds an instance
    // and not the prefab itself.
    ASSERT_TRUE(WaitUntil([&] { return PoolManager::Instance()->PrefabOf(kept()) == sportsCar.VehiclePrefab; }, 3));
    EXPECT_FALSE(car_->IsLive());
    Wait(1);
    EXPECT_LT(Distance(kept()->Position(), places::kGarage.Position), 1);
}

TEST_F(Driving, ARammedLampPostFliesAndStandsAgainAfterATripAway) {
    const auto lamps = FindAllInScenes<PseudoDynamicObject>();
    // Props with another name count as infinitely far, so the nearest lamp post to the start wins.
    // The list may not be empty, as std::ranges::min requires.
    const Ref<PseudoDynamicObject> lamp = std::ranges::min(lamps, {}, [](const auto& prop) {
        return prop->Host().Name() == "LampPost" ? Distance(prop->Host().Position(), places::kStart.Position)
                                                 : kMaxFloat;
    });
    const Vec3 home = lamp->Host().Position();
    const Vec3 street = lamp->Host().Forward();
    // The car starts 12 in front of the post and faces it. Home and street are saved beforehand
    // because the post's own pose changes when it is hit.
    ASSERT_NO_FATAL_FAILURE(GetInAt({home + street * 12, Quat::LookRotation(-street).EulerAngles().y}));

    KeyDown(Key::W);
    // The post has no rigidbody of its own until it is knocked loose, so gaining one marks the
    // hit.
    ASSERT_TRUE(WaitUntil([&] { return static_cast<bool>(lamp->OwnRigidbody()); }, 3));
    Wait(0.3f);
    KeyUp(Key::W);
    Screenshot("driving-lamp");
    EXPECT_GT(Distance(lamp->Host().Position(), home), 2);
    EXPECT_GT(car_->Speed(), 25);

    // First far away, then back to 6 from the post's place. Speed is cleared at both stops so that
    // the car does not roll on from where it is put.
    for (const Vec3 stop : {places::kRunway.Position, home + street * 6}) {
        car_->MainRigidbody()->SetVelocity({});
        car_->Host().SetPosition(stop + Vec3::Up() * 0.5f);
        Wait(5);
    }
    EXPECT_TRUE(lamp->IsLive());
    // Compared exactly: the post has to be put back in its place, not merely end up near it.
    EXPECT_EQ(lamp->Host().Position(), home);
}

}  // namespace
}  // namespace test
