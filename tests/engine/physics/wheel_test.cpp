/*
 * Drives simulated vehicles and checks how their suspension, tyres and brakes behave over time.
 * WheelTest assembles a hull with child wheels, lets it settle for a second, and leaves a step
 * callback running that applies the current pull, records the worst tilt and, for the car, resists
 * roll. Its tests then change torque, steering and pull between runs and read the body's motion.
 * ConvoyTest instead stands braked cars on a moving platform and beside it, and compares their
 * positions over time or between thread counts.
 */
#include "engine/physics/wheel.h"

#include "engine/base/workers.h"
#include "tests/engine/physics/physics_test.h"

namespace test {
namespace {

class WheelTest : public PhysicsTest {
protected:
    // An axle entry is a wheel's x and z in the body's frame, and its place in the list is its
    // index in wheels_. Tests steer by index, so the front wheels have to be listed first.
    void Build(float mass, Vec3 size, std::initializer_list<Vec2> axles, WheelSettings settings = {}) {
        Ground();
        body_ = Make<Body>("Vehicle");
        body_->SetMass(mass);
        body_->SetCenterOfMass({0, -0.1f, 0});
        Object& root = body_->Host();
        root.SetPosition({0, 0.6f, -900});
        auto& hull = root.Add<BoxCollider>();
        hull.SetSize(size);
        hull.SetCenter({0, size.y / 2 - 0.2f, 0});
        for (const Vec2 place : axles) {
            wheels_.push_back(root.CreateChild("Wheel", Vec3::FromXZ(place)).Add<Wheel>());
            wheels_.back()->SetSettings(settings);
        }
        root.Add<Probe>().EachStep = [this] { Drive(); };
        RunSeconds(1);
    }

    void BuildCar() {
        stabilise_ = true;
        Build(1500, {1.8f, 1.2f, 4.3f}, {{-0.8f, 1.35f}, {0.8f, 1.35f}, {-0.8f, -1.35f}, {0.8f, -1.35f}});
    }

    void Drive() {
        body_->AddLocalForce({0, 0, pull_});
        lowestUp_ = std::min(lowestUp_, body_->Host().Up().y);
        if (!stabilise_) return;
        // Works like an anti-roll bar: how far a wheel hangs, as a share of its travel, times its
        // lever arm, which is positive on the left and negative on the right. Equal sides cancel.
        // With the left pair at 0.6 and the right pair at 0.4 the sum is 2 * 0.8 * 0.2 = 0.32, a
        // torque of 19200 that lifts the right side and presses the left one down.
        float roll = 0;
        for (const Ref<Wheel>& wheel : wheels_) {
            const Vec3 top = wheel->Host().Position();
            roll += Distance(wheel->WorldPose().Position, top) / wheel->Settings().Travel *
                    Dot(body_->WorldCenterOfMass() - top, body_->Host().Right());
        }
        body_->AddLocalTorque({0, 0, roll * 60000});
    }

    void SetAll(float motor, float brake) {
        for (const Ref<Wheel>& wheel : wheels_) {
            wheel->SetMotorTorque(motor);
            wheel->SetBrakeTorque(brake);
        }
    }

    float Speed() const { return Dot(body_->Velocity(), body_->Host().Forward()); }

