#include "engine/physics/wheel.h"

#include "tests/engine/physics/physics_test.h"

namespace test {
namespace {

class WheelTest : public PhysicsTest {
protected:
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
    EXPECT_TRUE(RunUntil([&] { return body_->Velocity().Length() < 0.01f; }, 4));
    EXPECT_GT(lowestUp_, 0.98f);

    SetAll(0, 100);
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
    Object& plank = Block({0, 0.2f, -900}, {10, 0.2f, 10}).Host();
    body_->WakeUp();
    RunSeconds(0.5f);
    EXPECT_NEAR(body_->Host().Position().y, onGround + 0.3f, 0.05f);
    plank.SetActive(false);
    body_->WakeUp();
    RunSeconds(0.5f);
    EXPECT_NEAR(body_->Host().Position().y, onGround, 0.05f);
    EXPECT_TRUE(std::ranges::all_of(wheels_, [](const Ref<Wheel>& wheel) { return wheel->IsGrounded(); }));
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
    for (const Ref<Wheel>& wheel : wheels_) wheel->SetMotorTorque(wheel->Host().LocalPosition().x < 0 ? 2500 : -2500);
    const Vec3 start = body_->Host().Position();
    RunSeconds(1);
    EXPECT_GT(body_->AngularVelocity().y, 0.5f);
    EXPECT_LT(Distance(body_->Host().Position(), start), 0.3f);
}

}  // namespace
}  // namespace test
