/*
 * Follows a wreck through one use of the pool: taken out, its wheels set loose, then returned
 * after a delay with its surviving wheel back in place.
 */
#include "game/vehicles/destroyed_car.h"

#include "engine/content/resources.h"
#include "game/core/pools/pool_manager.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

class Wreck : public test::EngineTest {
protected:
    Wreck() {
        Object& shell = Object::Create("Wreck");
        auto& parts = shell.Add<DestroyedCar>();
        for (const float side : {-1.0f, 1.0f}) {
            // The wheel's side doubles as its local x, which is the position the test expects to
            // see restored.
            auto& wheel = shell.CreateChild("Wheel", {side, 0, 0}).Add<engine::Body>();
            (side < 0 ? parts.LeftWheels : parts.RightWheels).push_back(wheel);
        }
        engine::Resources::Publish("Wreck", shell);
        template_ = shell;
    }

    PoolManager& pools_ = Make<PoolManager>();
    Ref<Object> template_;
};

TEST_F(Wreck, ThrowsItsWheelsOffAndGoesBackToThePoolWithThoseThatAreLeft) {
    Object& wreck = pools_.GetFromPool(template_, {});
    DestroyedCar& parts = wreck.Get<DestroyedCar>();
    parts.Init();
    // Keeps hold of the wheel itself, since after Init it is no longer a child of the wreck.
    const Ref<Object> left = parts.LeftWheels.at(0)->Host();
    EXPECT_FALSE(left->Parent());

    // A wheel destroyed while loose must not keep the wreck from gathering the other one and going
    // back.
    parts.RightWheels.at(0)->Host().Destroy();
    parts.DeInitWithDelay(1);
    RunSeconds(1.2f);
    EXPECT_FALSE(wreck.IsActive());
    EXPECT_EQ(left->Parent(), wreck);
    EXPECT_EQ(left->LocalPosition(), Vec3(-1, 0, 0));
}

}  // namespace
}  // namespace game
