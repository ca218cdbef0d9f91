/*
 * Throws sample ragdolls in several directions and checks that each settles, keeps its joints
 * together and ends up lying down. A fresh clone of the hero's template is used for every launch.
 */
#include "sample/characters/ragdoll.h"

#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "sample/characters/skeleton.h"
#include "tests/support/engine_test.h"

namespace sample {
namespace {

using SampleRagdollTest = test::EngineTest;

TEST_F(SampleRagdollTest, HoweverItIsThrownItStaysWholeAndComesToRest) {
    auto& ground = Make<BoxCollider>();
    ground.SetSize({400, 2, 400});
    // The box is 2 thick, so moving its centre down by 1 puts its top at height 0.
    ground.SetCenter(Vec3::Down());

    for (const Vec3 launch : {Vec3{0, 0, 0.5f}, {0, 3, -7}, {6, 4, 2}, {0, -17, 5}, {-9, 6, 6}}) {
        Object& ragdoll = RagdollTemplate(HeroLook()).Clone({0, 0.2f, 0}, {});
        const auto parts = ragdoll.FindAllInChildren<Body>();
        for (const Ref<Body>& part : parts) part->SetVelocity(launch);
        RunSeconds(4);

        for (const Ref<Body>& part : parts) {
            EXPECT_LT(part->Velocity().Length(), 0.1f) << part->Host().Name() << " thrown up at " << launch.y;
        }
        for (const Bone bone : {Bone::Head, Bone::UpperArmL, Bone::ForearmR, Bone::ThighL, Bone::ShinR}) {
            // A bone that has left its rest offset means that a joint was pulled apart.
            EXPECT_LT(Distance(BoneOf(ragdoll, bone).LocalPosition(), RestOffset(bone)), 0.03f) << PathOf(bone);
        }
        EXPECT_LT(BoneOf(ragdoll, Bone::Head).Position().y, 0.5f) << "thrown up at " << launch.y;
        // Removed at once, so the next ragdoll does not land on this one.
        ragdoll.DestroyNow();
    }
}

}  // namespace
}  // namespace sample