    Ref<Body> body_;
    std::vector<Ref<Wheel>> wheels_;
    float pull_ = 0;
    // The smallest upward part of the body's up axis so far, settling included: 1 is upright, 0.98
    // a lean of about 11 degrees.
    float lowestUp_ = 1;
    bool stabilise_ = false;
};

TEST_F(WheelTest, ACarStartsCornersStopsAndStaysParked) {
    BuildCar();
    SetAll(150, 0);
    RunSeconds(1);
    EXPECT_NEAR(Speed(), 1.14f, 0.05f);

    pull_ = 16000;
    ASSERT_TRUE(RunUntil([&] { return Speed() > 100 / 3.6f; }, 3));
    pull_ = 0;
    for (int i : {0, 1}) wheels_[i]->SetSteerAngle(30);
    RunSeconds(1.5f);
    EXPECT_GT(body_->Host().Forward().x, 0.5f);

    for (int i : {0, 1}) wheels_[i]->SetSteerAngle(0);
    SetAll(0, 800000);
    // Measures the whole velocity, since a car fresh from a bend may slide sideways, which Speed()
    // would miss.
    EXPECT_TRUE(RunUntil([&] { return body_->Velocity().Length() < 0.01f; }, 4));
    EXPECT_GT(lowestUp_, 0.98f);

    SetAll(0, 100);
    // With nothing to hold it, 500 on 1500 kg would carry the car some 16 m in 10 s. The first
    // second takes up any give before its place is noted.
    pull_ = 500;
    RunSeconds(1);
    const Vec3 parked = body_->Host().Position();
    RunSeconds(10);
    EXPECT_LT(Distance(body_->Host().Position(), parked), 0.002f);
}

// The wheels keep what their last search found near them only while nothing comes, goes or moves there.
TEST_F(WheelTest, WheelsRiseOntoAPlankLaidUnderThemAndSinkWhenItGoes) {
    BuildCar();
    const float onGround = body_->Host().Position().y;
    // The centre at 0.2 plus half the thickness puts the top at 0.3, which is the rise expected
    // below.
    Object& plank = Block({0, 0.2f, -900}, {10, 0.2f, 10}).Host();
    // A settled body may be asleep and would then not respond to a change beneath it.
    body_->WakeUp();
    RunSeconds(0.5f);
    EXPECT_NEAR(body_->Host().Position().y, onGround + 0.3f, 0.05f);
    plank.SetActive(false);
    body_->WakeUp();
    RunSeconds(0.5f);
    EXPECT_NEAR(body_->Host().Position().y, onGround, 0.05f);
    EXPECT_TRUE(std::ranges::all_of(wheels_, [](const Ref<Wheel>& wheel) { return wheel->IsGrounded(); }));
}

/// A platform that slides at a steady speed, with braked cars standing on it and on the ground beside it. The cars
/// come first, so that they are pushed before the platform, whose drag then makes its speed differ after the push.
class ConvoyTest : public PhysicsTest {
protected:
    static constexpr Vec3 kDrift{3, 0, 0};
    static constexpr int kCarsInARow = 5;

    void Build(float drag = 0) {
        Ground();
        for (int i = 0; i < kCarsInARow; ++i) {
            // Both rows start 0.6 above their support, as the platform's top is at 5 + 0.2 = 5.2.
            // The second row, at z = -890, is clear of the platform, which ends at -894.
            cars_.push_back(Car({-12.0f + 6 * i, 5.8f, -900}));
            cars_.push_back(Car({-12.0f + 6 * i, 0.6f, -890}));
        }
        floor_ = Make<Body>("Floor");
        floor_->SetMass(50000);
        floor_->SetUsesGravity(false);
        floor_->SetDrag(drag);
        floor_->SetRotationLock(RotationLock::All);
        floor_->Host().Add<BoxCollider>().SetSize({32, 0.4f, 12});
        floor_->Host().SetPosition({0, 5, -900});
        // Set anew in each step, so that neither drag nor the cars' push on the platform builds
        // up.
        floor_->Host().Add<Probe>().EachStep = [this] { floor_->SetVelocity(kDrift); };
    }

    /// Where everything has got to, exactly.
    std::vector<Vec3> Places() const {
        // The platform is entry 0. The cars follow as they were added: odd entries stand on the
        // platform, even ones on the ground.
        std::vector<Vec3> places{floor_->Host().Position()};
        for (const Ref<Body>& car : cars_) places.push_back(car->Host().Position());
        return places;
    }

