#include "game/player/skills/camera_shake.h"
#include "game/player/skills/entity.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using SkillsTest = test::EngineTest;

TEST_F(SkillsTest, AShakeJoltsTheRigForItsDurationAndRestsItWhereItWas) {
    auto& shake = Make<CameraShake>();
    shake.shakeConfigs = {{"Slam", 0.5f, 0.4f}};
    shake.Host().SetLocalPosition({1, 2, 3});
    RunFrames();
    int done = 0;
    shake.Shake("Slam", [&] { ++done; });
    RunSeconds(0.2f);
    const Vec3 jolt = shake.Host().LocalPosition() - Vec3{1, 2, 3};
    EXPECT_GT(jolt.Length(), 0);
    EXPECT_LE(std::abs(jolt.x), 0.5f);
    EXPECT_EQ(jolt.z, 0) << "only across the view";
    RunSeconds(0.3f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(shake.Host().LocalPosition(), (Vec3{1, 2, 3}));

    shake.Shake("Unknown", [&] { ++done; });
    RunFrames(2);
    EXPECT_EQ(done, 2) << "a name without a configuration is over at once";
}

TEST_F(SkillsTest, AnEntityLosesHealthUntilItHasDied) {
    auto& target = Make<Entity>();
    target.health = 100;
    for (int frame = 0; frame < 60; ++frame) target.Damaged(1, TypeDamaged::Laser, false);
    EXPECT_EQ(target.health, 40) << "a second of the eye laser at 60 frames";
    target.Die();
    target.Damaged(30, TypeDamaged::Genki, false);
    EXPECT_EQ(target.health, 40);
    EXPECT_EQ(target.state, EntityState::Die);
}

}  // namespace
}  // namespace game
