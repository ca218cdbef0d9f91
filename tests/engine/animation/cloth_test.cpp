// A chain of bones that hangs from its pose and trails behind the motion.
#include "engine/animation/cloth.h"

#include "engine/scene/object.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

constexpr float kBone = 0.5f;  ///< metres, each of the two

/// Stands in for an animator: it poses the chain straight down in each frame, before the cloth.
struct Poser : Component {
    void OnFrame() override {
        Host().SetLocalRotation({});
        Host().Child(0).SetLocalRotation({});
    }
};

class ClothTest : public test::EngineTest {
protected:
    ClothTest() {
        Object& tip = cloth_.Host().CreateChild("Tip", {0, -kBone, 0});
        tip_ = tip;
        cloth_.TipOffset = {0, -kBone, 0};
        cloth_.Gravity = {};
        cloth_.Host().Add<Poser>();
        RunFrames();
    }

    Vec3 Hem() const { return tip_->PointToWorld(cloth_.TipOffset); }

    /// Moves the cape along z at that speed, frame by frame.
    void Carry(float speed, float seconds) {
        for (float time = 0; time < seconds; time += 1 / 60.f) {
            cloth_.Host().SetPosition(cloth_.Host().Position() + Vec3{0, 0, speed / 60});
            RunFrames();
        }
    }

    Cloth& cloth_ = Make<Cloth>("Cape");
    Ref<Object> tip_;
};

TEST_F(ClothTest, TrailsBehindTheMotionKeepingItsLengthsAndHangsAsPosedOnceStill) {
    Carry(5, 1);
    const Vec3 joint = cloth_.Host().Position();
    EXPECT_LT(Hem().z, joint.z - 0.2f) << "it is left behind";
    EXPECT_NEAR(Distance(tip_->Position(), joint), kBone, 1e-3f);
    EXPECT_NEAR(Distance(Hem(), tip_->Position()), kBone, 1e-3f);

    Carry(0, 3);
    EXPECT_LT(Distance(Hem(), joint - Vec3{0, 2 * kBone, 0}), 0.01f);
}

TEST_F(ClothTest, TakesThePoseAfreshWhenEnabledAgain) {
    Carry(5, 0.5f);
    cloth_.SetEnabled(false);
    cloth_.Host().SetPosition({40, 0, 0});
    RunFrames();
    cloth_.SetEnabled(true);
    RunFrames(2);
    EXPECT_LT(Distance(Hem(), Vec3{40, -2 * kBone, 0}), 1e-3f) << "no swing is left from before";
}

}  // namespace
}  // namespace engine