    static Ref<Body> Car(Vec3 place) {
        Body& body = Make<Body>("Car");
        body.SetMass(1500);
        body.SetCenterOfMass({0, -0.1f, 0});
        body.Host().SetPosition(place);
        auto& hull = body.Host().Add<BoxCollider>();
        hull.SetSize({1.8f, 1.2f, 4.3f});
        hull.SetCenter({0, 0.4f, 0});
        for (const Vec2 wheel : {Vec2{-0.8f, 1.35f}, {0.8f, 1.35f}, {-0.8f, -1.35f}, {0.8f, -1.35f}}) {
            body.Host().CreateChild("Wheel", Vec3::FromXZ(wheel)).Add<Wheel>().SetBrakeTorque(5000);
        }
        return body;
    }

    Ref<Body> floor_;
    std::vector<Ref<Body>> cars_;
};

// The tyres grip what they rest on at its own speed, which they read once it has been pushed in the step.
TEST_F(ConvoyTest, BrakedCarsRideAlongOnAMovingFloor) {
    Build();
    // The first second lets the cars take up the platform's speed; the next two carry it 3 * 2 = 6
    // m.
    RunSeconds(1);
    const std::vector<Vec3> start = Places();
    RunSeconds(2);
    const std::vector<Vec3> end = Places();
    EXPECT_NEAR(end[0].x - start[0].x, 6, 0.01f);
    for (size_t car = 1; car < end.size(); car += 2) {
        EXPECT_NEAR(end[car].x - start[car].x, 6, 0.01f) << "car " << car << " slid on the floor";
        EXPECT_LT(Distance(end[car + 1], start[car + 1]), 0.01f) << "car " << car + 1 << " crept on the ground";
    }
}

// The tyres of different cars are worked out on different threads, which must not show in where they go.
TEST_F(ConvoyTest, TheWorkerThreadsLeaveTheSameWorld) {
    std::vector<std::vector<Vec3>> runs;
    for (const std::size_t threads : {1, 4}) {
        Workers::SetThreads(threads);
        Restart();
        // Build appends to cars_, and these refs belong to the run before.
        floor_ = nullptr;
        cars_.clear();
        Build(1);
        RunSeconds(2);
        runs.push_back(Places());
    }
    Workers::SetThreads(0);
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(WheelTest, ATwoWheelerWithItsRollLockedRidesAndSteers) {
    Build(500, {0.5f, 1, 2}, {{0, 0.75f}, {0, -0.75f}}, {.Spring = 20000, .Damper = 2500});
    body_->SetRotationLock(RotationLock::Z);
    wheels_[1]->SetMotorTorque(1000);
    ASSERT_TRUE(RunUntil([&] { return Speed() > 15; }, 4));
    wheels_[1]->SetMotorTorque(0);
    wheels_[0]->SetSteerAngle(-5);
    RunSeconds(1);
    EXPECT_LT(body_->Host().Forward().x, -0.5f);
    EXPECT_GT(lowestUp_, 0.95f);
}

TEST_F(WheelTest, ATankTurnsOnTheSpotByItsTracks) {
    Build(6000, {3, 1.5f, 5}, {{-1.4f, 1.8f}, {1.4f, 1.8f}, {-1.4f, 0}, {1.4f, 0}, {-1.4f, -1.8f}, {1.4f, -1.8f}},
          {.Spring = 100000, .Damper = 12000, .SideGrip = 0.5f});
    // Left wheels drive forwards and right ones backwards with equal torque, so the pushes cancel
    // and a clockwise turn, seen from above, remains.
    for (const Ref<Wheel>& wheel : wheels_) wheel->SetMotorTorque(wheel->Host().LocalPosition().x < 0 ? 2500 : -2500);
    const Vec3 start = body_->Host().Position();
    RunSeconds(1);
    EXPECT_GT(body_->AngularVelocity().y, 0.5f);
    EXPECT_LT(Distance(body_->Host().Position(), start), 0.3f);
}

}  // namespace
}  // namespace test
